// Server time (10150), the recharge and spend activity (10151, 10152), the
// activity page values (10157) and the reward centre (10169, 10170).

#include <algorithm>
#include <cstdio>
#include <ctime>

#include "data/GameInfo.h"
#include "data/SceneIds.h"
#include "data/TextField.h"
#include "data/bindings/RewardCenterInfo.h"
#include "decoders/CheckedReader.h"
#include "decoders/DecoderSupport.h"
#include "decoders/ScreenLinks.h"
#include "gamescene.h"
#include "msgqueue.h"
#include "taskmanage/TaskFriendList.h"
#include "taskmanage/TaskManage.h"
#include "taskmanage/TaskStates.h"
#include "tcpengine/session.h"

using velkor::CheckedReader;
using velkor::ScreenLinks;
using velkor::askScene;
using velkor::tellScene;

namespace {

// The home screen's message button waits for the server time.
constexpr int kHomeOpensMessages = 1;
// Kind 1 fills the recharge record; any other kind below kFirstOtherActivity fills the spend
// record.
constexpr int kRechargeActivity = 1;
// Activity kinds from here on have no recharge or spend progress.
constexpr int kFirstOtherActivity = 100;
// Above any real activity; the script's tier count is not trusted further.
constexpr int kMaxActivityTiers = 100;
// The function switch that controls the home screen's activity state request.
constexpr int kHomeActivitySwitch = 21;
// When the switch holds this value, the home activity state is not requested.
constexpr int kHomeActivitySwitchOff = 2;
// The number of entries in the table's num array.
constexpr int kRewardCenterEntries = static_cast<int>(sizeof(RewardCenterInfo::num) / sizeof(CenterInfo));

void post(int event) { CTaskManage::sendEvent(event); }

}  // namespace

// The server's wall-clock reading is kept as if it were UTC, so that the
// screens can compare it with device times taken the same way.
void msgQueue::onGetActivityOpenFlag(ac::BinaryReadStream& in) {
    CheckedReader r(in);
    int16_t year, month, day, hour, min, sec;
    if (!(r.i16("year", year) && r.i16("month", month) && r.i16("day", day) && r.i16("hour", hour) &&
          r.i16("min", min) && r.i16("sec", sec)))
        return;
    // asSent keeps the fields as sent, for setGameServerTime. local converts them to std::tm's
    // zero-based month and years since 1900.
    std::tm asSent{};
    asSent.tm_sec = sec;
    asSent.tm_min = min;
    asSent.tm_hour = hour;
    asSent.tm_mday = day;
    asSent.tm_mon = month;
    asSent.tm_year = year;
    std::tm local = asSent;
    local.tm_mon = month - 1;
    local.tm_year = year - 1900;
    // Daylight saving is off, so mktime adds no summer shift to the server reading.
    local.tm_isdst = 0;

    const time_t now = std::time(nullptr);
    std::tm utcNow{};
    gmtime_r(&now, &utcNow);
    // Running mktime on the UTC breakdown reads it as local time. In UTC+8 this gives now minus
    // 28800, so zone is -28800.
    const time_t zone = std::mktime(&utcNow) - now;
    // Taking zone away undoes the device's offset, so the server's wall clock counts as UTC.
    const time_t server = std::mktime(&local) - zone;

    GameInfo* info = GameInfo::getInstance();
    // The stored system-off time is reset to 0 whenever the server time arrives.
    info->getSystemOffTime() = 0;
    // A positive difference means the device clock is ahead of the server.
    info->setServerTimeDiff(static_cast<int>(now - server));
    info->settimeCompareServer(server);
    info->setTimeZoneOffset(static_cast<int>(zone));
    info->setGameServerTime(asSent);
    // The message task and friend page event are started only when the home state is 1. The state
    // is set back to 0 after the events, so this happens once per request.
    if (info->getShouYeState() == kHomeOpensMessages) {
        CTaskGetMessageInfo::autoSetup();
        post(kEventFriendPage);
    }
    post(kEventServerTimeArrived);
    info->setShouYeState(0);
}

// The tiers come from the activity script; the reply brings the amount
// reached and how often each tier was claimed.
void msgQueue::onActivityChargeAndConsumeGetStatus(ac::BinaryReadStream& in) {
    GameInfo* info = GameInfo::getInstance();
    // The activity id comes from the running scene, and is 0 when no scene is running.
    const int activity = askScene(&gameScene::onActivityRound3, 0);
    int32_t tiers = 0, second = 0;
    // The script gives the kind and fills in the tier count and the second value.
    const int kind = info->getBaseHuodongTimeInfoClientNew(activity, &tiers, &second, nullptr, 0, nullptr, 0);
    // Kinds with no progress return before either record is cleared.
    if (kind >= kFirstOtherActivity) return;
    velkor::RechargeConsumeGiftInfo* record;
    if (kind == kRechargeActivity) {
        // Only the record for this kind is cleared and refilled; the other one stays.
        info->clearRechargeInfo();
        record = &info->getRechargeInfo();
    } else {
        info->clearConsumeInfo();
        record = &info->getConsumeInfo();
    }
    record->kind = kind;
    record->second = second;
    info->getBaseHuodongTimeInfo(record->startTime, record->endTime, activity);
    // A tier count above 100 is capped at 100.
    const int tierCount = velkor::clampCount(tiers, kMaxActivityTiers, "activity tiers");
    // Tiers are numbered from 1, and each one gets its package data from the script.
    for (int tier = 1; tier <= tierCount; ++tier) {
        velkor::RechargeConsumeGiftItem item;
        info->getBaseHuodongPackageIDAndOthers(&item, activity, tier);
        record->items.push_back(item);
    }

    CheckedReader r(in);
    // From here a failed read leaves the script tiers without claim counts, and the scene is not
    // told.
    if (!r.i32("nowNum", record->nowNum)) return;
    if (!r.i16("totalnum", record->totalnum)) return;
    // One claim count is read for each pair the reply holds, and it is matched to its tier by
    // subitem.
    for (int i = 0; i < record->totalnum; ++i) {
        int32_t subitem, times;
        if (!(r.i32("subitem", subitem) && r.i32("times", times))) return;
        record->setItemCount(subitem, times);
    }
    tellScene(&gameScene::onActivityChargeStatus, activity);
    // The time-limit task starts only after the scene has the status, and it is followed by the
    // server-time event.
    CTaskGetST_TimeLimitActivity::autoSetup();
    post(kEventServerTimeAsked);
}

void msgQueue::onGetChargeAndConsume(ac::BinaryReadStream& in) {
    CheckedReader r(in);
    int16_t ret;
    if (!r.i16("ret", ret)) return;
    // A nonzero ret shows a notice and moves to the activity hall. The purse is not read.
    if (ret != 0) {
        ScreenLinks::get().showBaseLayerMessage("活动未开始或已结束");
        if (gameScene* scene = getCurrentScene()) scene->goToUnitedScene(false);
        return;
    }
    if (!velkor::readPurse(r)) return;
    tellScene(&gameScene::onGetChargeAndConsume);
    // The player info is requested again after a successful claim.
    gameScene::beginRequest()->snToGetPlayerInfo();
}

void msgQueue::onGetActivityInfoRound3Back(ac::BinaryReadStream& in) {
    CheckedReader r(in);
    int32_t num;
    if (!r.i32("num", num)) return;
    for (int i = 0; i < num; ++i) {
        int32_t tid, value;
        if (!(r.i32("tid", tid) && r.i32("value", value))) return;
        char text[16];
        // Sixteen bytes hold any 32-bit value in decimal, with its sign and terminator.
        std::snprintf(text, sizeof text, "%d", value);
        // askScene is used for its check on a running scene; its answer is ignored.
        askScene(&gameScene::onGetActivityInfoRound3, 0, int{tid}, static_cast<const char*>(text));
    }
    GameInfo* info = GameInfo::getInstance();
    CServerInfo server;
    // The gid of the current server goes out with the activity id in the status request.
    info->getServerInfoByIndex(server, static_cast<unsigned>(info->getCurrentServerIndex()));
    // Asking for the status here leads on to onActivityChargeAndConsumeGetStatus.
    const int activity = askScene(&gameScene::onActivityRound3, 0);
    gameScene::beginRequest()->snToActivityChargeAndConsumeGetStatus(activity, server.gid);
}

// Rewards the script does not know are left out. The script's table holds
// the first hundred kept rewards; any further ones keep their default texts.
void msgQueue::onGetRewardCenterStatus(ac::BinaryReadStream& in) {
    GameInfo* info = GameInfo::getInstance();
    // The status list and the table are reset before the count is read, so a failed reply leaves
    // them empty or partial.
    info->clearRewardCenterStatus();
    RewardCenterInfo& table = g_RewardCenterInfo[0];
    table.init();
    CheckedReader r(in);
    int16_t rownum;
    if (!r.i16("rownum", rownum)) return;
    int kept = 0;
    for (int i = 0; i < rownum; ++i) {
        GameInfo::REWARD_CENTER_STATUS_INFO row;
        char date[257];
        if (!(r.i32("RewardCenterid", row.id) && r.i32("idx", row.secondId) && r.i16("kind", row.tid) &&
              r.i32("thevalue", row.value) && r.text("date", date)))
            return;
        velkor::copyText(row.date, date, "date");
        // A reward for which getRewardInfoClient answers 0 is skipped and not counted.
        if (info->getRewardInfoClient(row.tid, row.value) == 0) continue;
        info->addRewardCenterStatus(row);
        ++kept;
    }
    if (kept > 0) {
        auto& rows = info->getRewardCenterStatusVec();
        // With 130 kept rewards, completed is 100, and rows 100 to 129 keep their default texts.
        const int completed = std::min(kept, kRewardCenterEntries);
        for (int i = 0; i < completed; ++i) {
            table.num[i].tid = rows[i].tid;
            table.num[i].inValue = rows[i].value;
        }
        // The table is filled from the tid and value pairs written above. Its titles, descriptions
        // and bag ids are then copied back into the stored rows.
        info->getRewardCenterInfoByPKG(completed);
        for (int i = 0; i < completed; ++i) {
            velkor::copyText(rows[i].title, table.num[i].outrewardInfoTitle.c_str(), "title");
            velkor::copyText(rows[i].description, table.num[i].description.c_str(), "description");
            rows[i].bagId = table.num[i].bagid;
        }
    }
    // The home activity state is requested even when no reward was kept, unless the switch is off.
    if (info->getFunctionSwitch(kHomeActivitySwitch) != kHomeActivitySwitchOff)
        Session::getInstance()->snToGetShouYeActivityState();
    // The reward centre opens only when it is set to show and at least one reward was kept.
    if (info->getShowRewardCenter() && kept > 0) tellScene(&gameScene::showRewardCenter, 0);
}

void msgQueue::onGetRewardCenterGoods(ac::BinaryReadStream& in) {
    CheckedReader r(in);
    int16_t ret;
    // A failed read or a nonzero ret leaves every total and status as it was, and shows no
    // message.
    if (!r.i16("ret", ret) || ret != 0) return;
    int32_t gold, qisoul, warsoul, prestige, silver;
    if (!(r.i32("gold", gold) && r.i32("qisoul", qisoul) && r.i32("warsoul", warsoul) &&
          r.i32("prestige", prestige) && r.i32("sliver", silver)))
        return;
    GameInfo* info = GameInfo::getInstance();
    playerBaseInfo& p = info->getPlayerInfo();
    p.gold = gold;
    p.qisoul = qisoul;
    p.warsoul = warsoul;
    p.prestige = prestige;
    p.silver = silver;
    ScreenLinks::get().showMessageBox(" 领取成功！ ");
    // The claimed status is found by the tid getRewardTid holds, which is read here and not taken
    // from the reply.
    info->removeRewardCenterStatus(info->getRewardTid());
    ScreenLinks::get().reLoadPlayerInfo();
    tellScene(&gameScene::closeAllDlg);
    // The centre opens again only while statuses remain.
    if (info->getShowRewardCenter() && info->getRewardCenterStausVecSize() > 0)
        tellScene(&gameScene::showRewardCenter, 0);
}
