/*
 * Tests request tasks through the task manager: each test arms a task with autoSetup, posts
 * numbered events, and reads the effects as soon as the call returns. It checks the last frame the
 * session kept, the calls recorded on the fixture's scene or on RecordingScreens, and the ticks of
 * CTaskManage::update() where a step is delayed. session().snClear() resets the kept frame, so an
 * empty lastRequest() shows that nothing was sent. Posting the same event a second time and seeing
 * no effect shows that the task ended. Tests that install screens through TaskScreens::install
 * remove them with nullptr before returning.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "data/GameInfo.h"
#include "protocol/ProtocolTestSupport.h"
#include "data/bindings/warAllChapterInfo.h"
#include "taskmanage/TaskCarbonInfo.h"
#include "taskmanage/TaskCards.h"
#include "taskmanage/TaskFriendList.h"
#include "taskmanage/TaskMaterial.h"
#include "taskmanage/TaskScreens.h"
#include "taskmanage/TaskStates.h"
#include "taskmanage/TaskReLoadPlayerinfo.h"
#include "tcpengine/CodeConvert.h"

namespace {

using protocol_test::Bytes;
using protocol_test::EventRecorder;
using protocol_test::i16;
using protocol_test::i32;
using protocol_test::request;
using protocol_test::str;

// Builds the event, pushes each item as data in the given order and delivers it; the tests read
// the results straight after this returns.
void post(int id, std::initializer_list<void*> items = {}) {
    CTaskEvent event(id);
    for (void* item : items) event.pushData(item);
    CTaskManage::sendEvent(event);
}

// Carries a plain number as event data; the tasks read it back as a number, so asItem(31) shows up
// as i16(31) in the frame.
void* asItem(intptr_t value) { return reinterpret_cast<void*>(value); }

class RequestTasksTest : public protocol_test::SessionTest {
protected:
    // The scene every test shares; it records scene callbacks in calls, and its rank and
    // friend-list fields are set by the tests.
    protocol_test::RecordingScene scene{400};
};

TEST_F(RequestTasksTest, MaterialTasksSendTheirRequestAndEnd) {
    struct Case {
        int event;
        std::vector<void*> items;
        Bytes frame;
    };
    const Case kCases[] = {
        {49, {}, request(10043, {})},
        {51, {asItem(31)}, request(10061, {i16(31)})},
        {55, {asItem(4), asItem(5)}, request(10060, {i16(4), i16(5)})},
    };
    // Each case re-arms the task with autoSetup, because the case before it ended its own task.
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.event);
        CTaskMaterial::autoSetup();
        session().snClear();
        CTaskEvent event(c.event);
        for (void* item : c.items) event.pushData(item);
        CTaskManage::sendEvent(event);
        EXPECT_EQ(lastRequest(), c.frame);
        // The task ended: the same event sends nothing again.
        session().snClear();
        CTaskEvent again(c.event);
        for (void* item : c.items) again.pushData(item);
        CTaskManage::sendEvent(again);
        EXPECT_TRUE(lastRequest().empty());
    }
}

TEST_F(RequestTasksTest, RobberySendsTheNicknameInGbkAndSkipsTheBattleFromVipThree) {
    GameInfo* info = GameInfo::getInstance();
    const char nick[] = "\xe5\xbc\xa0\xe4\xb8\x89";  // two CJK characters in UTF-8
    // Both sides of the VIP boundary: at vip 2 the task clears the skip-battle flag, and at vip 3
    // it sets the flag.
    for (int vip : {2, 3}) {
        SCOPED_TRACE(vip);
        info->getPlayerInfo().vip = static_cast<int16_t>(vip);
        // Presets the flag to the opposite of the expected result, so the check below proves that
        // the task wrote it.
        info->setJumpBettle(vip == 2);
        CTaskBagMaterial::autoSetup();
        // The three items are encoded differently: 9001 becomes an i32, the UTF-8 nickname is
        // converted to GBK, and 7 becomes an i16.
        post(53, {asItem(9001), const_cast<char*>(nick), asItem(7)});
        EXPECT_EQ(lastRequest(), request(10164, {i32(9001), str(utf8ToGbk(nick)), i16(7)}));
        EXPECT_EQ(info->getJumpBettle(), vip >= 3);
    }
}

// 100 is passed to autoSetup as the gold to compare against; polling stops only once the stored
// gold grows past it.
TEST_F(RequestTasksTest, TheReloadPollsUntilTheGoldGrows) {
    GameInfo* info = GameInfo::getInstance();
    info->getPlayerInfo().gold = 100;
    CTaskReLoadPlayerinfo::autoSetup(100);
    int first = 1;
    post(62, {&first});
    // Event 62 is recorded, and the task then posts a busy lock.
    EXPECT_EQ(EventRecorder::events(), (std::vector<int>{62, kEventBusyLock}));

    // The reload request goes out on the second tick after 62 and not on the first.
    CTaskManage::getInstance()->update();
    EXPECT_TRUE(lastRequest().empty());
    CTaskManage::getInstance()->update();
    EXPECT_EQ(lastRequest(), request(10064, {}));

    session().snClear();
    post(64);  // gold unchanged: ask again two ticks later
    CTaskManage::getInstance()->update();
    EXPECT_TRUE(lastRequest().empty());
    CTaskManage::getInstance()->update();
    EXPECT_EQ(lastRequest(), request(10064, {}));

    // The gold rises from 100 to 150, so the next 64 ends the task, and four ticks later still
    // nothing has been sent.
    info->getPlayerInfo().gold = 150;
    post(64);
    session().snClear();
    for (int i = 0; i < 4; ++i) CTaskManage::getInstance()->update();
    EXPECT_TRUE(lastRequest().empty());
}

// Each round gives the task two ticks and answers with 64 only when a request went out. Running
// three times kMaxReloads rounds shows that sending stops after exactly kMaxReloads requests.
TEST_F(RequestTasksTest, TheReloadGivesUpAfterABoundedNumberOfTries) {
    GameInfo::getInstance()->getPlayerInfo().gold = 100;
    CTaskReLoadPlayerinfo::autoSetup(100);
    int first = 0;
    post(62, {&first});
    int sent = 0;
    for (int round = 0; round < 3 * CTaskReLoadPlayerinfo::kMaxReloads; ++round) {
        session().snClear();
        CTaskManage::getInstance()->update();
        CTaskManage::getInstance()->update();
        if (lastRequest().empty()) continue;
        ++sent;
        post(64);
    }
    EXPECT_EQ(sent, CTaskReLoadPlayerinfo::kMaxReloads);
}

// Counts the busy-lock events recorded so far; each comparison adds 1 or 0.
int busyLocks() {
    int n = 0;
    for (int e : EventRecorder::events()) n += e == kEventBusyLock;
    return n;
}

// The chain is 68 sends 10094, 69 sends 10109, and 70 opens the friend scene and ends the task, so
// a later 68 posts no busy lock.
TEST_F(RequestTasksTest, FriendListTasksRunTheirChains) {
    CTaskGetFriendPage::autoSetup();
    post(68);
    EXPECT_EQ(lastRequest(), request(10094, {}));
    post(69);
    EXPECT_EQ(lastRequest(), request(10109, {}));
    post(70);
    EXPECT_EQ(scene.calls, std::vector<std::string>{"goToFriendScene 0"});
    EventRecorder::events().clear();
    post(68);
    EXPECT_EQ(busyLocks(), 0) << "the task ended on 70";

    // Two tasks alive: both ask.
    scene.friendListKind = 2002;
    CTaskGetFriendPage::autoSetup();
    CTaskGetMessageInfo::autoSetup();
    EventRecorder::events().clear();
    post(68);
    EXPECT_EQ(lastRequest(), request(10107, {}));
    EXPECT_EQ(busyLocks(), 2);
    post(70);
    EXPECT_EQ(scene.calls.back(), "goToInformationScene 1");

    // The rank task asks for page 1 of kind 1 when the scene says 0.
    CTaskGetRankInfo::autoSetup();
    post(69);
    EXPECT_EQ(lastRequest(), request(10129, {i16(1), i16(1)}));
    scene.rankKind = 3;
    scene.rankPage = 2;
    CTaskGetRankInfo::autoSetup();
    post(69);
    EXPECT_EQ(lastRequest(), request(10129, {i16(3), i16(2)}));
}

// Records every screen call as a string in shown. refreshBagLayer returns hasBagLayer, which lets
// a test decide whether a bag layer exists.
class RecordingScreens : public velkor::TaskScreens {
public:
    void showBagPage(gameScene*, int page) override { shown.push_back("bag " + std::to_string(page)); }
    bool refreshBagLayer() override {
        shown.push_back("bag refreshed");
        return hasBagLayer;
    }
    void showShopScene() override { shown.push_back("shop"); }
    void showYueKa(gameScene*) override { shown.push_back("month card"); }
    void updateTip(int entry) override { shown.push_back("tip " + std::to_string(entry)); }
    void showChapterList() override { shown.push_back("chapter list"); }
    void showChapterBattles() override { shown.push_back("chapter battles"); }
    void showRivalDialog(int number, int power, const char* nick) override {
        shown.push_back("rival " + std::to_string(number) + " " + std::to_string(power) + " " + nick);
    }
    std::vector<std::string> shown;
    bool hasBagLayer = false;
};

TEST_F(RequestTasksTest, CardPagesCountUpFromTheFirstPage) {
    GameInfo* info = GameInfo::getInstance();
    // The stored filters are 10 to 18, but the frames carry the values in f, not the stored ones.
    for (int i = 0; i < 9; ++i) info->setBagFilter(i, 10 + i);
    const short f[9] = {1, 2, 3, 4, 5, 6, 7, 17, 18};  // star filters hold their star
    RecordingScreens screens;
    velkor::TaskScreens::install(&screens);
    velkor::CTaskGetGeneralCards::autoSetup();
    // 16 sends 10005 with the first seven filters. 17 and 18 page through 10160 with page size 50
    // and eight filters, and 17 returns to page 1.
    post(16);
    EXPECT_EQ(lastRequest(), request(10005, {protocol_test::i16s(f, 7)}));
    post(17);
    EXPECT_EQ(lastRequest(), request(10160, {i16(1), i16(50), protocol_test::i16s(f, 8)}));
    post(18);
    EXPECT_EQ(lastRequest(), request(10160, {i16(2), i16(50), protocol_test::i16s(f, 8)}));
    post(17);
    EXPECT_EQ(lastRequest(), request(10160, {i16(1), i16(50), protocol_test::i16s(f, 8)}));
    // 19 finishes the chain: the scene gets onGetGeneralDone and the bag opens at page 0.
    post(19);
    EXPECT_EQ(scene.calls, std::vector<std::string>{"onGetGeneralDone"});
    EXPECT_EQ(screens.shown, std::vector<std::string>{"bag 0"});

    velkor::CTaskGetEquipCards::autoSetup();
    post(21);
    // Differs from f only in the last value, 18 here against 9 in the other equipment lists.
    const short equipCount[8] = {1, 2, 3, 4, 5, 6, 7, 18};
    EXPECT_EQ(lastRequest(), request(10008, {protocol_test::i16s(equipCount, 8)}));
    post(22);
    // The equipment page request carries all nine filter values, one more than the general-card
    // pages.
    EXPECT_EQ(lastRequest(), request(10161, {i16(1), i16(50), protocol_test::i16s(f, 9)}));
    velkor::TaskScreens::install(nullptr);
}

// A single 44 both sends 10036 and ends the task, so a second 44 sends nothing.
TEST_F(RequestTasksTest, StarUpAsksAndEndsInOneDelivery) {
    velkor::CTaskGetUpstarCard::autoSetup();
    post(44);
    EXPECT_EQ(lastRequest(), request(10036, {}));
    session().snClear();
    post(44);
    EXPECT_TRUE(lastRequest().empty());
}

TEST_F(RequestTasksTest, StateTasksOpenTheirScreens) {
    RecordingScreens screens;
    velkor::TaskScreens::install(&screens);
    struct Case {
        const char* name;
        std::function<void()> setup;
        int ask, answer;
        Bytes request;
        std::string call;
    };
    // Each case is setup, then the ask event with the request it must send, then the answer event
    // with the one scene call it must make.
    const Case kCases[] = {
        {"activity hall", [] { CTaskGetST_Actity::autoSetup(); }, 71, 72, request(10150, {}), "goToUnitedScene 1"},
        {"charge activity", [] { CTaskGetST_TimeLimitActivity::autoSetup(); }, 71, 72, request(10150, {}),
         "onGetChargeAndConsume"},
        {"advancement", [] { CTaskShengJie::autoSetup(); }, 60, 61, request(10183, {}), "goToShengJieScene 1,1"},
        {"item shop", [] { CTaskToolShop::autoSetup(); }, 60, 61, request(10183, {}), "onToolShopReady 1"},
        {"vip pages", [] { CTaskVIPInfo::autoSetup(); }, 60, 61, request(10183, {}), "goToVIPScene 1,1"},
        {"vip reward", [] { CTaskVIPReward::autoSetup(); }, 60, 61, request(10183, {}), "onVipRewardReady 1"},
        {"month card", [] { CTaskGetYueKaStateRecharge::autoSetup(); }, 73, 74, request(10116, {}),
         "goToChangeScene 1,1"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        c.setup();
        post(c.ask);
        EXPECT_EQ(lastRequest(), c.request);
        scene.calls.clear();
        post(c.answer);
        EXPECT_EQ(scene.calls, std::vector<std::string>{c.call});
        scene.calls.clear();
        // Posting the answer a second time must make no call, which shows that the task ended
        // after the first answer.
        post(c.answer);
        EXPECT_TRUE(scene.calls.empty()) << "ended";
    }
    // Across all seven cases, the item shop is the only one that opens a screen.
    EXPECT_EQ(screens.shown, std::vector<std::string>{"shop"});

    // The item bag asks for every equipment kind and shows the item page.
    CTaskToolBag::autoSetup();
    post(61);
    const short all[8] = {1, 2, 3, 4, 5, 6, 7, 9};
    EXPECT_EQ(lastRequest(), request(10008, {protocol_test::i16s(all, 8)}));
    EXPECT_EQ(screens.shown.back(), "bag 4");

    // The plain item task stays until a bag layer is there to refresh.
    CTaskFatherGetTool::autoSetup();
    screens.shown.clear();
    post(61);
    screens.hasBagLayer = true;
    post(61);
    post(61);
    EXPECT_EQ(screens.shown, (std::vector<std::string>{"bag refreshed", "bag refreshed"}));

    CTaskShowJump::autoSetup();
    screens.shown.clear();
    // 66 shows tip 12, 67 ends the task, and the later 66 with 13 shows nothing.
    post(66, {asItem(12)});
    post(67);
    post(66, {asItem(13)});
    EXPECT_EQ(screens.shown, std::vector<std::string>{"tip 12"});
    velkor::TaskScreens::install(nullptr);
}

TEST_F(RequestTasksTest, TheChargeActivityRequestStartsTheActivityHallTask) {
    // The session call sends 10151 itself and starts the task by posting 71; the 72 that follows
    // behaves like the activity hall case.
    session().snToActivityChargeAndConsumeGetStatus(3, 4);
    EXPECT_EQ(lastRequest(), request(10151, {i32(3), i32(4)}));
    EXPECT_EQ(EventRecorder::events().front(), 71);
    post(72);
    EXPECT_EQ(scene.calls, std::vector<std::string>{"goToUnitedScene 1"});
}

TEST_F(RequestTasksTest, TheGeneralChangeSendsTheLineUpTheSceneHolds) {
    struct LineUpScene : protocol_test::RecordingScene {
        const velkor::GENERAL_POS* onChangeGeneralInBattle() override { return generals; }
        // Nine line-up entries; the request built from them is 63 bytes long.
        velkor::GENERAL_POS generals[9] = {{5, 1}, {6, 2}, {7, 3}, {8, 4}, {9, 5}, {10, 6}, {11, 7}, {12, 8}, {13, 9}};
    } lineUp;
    velkor::CTaskChangGeneral::autoSetup();
    post(35);
    const Bytes frame = lastRequest();
    ASSERT_EQ(frame.size(), 63u);
    // The four bytes at offset 9 match i32(5), the first field of the first entry.
    EXPECT_EQ(Bytes(frame.begin() + 9, frame.begin() + 13), i32(5));
    post(36);
}

TEST_F(RequestTasksTest, RivalChallengesAndTheRivalDialog) {
    CTaskTongQueTai::autoSetup();
    // The challenge carries 777 as an i32, and the task ends after this one request, so 58 sends
    // nothing.
    post(100004, {asItem(777)});
    EXPECT_EQ(lastRequest(), request(10071, {i32(777)}));
    session().snClear();
    post(58, {asItem(1)});
    EXPECT_TRUE(lastRequest().empty()) << "ended after one challenge";

    GameInfo* info = GameInfo::getInstance();
    info->clearTQTTenPlayerInfo();
    info->clearTQTNearPlayerInfo();
    GameInfo::TONGQUETAI_PLAYERINFO top, near;
    std::strcpy(top.nick, "top0");
    std::strcpy(near.nick, "near0");
    info->addTQTTenPlayerInfo(top);
    info->addTQTNearPlayerInfo(near);
    RecordingScreens screens;
    velkor::TaskScreens::install(&screens);
    struct Case {
        int number;
        std::vector<std::string> shown;
    };
    // Number 17 picks the single top player and number 1 picks the single near player, while 27
    // and 12 show no dialog. The power, 900, comes from the event item.
    const Case kCases[] = {{17, {"rival 17 900 top0"}}, {1, {"rival 1 900 near0"}}, {27, {}}, {12, {}}};
    // A second recording scene, id 2500, exists only while the dialog cases run.
    protocol_test::RecordingScene tongQueTai(2500);
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.number);
        screens.shown.clear();
        info->setTongquetaiNum(c.number);
        CTaskTongQueTai::autoSetup();
        post(57, {asItem(900)});
        EXPECT_EQ(screens.shown, c.shown);
    }
    velkor::TaskScreens::install(nullptr);
}

TEST_F(RequestTasksTest, TheChapterTaskFollowsTheRepliesToItsScreen) {
    struct ChapterScene : protocol_test::RecordingScene {
        void requestCarbonInfo() override { calls.push_back("requestCarbonInfo"); }
        void onChapterRefresh(int a) override { calls.push_back("onChapterRefresh " + std::to_string(a)); }
    } home;
    RecordingScreens screens;
    velkor::TaskScreens::install(&screens);
    GameInfo* info = GameInfo::getInstance();
    // Difficulty 1, no section beaten yet, chapter 4, and a first section with tid 101 in the
    // chapter table.
    info->setCarbonDegreeOfDifficulty(1);
    info->Battle_setMaxBattleIdByDifficulty(0);
    info->Battle_setCurrentChapterId(4);
    g_WarAllChapterInfo[0].WarChapterInfo[0].sectioninfo[0].tid = 101;

    // The chapter list.
    CTaskCarbonInfo::autoSetup();
    // 37 then 38 sends 10118 with difficulty 1. A max battle id of 0 is replaced by the first
    // section's tid, 101.
    post(37);
    post(38);
    EXPECT_EQ(lastRequest(), request(10118, {i16(1)}));
    EXPECT_EQ(info->Battle_getMaxBattleIdByDifficulty(), 101) << "a new player starts at the first section";
    post(39);
    EXPECT_EQ(home.calls, std::vector<std::string>{"requestCarbonInfo"});
    EXPECT_EQ(screens.shown, std::vector<std::string>{"chapter list"});

    // Straight to a chapter.
    CTaskCarbonInfo::autoSetup();
    // 37 then 40 asks for chapter 4 at difficulty 1 twice, with 10047 and then 10120, and 42 shows
    // that chapter's battles.
    post(37);
    post(40);
    EXPECT_EQ(lastRequest(), request(10047, {i16(4), i16(1)}));
    post(41);
    EXPECT_EQ(lastRequest(), request(10120, {i16(4), i16(1)}));
    post(42);
    EXPECT_EQ(screens.shown.back(), "chapter battles");

    // After a sweep only the running scene refreshes.
    CTaskCarbonInfo::autoSetup();
    // Started with 43 instead of 37, the task sends nothing on 40 and only asks the home scene to
    // refresh with 1.
    post(43);
    session().snClear();
    post(40);
    EXPECT_TRUE(lastRequest().empty());
    EXPECT_EQ(home.calls.back(), "onChapterRefresh 1");
    velkor::TaskScreens::install(nullptr);
}

}  // namespace

