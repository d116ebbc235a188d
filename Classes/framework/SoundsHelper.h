#ifndef VELKOR_FRAMEWORK_SOUNDSHELPER_H
#define VELKOR_FRAMEWORK_SOUNDSHELPER_H

// Chooses the background tune of the running scene whenever a main layer
// enters: the main tune on ordinary screens, the dungeon tune on the chapter
// map, and in battle a tune by the scene the battle came from. The music is
// restarted only when the kind of tune changes or a battle is replayed, so
// moving between ordinary screens keeps the tune running.

#include "framework/GameAdapt.h"

namespace velkor {

class CSoundsHelper : public CUncopyable {
public:
    enum Kind { kNone = 0, kMain = 1, kDungeon = 2, kBattle = 3 };

    static CSoundsHelper* getInstance();

    void playSceneMusic();
    int getCurrentKind() const { return currentKind; }

private:
    CSoundsHelper() = default;

    int currentKind = kNone;
};

}  // namespace velkor

#endif
