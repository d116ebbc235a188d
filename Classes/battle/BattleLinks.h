#ifndef VELKOR_BATTLE_BATTLELINKS_H
#define VELKOR_BATTLE_BATTLELINKS_H

// Where the end of a battle leads that the playback does not build itself:
// the story manager's stories and the loading scene that takes the player
// back. The loading step opens the loading scene; the story step logs and
// plays no story until the story manager installs its link. Tests install
// links that record where a battle led.

namespace velkor {

// The story stages of a battle.
inline constexpr int kStoryAtStart = 2;
inline constexpr int kStoryAtEnd = 3;

class CBattleLinks {
public:
    virtual ~CBattleLinks() = default;

    static CBattleLinks& get();
    // Not owned; null restores the defaults.
    static void install(CBattleLinks* links);

    // The story of a battle at a stage (2 its start, 3 its end). Without a
    // story the continue flag is set, so the battle goes on by itself.
    virtual void startDrama(int battleId, int stage);
    // The loading scene opened for a scene id.
    virtual void showLoadingScene(int sceneId);
};

}  // namespace velkor

#endif
