// Advancement, the thirty-day login gift, the money tree and the activity
// hall: 10081 to 10089.

#include <cstdint>
#include <ctime>
#include <utility>
#include <vector>

#include "data/GameInfo.h"
#include "decoders/DecoderSupport.h"
#include "decoders/ScreenLinks.h"
#include "gamescene.h"
#include "msgqueue.h"
#include "taskmanage/TaskManage.h"
#include "taskmanage/TaskScreens.h"
#include "taskmanage/TaskStates.h"
#include "tcpengine/session.h"

using velkor::CheckedReader;
using velkor::secondsFromNow;
using velkor::ListCount;
using velkor::tellScene;

namespace {

// Badge entries sent to the task manager; kMoneyTreeBadge is also the tip id refreshed after a
// shake.
constexpr int kMoneyTreeBadge = 2;
constexpr int kLoginGiftBadge = 3;
// This activity is stored with state 1 whatever state the server sends for it.
constexpr int kAlwaysDoneActivity = 101;

using Widgets = std::vector<std::pair<int, WidgetInfo>>;


// The entry travels as the event's data packed into a pointer-sized integer; it does not point at
// anything.
void postBadge(int entry) {
    CTaskEvent badge(kEventBadge);
    badge.pushData(reinterpret_cast<void*>(static_cast<intptr_t>(entry)));
    CTaskManage::sendEvent(badge);
}

// The online minutes that shake n needs and the gift it gives; both 0 when
// the money tree script has no such shake.
std::pair<int32_t, int32_t> shake(int n) {
    int32_t minutes = 0, gift = 0;
    GameInfo::getInstance()->getMoneyTreeInfo(&minutes, &gift, n);
    return {minutes, gift};
}

// Reads a 16-bit row count, then an id and value pair per row, tagging each widget with the given
// stage. A short frame stops at the failing row and leaves the rows already read in out.
bool readWidgets(CheckedReader& r, int16_t stage, Widgets& out) {
    ListCount rows;
    if (!velkor::readCount16(r, "count", rows, velkor::kUnboundedList)) return false;
    for (int i = 0; i < rows.rows; ++i) {
        WidgetInfo widget;
        widget.stage = stage;
        if (!(r.i32("widget_id", widget.id) && r.i32("value", widget.value))) return false;
        out.emplace_back(widget.id, widget);
    }
    return true;
}

const velkor::GoodsFieldNames kActivityRewardFields = {"rkind", "rtid", "rstar", "rlevel", "rnum", "requiptype",
                                                       "rownertid"};

}  // namespace

void msgQueue::onPrepareShengJie(ac::BinaryReadStream& in) {
    CheckedReader r(in);
    int16_t num;
    if (!r.i16("num", num)) return;
    GameInfo::getInstance()->setShengJieNum(num);
    CTaskShengJie::autoSetup();
    CTaskManage::sendEvent(kEventItemsRequest);
}

// Gold and silver are stored whatever ret says. The scene hears only when ret is 0, and the
// failure box shows only when advanced is also 0. The power refresh is requested on every path
// once the frame is read.
void msgQueue::onStartShengJie(ac::BinaryReadStream& in) {
    CheckedReader r(in);
    int16_t ret, advanced = 0;
    int32_t silver, gold;
    if (!(r.i16("ret", ret) && r.i32("silver", silver) && r.i32("gold", gold) && r.i16("advanced", advanced))) return;
    playerBaseInfo& p = GameInfo::getInstance()->getPlayerInfo();
    p.gold = gold;
    p.silver = silver;
    if (ret == 0) {
        tellScene(&gameScene::onStartShengJie, int{advanced});
        tellScene(&gameScene::onStartShengJieCheck);
        if (advanced == 0) velkor::ScreenLinks::get().showMessageBox("进化失败");
    }
    Session::getInstance()->snToGetPlayerPower();
}

// The first reply of a sign-in only stores: the home screen asks for it to
// draw the badge, not to open the gift list.
void msgQueue::onPropareLoginGift(ac::BinaryReadStream& in) {
    // Counted before parsing, so even a malformed first reply uses up the store-only turn.
    ++g_loginGiftReplies;
    CheckedReader r(in);
    ListCount rows;
    if (!velkor::readCount16(r, "num", rows, velkor::kUnboundedList)) return;
    std::vector<bool>& days = GameInfo::getInstance()->get30dayLoginState();
    // Cleared before the rows, so a frame cut short leaves only the days read so far.
    days.clear();
    for (int i = 0; i < rows.rows; ++i) {
        int16_t day, flag;
        if (!(r.i16("day", day) && r.i16("flag", flag))) return;
        // The day value is dropped; each flag's place in the vector is its row order.
        days.push_back(flag != 0);
    }
    if (g_loginGiftReplies != 1) tellScene(&gameScene::goToLoginGiftScene, true);
    postBadge(kLoginGiftBadge);
}

void msgQueue::onReciveLoginGift(ac::BinaryReadStream& in) {
    CheckedReader r(in);
    int16_t num;
    int32_t gold, silver;
    if (!(r.i16("num", num) && r.i32("gold", gold) && r.i32("silver", silver))) return;
    playerBaseInfo& p = GameInfo::getInstance()->getPlayerInfo();
    p.gold = gold;
    p.silver = silver;
    if (num != 0)
        velkor::ScreenLinks::get().showMessageBox("领取失败");
    else
        tellScene(&gameScene::onGiftReceived);
}

// The home screen's money tree badge reads the shakes made and the time
// from which the next one is allowed, both written here and by 10088.
void msgQueue::onGetCoinTreeStatu(ac::BinaryReadStream& in) {
    ++g_coinTreeReplies;
    CheckedReader r(in);
    int16_t times;
    int32_t onlinetimes;
    if (!(r.i16("times", times) && r.i32("onlinetimes", onlinetimes))) return;
    GameInfo* info = GameInfo::getInstance();
    int64_t wait = 0;
    // Computed in 64 bits, so minutes times 60 cannot overflow. Example: with times 2 and a third
    // shake needing 30 minutes, onlinetimes 1500 gives needed 1800 and a wait of 300. The wait
    // stays 0 at the maximum shake count or once enough time is online.
    if (times < info->getMaxMoneyTreeTime()) {
        const int64_t needed = int64_t{shake(times + 1).first} * 60;
        if (onlinetimes < needed) wait = needed - onlinetimes;
    }
    info->setActiveTime(secondsFromNow(wait), 0);
    info->setCoinTreeTime(times);
    postBadge(kMoneyTreeBadge);
}

void msgQueue::onGetCoinTreeReward(ac::BinaryReadStream& in) {
    CheckedReader r(in);
    int16_t ret;
    int32_t gold, silver;
    if (!(r.i16("ret", ret) && r.i32("gold", gold) && r.i32("sliver", silver))) return;
    GameInfo* info = GameInfo::getInstance();
    // The shake count before this reply: the reward shown is for shake made+1, and the next timer
    // uses shake made+2.
    const int made = static_cast<int16_t>(info->getCoinTreeTime());
    tellScene(&gameScene::showGetGiftDlg, int{shake(made + 1).second}, static_cast<const char*>(nullptr));
    info->setCoinTreeTime(made + 1);
    const auto following = shake(made + 2);
    // The next shake's minutes count from now. A shake the script does not have gives 0 minutes,
    // so there is no wait.
    info->setActiveTime(secondsFromNow(int64_t{following.first} * 60), 0);
    playerBaseInfo& p = info->getPlayerInfo();
    // The gains are taken before p.gold and p.silver are overwritten below; moving those writes up
    // would make both gains 0. Example: holding 100 gold, a reply of 130 gives 30.
    tellScene(&gameScene::setCoinTreeGold, gold - p.gold);
    tellScene(&gameScene::setCoinTreeSliver, silver - p.silver);
    tellScene(&gameScene::setCoinTreeResult, int{following.second});
    p.gold = gold;
    p.silver = silver;
    tellScene(&gameScene::setCoinTreeRewarded, true);
    tellScene(&gameScene::onGetCoinTreeReward);
    velkor::TaskScreens::get().updateTip(kMoneyTreeBadge);
    velkor::ScreenLinks::get().reLoadPlayerInfo();
}

void msgQueue::onGetActivityInfo(ac::BinaryReadStream& in) {
    CheckedReader r(in);
    int16_t tid, stage;
    Widgets widgets;
    // The widgets go to the scene in a local list; nothing is stored in GameInfo.
    if (!(r.i16("tid", tid) && r.i16("stage", stage) && readWidgets(r, stage, widgets))) return;
    tellScene(&gameScene::onGetActivityInfo, int{tid}, widgets);
}

// A refusal carries only its reason.
void msgQueue::onGetActivityReward(ac::BinaryReadStream& in) {
    CheckedReader r(in);
    int16_t tid, isSuccess;
    if (!(r.i16("tid", tid) && r.i16("isSuccess", isSuccess))) return;
    // A negative isSuccess is the granted case, and only then do stage, widgets and goods follow.
    if (isSuccess >= 0) {
        tellScene(&gameScene::onGetActivityRewardDone, int{isSuccess});
        return;
    }
    int16_t stage;
    Widgets widgets;
    ListCount rewards;
    if (!(r.i16("stage", stage) && readWidgets(r, stage, widgets) &&
          velkor::readCount16(r, "rewardcount", rewards, velkor::kUnboundedList)))
        return;
    std::vector<velkor::RewardGoodsData> goods;
    for (int i = 0; i < rewards.rows; ++i) {
        velkor::RewardGoodsData entry;
        if (!velkor::readGoods(r, entry, kActivityRewardFields)) return;
        goods.push_back(entry);
    }
    GameInfo* info = GameInfo::getInstance();
    // The activity is marked finished and its tip refreshed only after every good was read; a
    // short frame leaves both unchanged.
    info->activity_finishActivity(tid);
    velkor::TaskScreens::get().updateTip(tid);
    info->showRewardGoodsText("", goods);
    tellScene(&gameScene::onGetActivityReward, 0, widgets);
    Session::getInstance()->snToGetPlayerInfo();
}

void msgQueue::onGetAllActivityState(ac::BinaryReadStream& in) {
    CheckedReader r(in);
    ListCount rows;
    if (!velkor::readCount16(r, "count", rows, velkor::kUnboundedList)) return;
    std::map<int32_t, int32_t>& states = GameInfo::getInstance()->activity_getAllActivityState();
    // Cleared before reading, so a cut frame leaves a partial map, and emplace keeps the first
    // state if an id repeats.
    states.clear();
    for (int i = 0; i < rows.rows; ++i) {
        int16_t id, state;
        if (!(r.i16("activity_id", id) && r.i16("state", state))) return;
        states.emplace(id, id == kAlwaysDoneActivity ? 1 : state);
    }
    Session::getInstance()->snToGetRewardCenterStatus();
    velkor::TaskScreens::get().updateAllTips();
}
