/*
 * Drives the chapter screen's requests one event at a time: each reply event sends the next
 * request through gameScene::beginRequest, and the stored-data events show a screen and finish the
 * task. m_refreshOnly, set when a chapter is opened or swept, decides whether the later levels
 * event only refreshes the scene or fetches levels and rewards.
 */
#include "taskmanage/TaskCarbonInfo.h"

#include "data/GameInfo.h"
#include "data/bindings/warAllChapterInfo.h"
#include "gamescene.h"
#include "taskmanage/TaskScreens.h"
#include "taskmanage/TaskSetup.h"
#include "tcpengine/session.h"

namespace {

// Difficulties other than 1 and 2 keep a zero highest battle; in every case the max chapter is
// recomputed from the battle found, so it follows any default just stored.
void fixHighestBattle() {
    GameInfo* info = GameInfo::getInstance();
    const int difficulty = info->getDegreeOfDifficulty();
    int battle = info->Battle_getMaxBattleIdByDifficulty();
    if (battle == 0 && (difficulty == 1 || difficulty == 2)) {
        battle = g_WarAllChapterInfo[0].WarChapterInfo[0].sectioninfo[0].tid;
        info->Battle_setMaxBattleIdByDifficulty(battle);
    }
    info->Battle_setMaxChapterId(static_cast<unsigned>(info->Battle_getChapterByNum(battle, difficulty)));
}

short difficulty() { return static_cast<short>(GameInfo::getInstance()->getDegreeOfDifficulty()); }
short currentChapter() { return static_cast<short>(GameInfo::getInstance()->Battle_getCurrentChapterId()); }

}  // namespace

CTaskCarbonInfo* CTaskCarbonInfo::autoSetup() { return registerTask(new CTaskCarbonInfo()); }

void CTaskCarbonInfo::upData(CTaskEvent& event) {
    gameScene* scene = gameScene::getCurrentScene();
    switch (event.getEventId()) {
        case kEventChapterOpen:
        case kEventChapterSwept:
            // Kept for the later levels event, which reads it to choose between a refresh and a
            // full fetch.
            m_refreshOnly = event.getEventId() == kEventChapterSwept;
            if (scene) scene->requestCarbonInfo();
            break;
        case kEventChapterStars:
            fixHighestBattle();
            gameScene::beginRequest()->snToGetChapterStarInfo(difficulty());
            break;
        case kEventChapterStarsStored:
            velkor::TaskScreens::get().showChapterList();
            finish();
            break;
        case kEventChapterLevels:
            // After a sweep the scene is refreshed with 1 and the task ends without asking for
            // levels or star rewards.
            if (m_refreshOnly) {
                if (scene) scene->onChapterRefresh(1);
                finish();
                break;
            }
            fixHighestBattle();
            gameScene::beginRequest()->snToGetGameLevelInfoByChapterId(currentChapter(), difficulty());
            break;
        case kEventChapterLevelsStored:
            gameScene::beginRequest()->snToGetChapterStarRewardInfo(currentChapter(), difficulty());
            break;
        case kEventChapterRewardsStored:
            velkor::TaskScreens::get().showChapterBattles();
            finish();
            break;
        default:
            break;
    }
}
