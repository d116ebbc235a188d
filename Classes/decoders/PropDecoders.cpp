// Seven-day rewards, the broadcast notice, props, achievements and the
// player's level-up: 10065, 10066, 10182, 10183, 10050, 10051 and 10138,
// 10053 to 10058.

#include <cstdint>

#include "data/GameInfo.h"
#include "data/SceneIds.h"
#include "data/TextField.h"
#include "decoders/DecoderSupport.h"
#include "decoders/ScreenLinks.h"
#include "gamescene.h"
#include "msgqueue.h"
#include "taskmanage/TaskManage.h"
#include "tcpengine/CodeConvert.h"
#include "tcpengine/util/log.h"

using velkor::ACHIEVEMENT_STATUS;
using velkor::CheckedReader;
using velkor::ListCount;
using velkor::askScene;
using velkor::tellScene;

namespace {

// Decodes the seven-day list, the broadcast notice, props, achievements and the level-up into
// GameInfo and the player info, then tells the running scene or sends a task event. The
// achievement replies either rebuild both status lists from a full list or merge one status at a
// time through mergeStatus. The seven-day list reply sets g_activeFirstOpenDay from the first open
// day. kAchievementBadge is the badge event's data, 8 means no day is open and request source 2 is
// the seven-day button.
constexpr int kAchievementBadge = 4;
constexpr int kAllRewardsTaken = 8;
constexpr int kFromSevenDayButton = 2;

int16_t runningSceneId() {
    gameScene* scene = gameScene::getCurrentScene();
    // Gives scene id 0 when no scene is running.
    return scene ? scene->getSceneId() : 0;
}

// The task's list follows its type in the task script; an unknown task
// counts as an achievement.
int taskType(int tid) {
    velkor::MissionInfo mission;
    GameInfo::getInstance()->getMissionRewardbyTasktid(tid, mission);
    return mission.mission_type;
}

// isUse is on the wire only for some replies; without it the status keeps its default.
bool readStatus(CheckedReader& r, ACHIEVEMENT_STATUS& status, bool withUse) {
    return r.i16("tid", status.tid) && r.i16("times", status.times) && r.i16("isComplete", status.isComplete) &&
           (!withUse || r.i16("isUse", status.isUse));
}

// One status of a task merged into the lists (a task neither list holds
// joins the list its type selects).
void mergeStatus(CheckedReader& r, bool withUse, bool notify) {
    ACHIEVEMENT_STATUS status;
    // A short frame returns before any update or notice.
    if (!readStatus(r, status, withUse)) return;
    GameInfo::getInstance()->updateAchievementStatus(status);
    if (notify) tellScene(&gameScene::onGetAchievement);
}

}  // namespace

void msgQueue::onGetActiveResult(ac::BinaryReadStream& in) {
    CheckedReader r(in);
    // Set to 8 before reading, so it stays 8 when every day has been taken. The first row with
    // bget 0 lowers it to that row's day number; for example, rows taken, taken, open give 3.
    g_activeFirstOpenDay = kAllRewardsTaken;
    ACTIVE_RESULT result;
    ListCount rows;
    if (!velkor::readCount16(r, "rownum", rows, velkor::kUnboundedList)) return;
    result.rownum = static_cast<int16_t>(rows.rows);
    for (int i = 0; i < rows.rows; ++i) {
        velkor::ACTIVE_DATA day;
        char date[41];
        if (!(r.i32("idx", day.idx) && r.text("date", date) && r.i16("bget", day.bget))) return;
        velkor::copyText(day.date, date, "date");
        result.rows.push_back(day);
        // Only days 1 to 7 can set it, because i + 1 has to be below 8.
        if (day.bget == 0 && i + 1 < g_activeFirstOpenDay) g_activeFirstOpenDay = i + 1;
    }
    GameInfo* info = GameInfo::getInstance();
    info->setActiveRet(result);
    bool able = g_activeFirstOpenDay < kAllRewardsTaken;
    if (g_activeRequestFrom == kFromSevenDayButton) {
        // When the request came from the seven-day button and nothing is open, the scene opens on
        // day 1.
        if (!able) g_activeFirstOpenDay = 1;
        tellScene(&gameScene::goToSevenGiftScene, false);
    }
    info->setAbleSevenDay(able);
}

// The scene answers which reward was taken, counted back from the last day.
void msgQueue::onGetActiveSucceed(ac::BinaryReadStream& in) {
    CheckedReader r(in);
    int32_t gold, silver;
    if (!(r.i32("gold", gold) && r.i32("silver", silver))) return;
    GameInfo* info = GameInfo::getInstance();
    playerBaseInfo& p = info->getPlayerInfo();
    p.gold = gold;
    p.silver = silver;
    const int chosen = askScene(&gameScene::onActiveSucceed, 0);
    ACTIVE_RESULT& days = info->getActiveRet();
    // chosen counts back from the last row. Example: with 7 rows and chosen 0, row 6 is marked. A
    // row outside the list marks nothing.
    const int row = days.rownum - 1 - chosen;
    if (velkor::indexInRange(row, 0, static_cast<int>(days.rows.size()), "seven-day row"))
        days.rows[static_cast<size_t>(row)].bget = 1;
    tellScene(&gameScene::onGiftReceived);
}

void msgQueue::onGetBroadMessage(ac::BinaryReadStream& in) {
    CheckedReader r(in, CheckedReader::Failure::LogOnly);
    char message[1025];
    if (!r.text("message", message)) return;
    velkor::ScreenLinks::get().showBroadMessage(gbkToUtf8(message).c_str());
}

void msgQueue::onGetProps(ac::BinaryReadStream& in) {
    CheckedReader r(in);
    ListCount rows;
    if (!velkor::readCount16(r, "count", rows, velkor::kUnboundedList)) return;
    GameInfo* info = GameInfo::getInstance();
    // Counts are cleared first, so a short frame keeps only the props read so far.
    info->clearToolCounts();
    for (int i = 0; i < rows.rows; ++i) {
        int16_t tid, todayUseTimes, totalBuyTimes;
        int32_t num;
        if (!(r.i16("tid", tid) && r.i32("num", num) && r.i16("todayUseTimes", todayUseTimes) &&
              r.i16("totalBuyTimes", totalBuyTimes)))
            return;
        info->updateToolNum(tid, num, todayUseTimes, totalBuyTimes);
    }
    // The stored-items event goes out only after the whole list has read.
    CTaskManage::sendEvent(kEventItemsStored);
}

void msgQueue::onBuyProps(ac::BinaryReadStream& in) {
    CheckedReader r(in);
    int32_t gold, silver;
    int16_t tid;
    if (!(r.i32("gold", gold) && r.i32("silver", silver) && r.i16("tid", tid))) return;
    playerBaseInfo& p = GameInfo::getInstance()->getPlayerInfo();
    p.gold = gold;
    p.silver = silver;
    tellScene(&gameScene::onBuyProps, tid);
}

void msgQueue::onUseProps(ac::BinaryReadStream& in) {
    CheckedReader r(in);
    int32_t gold, silver, pvedeltatime, pvpdeltatime;
    int16_t stamina, pvpstamina, tid;
    ListCount goods;
    if (!(r.i32("gold", gold) && r.i32("silver", silver) && r.i16("stamina", stamina) &&
          r.i32("pvedeltatime", pvedeltatime) && r.i16("pvpstamina", pvpstamina) &&
          r.i32("pvpdeltatime", pvpdeltatime) && velkor::readCount16(r, "loast", goods, velkor::kUnboundedList)))
        return;
    // Gained goods are collected first; the tid comes after them on the wire.
    BATTLE_RESULT gift;
    for (int i = 0; i < goods.rows; ++i) {
        velkor::BATTLE_LOST entry;
        if (!velkor::readGoods(r, entry)) return;
        gift.lost.push_back(entry);
    }
    if (!r.i16("tid", tid)) return;
    GameInfo* info = GameInfo::getInstance();
    info->setGetGift(gift);
    playerBaseInfo& p = info->getPlayerInfo();
    p.gold = gold;
    p.silver = silver;
    p.stamina = stamina;
    p.deltatime = pvedeltatime;
    p.pvpstamina = pvpstamina;
    p.pvpdeltatime = pvpdeltatime;
    tellScene(&gameScene::onUseProps, tid);
    velkor::ScreenLinks::get().reloadBag();
    const int16_t scene = runningSceneId();
    // The robbery scenes also refresh their resources.
    if (scene == kSceneRobbery || scene == kSceneRobberyMaterial) tellScene(&gameScene::onRefreshResource);
}

// The lists are rebuilt from the server's statuses, then completed with the
// tasks the script's chain makes available.
void msgQueue::onGetUserAchievement(ac::BinaryReadStream& in) {
    CheckedReader r(in);
    ListCount rows;
    if (!velkor::readCount16(r, "rownum", rows, velkor::kUnboundedList)) return;
    GameInfo* info = GameInfo::getInstance();
    // Both lists are cleared first, so a failed read leaves only the statuses read so far and
    // skips initAchievementList.
    info->getAchievementStatus().clear();
    info->getLevelStatus().clear();
    for (int i = 0; i < rows.rows; ++i) {
        ACHIEVEMENT_STATUS status;
        if (!readStatus(r, status, true)) return;
        info->addAchievementStatus(status, taskType(status.tid));
    }
    info->initAchievementList();
    CTaskEvent badge(kEventBadge);
    // The badge number 4 travels as the event's pointer data.
    badge.pushData(reinterpret_cast<void*>(intptr_t{kAchievementBadge}));
    CTaskManage::sendEvent(badge);
}

void msgQueue::onGetUserLevelUpAchievement(ac::BinaryReadStream& in) {
    CheckedReader r(in);
    mergeStatus(r, false, true);
}

void msgQueue::onGetUserPassWarGateAchievement(ac::BinaryReadStream& in) {
    CheckedReader r(in);
    mergeStatus(r, false, false);
}

void msgQueue::onGetUserKillBossAchievement(ac::BinaryReadStream& in) {
    CheckedReader r(in);
    mergeStatus(r, true, false);
}

// A reward of a task the lists do not hold marks nothing: a made-up status
// would add a task the player never had.
void msgQueue::onGetUserRecieveAchievement(ac::BinaryReadStream& in) {
    CheckedReader r(in);
    int16_t tid;
    int32_t silver, gold, exp;
    if (!(r.i16("tid", tid) && r.i32("silver", silver) && r.i32("gold", gold) && r.i32("exp", exp))) return;
    GameInfo* info = GameInfo::getInstance();
    playerBaseInfo& p = info->getPlayerInfo();
    p.silver = silver;
    p.gold = gold;
    p.exp = exp;
    ACHIEVEMENT_STATUS status;
    // A tid of -1 marks "not found". If the lookup leaves it there, the compare below fails for
    // every tid except -1.
    status.tid = -1;
    info->getAchievementByTid(status, tid);
    if (status.tid != tid)
        LOGE("reward of task %d, which no status list holds", tid);
    else if (status.isUse == 0) {
        status.isUse = 1;
        info->updateAchievementStatus(status);
    }
    // The level gift scene hears of the gift; any other scene hears of the achievement.
    if (runningSceneId() == kSceneLevelGift)
        tellScene(&gameScene::onGiftReceived);
    else
        tellScene(&gameScene::onGetAchievement);
}

void msgQueue::onGetUserLevelUp(ac::BinaryReadStream& in) {
    CheckedReader r(in);
    velkor::PlayerProgress progress;
    if (!velkor::readProgress(r, progress)) return;
    // The progress is stored and the player info updated by level before either scene call.
    velkor::storeProgress(progress);
    GameInfo::getInstance()->updatePlayerInfoByLevel();
    tellScene(&gameScene::onGetUserLevelUp);
    tellScene(&gameScene::onGetAchievement);
}
