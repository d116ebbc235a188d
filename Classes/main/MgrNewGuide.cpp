/*
 * Starts a new-player guide. `start` writes flag 1, step 1 and the page into GameInfo, then asks
 * the current gameScene to show the overlay. `startNewGuide` chooses page 1 or the player's level
 * as that page, depending on the mode.
 */
#include "main/MgrNewGuide.h"

#include "data/GameInfo.h"
#include "gamescene.h"
#include "tcpengine/util/log.h"

namespace velkor {

// A function-local static, built on the first call; every caller gets this same object.
CMgrNewGuide* CMgrNewGuide::getInstance() {
    static CMgrNewGuide manager;
    return &manager;
}

void CMgrNewGuide::start(int page) {
    GameInfo* info = GameInfo::getInstance();
    info->setNewGuideFlag(1);
    info->setNewGuideTid(1);
    info->setNewGuidePage(page);
    // With no current scene, the guide state stays written but no overlay is shown.
    if (gameScene* scene = gameScene::getCurrentScene()) scene->showNewGuide();
}

void CMgrNewGuide::startNewGuide(int mode) {
    switch (mode) {
        case kFirstGuide: start(1); break;
        case kLevelGuide: {
            GameInfo* info = GameInfo::getInstance();
            const int level = info->getPlayerInfo().level;
            const int steps = info->getsubStepCountNew(GameInfo::setAdaptType(), level);
            // A guide that cannot be read must not cover the screen with an
            // overlay it cannot step through.
            if (steps < 0) {
                LOGE("the guide of level %d cannot be read", level);
                return;
            }
            // A level whose guide has zero sub-steps starts nothing and logs nothing; only a
            // negative count is treated as an error.
            if (steps > 0) start(level);
            break;
        }
        default: break;
    }
}

}  // namespace velkor
