#ifndef VELKOR_BATTLE_BATTLETRACE_H
#define VELKOR_BATTLE_BATTLETRACE_H

// What a played-back battle does, told to one observer as it happens: the
// replay tool prints it, tests read its order. The client installs none, and
// nothing in the playback depends on whether one listens.

#include <string>

namespace velkor {

struct BattleEvent {
    enum Kind {
        kStep,         // a queued step starts: pos the attacker (-1 a round step), value the skill
        kPhase,        // a skill step plays a phase: value its SKILL_TYPE
        kGeneralStep,  // a general plays one of its own steps: value its GENERAL_SKILL_TYPE
        kPopup,        // a popup id is shown
        kNumber,       // a damage (negative) or heal number is shown
        kMiss,
        kDeath,
        kSound,        // text the file
        kRound,        // value the round now shown
        kWalkInOver,
        kBossEntered,
        kSkip,         // value 1 when the skip was taken, 0 when refused
        kEnd,          // value a BattleEnd
    };
    Kind kind;
    int pos = -1;
    int value = 0;
    const char* text = nullptr;

    // One line: the kind's name and its values.
    std::string describe() const;
};

// How the playback of a battle ended.
enum BattleEnd {
    kEndFinalRound = 1,
    kEndMessageReplay = 2,  // back to the message scene, no report
    kEndStory = 3,          // a closing story plays before the report
    kEndResult = 4,
};

class CBattleTrace {
public:
    virtual ~CBattleTrace() = default;
    virtual void onEvent(const BattleEvent& event) = 0;

    // Not owned; null (the client's case) listens to nothing.
    static void install(CBattleTrace* trace);
    static CBattleTrace* installed();
};

inline void traceBattle(BattleEvent::Kind kind, int pos = -1, int value = 0, const char* text = nullptr) {
    if (CBattleTrace* trace = CBattleTrace::installed()) trace->onEvent(BattleEvent{kind, pos, value, text});
}

}  // namespace velkor

#endif
