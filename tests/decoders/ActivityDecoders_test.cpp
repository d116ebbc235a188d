/*
 * Checks the activity replies 10081 to 10089: advancement, login gifts, activity widgets and
 * rewards, activity states, and the money tree. Most cases go through one table of Case rows. Each
 * row can prepare the store, then runs the frame and compares the reported facts and the last
 * request sent, with an optional check on the store. The helpers build the repeated wire rows. The
 * last test cuts every frame short and expects no scene call and no store change.
 */
#include <ctime>

#include "decoders/FeatureDecodersFixture.h"

namespace decoders_test {
namespace {

using Facts = std::vector<std::string>;

// One goods row: kind, tid, two fixed i16 values, an i32 count and two zero i16 values. The kind
// picks the notice text, and the count is shown after "X".
Bytes reward(int kind, int tid, int count) {
    return join({i16(kind), i16(tid), i16(1), i16(2), i32(count), i16(0), i16(0)});
}
// An i16 row count followed by one (id, value) pair of i32 values per row. {{31, 5}, {32, -2}}
// encodes to 2 + 2 * 8 = 18 bytes.
Bytes widgets(std::initializer_list<std::pair<int, int>> rows) {
    Bytes body = i16(static_cast<int>(rows.size()));
    for (const auto& [id, value] : rows) body = join({body, i32(id), i32(value)});
    return body;
}
// Wall-clock seconds, used to bracket times the decoder derives from the current time.
int32_t now() { return static_cast<int32_t>(std::time(nullptr)); }

struct Case {
    const char* name;
    int command;
    Bytes body;
    // Optional. It runs on the store after SetUp and before the frame.
    std::function<void(GameInfo&)> prepare;
    Facts facts;
    // The command expected from lastRequest(), with 0 meaning none was sent.
    int request;
    std::function<void(GameInfo&)> check;
};

class ActivityDecoders : public FeatureDecoderTest {};

TEST_F(ActivityDecoders, AdvancementGiftAndActivityFramesWriteTheStoreAndTellTheScene) {
    const Case cases[] = {
            {"advancement prepared: the advancement task answers event 60", 10081, i16(4), nullptr, {"event 60"},
             10183,
             [](GameInfo& s) { EXPECT_EQ(s.getShengJieNum(), 4); }},
            {"advancement refused: the totals change, power is asked for", 10082,
             join({i16(3), i32(10), i32(20), i16(1)}), nullptr, {}, 10090,
             [](GameInfo& s) {
                 EXPECT_EQ(s.getPlayerInfo().silver, 10);
                 EXPECT_EQ(s.getPlayerInfo().gold, 20);
             }},
            {"advancement attempted and failed", 10082, join({i16(0), i32(10), i32(20), i16(0)}), nullptr,
             {"onStartShengJie 0", "onStartShengJieCheck", "notice 进化失败"}, 10090, nullptr},
            {"advancement succeeded", 10082, join({i16(0), i32(10), i32(20), i16(1)}), nullptr,
             {"onStartShengJie 1", "onStartShengJieCheck"}, 10090, nullptr},
            {"login gift handed out", 10086, join({i16(0), i32(5), i32(6)}), nullptr, {"onGiftReceived"}, 0,
             [](GameInfo& s) { EXPECT_EQ(s.getPlayerInfo().gold, 5); }},
            {"login gift failed still updates the totals", 10086, join({i16(1), i32(5), i32(6)}), nullptr,
             {"notice 领取失败"}, 0, [](GameInfo& s) { EXPECT_EQ(s.getPlayerInfo().silver, 6); }},
            {"activity widgets carry the reply's stage", 10083, join({i16(7), i16(2), widgets({{31, 5}, {32, -2}})}),
             nullptr, {"onGetActivityInfo 7 31:2/5 32:2/-2"}, 0, nullptr},
            {"activity reward refused reads nothing more", 10084, join({i16(7), i16(0), i16(9)}), nullptr,
             {"onGetActivityRewardDone 0"}, 0, nullptr},
            {"activity reward granted without goods", 10084, join({i16(7), i16(-1), i16(3), widgets({{31, 1}}), i16(0)}),
             [](GameInfo& s) { s.activity_getAllActivityState()[7] = 0; },
             {"updateTip 7", "onGetActivityReward 0 31:3/1"}, 10095,
             [](GameInfo& s) { EXPECT_EQ(s.activity_getAllActivityState()[7], 1); }},
            {"activity reward granted with goods", 10084,
             join({i16(8), i16(-1), i16(1), widgets({}), i16(2), reward(7, 0, 100), reward(8, 0, 5)}), nullptr,
             {"updateTip 8", "notice 银两 X 100", "notice 元宝 X 5", "onGetActivityReward 0"}, 10095,
             [](GameInfo& s) { EXPECT_TRUE(s.activity_getAllActivityState().empty()); }},
            {"activity states: 101 is always done, a repeated id keeps its first state", 10089,
             join({i16(3), i16(101), i16(0), i16(7), i16(0), i16(7), i16(1)}),
             [](GameInfo& s) { s.activity_getAllActivityState()[9] = 0; }, {"updateAllTips"}, 10169,
             [](GameInfo& s) {
                 EXPECT_EQ(s.activity_getAllActivityState(), (std::map<int32_t, int32_t>{{7, 0}, {101, 1}}));
             }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // SetUp runs again for each row, so one row's store and scene changes cannot leak into the
        // next.
        SetUp();
        if (c.prepare) c.prepare(*store);
        run(c.command, c.body);
        EXPECT_EQ(facts(), c.facts);
        EXPECT_EQ(lastRequest(), c.request);
        if (c.check) c.check(*store);
    }
}

TEST_F(ActivityDecoders, LoginGiftListOpensItsSceneAfterTheFirstReply) {
    // The frame is a count of 3 followed by (day, state) pairs. States 1 and 2 both read as true,
    // and 0 reads as false.
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass);
        const int before = g_loginGiftReplies;
        run(10085, join({i16(3), i16(1), i16(1), i16(2), i16(0), i16(3), i16(2)}));
        EXPECT_EQ(store->get30dayLoginState(), (std::vector<bool>{true, false, true}));
        // The scene opens only when g_loginGiftReplies was already non-zero. That counter is never
        // reset here, so the first reply since start-up opens nothing, and the second pass always
        // does.
        EXPECT_EQ(saw("goToLoginGiftScene 1"), before + 1 != 1);
        EXPECT_TRUE(saw("event 66"));
        EXPECT_EQ(EventNumbers::seen().back(), (std::pair<int, int>{66, 3}));
    }
}

TEST_F(ActivityDecoders, MoneyTreeStateSetsWhenTheNextShakeIsAllowed) {
    startScripts();
    struct Row {
        const char* name;
        int times;
        int online;
        int wait;
    };
    // The frame is (shakes made, seconds online). The first shake needs 300 seconds, so 100
    // seconds online leaves a wait of 200. Once all three shakes are made there is no wait.
    const Row rows[] = {
            {"first shake needs 5 minutes, 100 s online", 0, 100, 200},
            {"enough time online", 1, 600, 0},
            {"every shake made", 3, 0, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const int32_t before = now();
        const int replies = g_coinTreeReplies;
        run(10087, join({i16(row.times), i32(row.online)}));
        EXPECT_EQ(g_coinTreeReplies, replies + 1);  // the home screen's marker
        // The next allowed shake is now + wait. It is checked against clock readings taken before
        // and after, so a tick of the clock in between cannot fail the test.
        EXPECT_GE(store->getActiveTime(0), before + row.wait);
        EXPECT_LE(store->getActiveTime(0), now() + row.wait);
        EXPECT_EQ(store->getCoinTreeTime(), row.times);
        EXPECT_EQ(EventNumbers::seen().back(), (std::pair<int, int>{66, 2}));
    }
}

// The frame gives the new totals, gold 15 and silver 120. The dialog shows the gains against the
// stored 10 and 20, which are 5 and 100.
TEST_F(ActivityDecoders, MoneyTreeShakeShowsItsGiftAndPreparesTheNext) {
    startScripts();
    store->setCoinTreeTime(1);
    store->getPlayerInfo().gold = 10;
    store->getPlayerInfo().silver = 20;
    const int32_t before = now();
    run(10088, join({i16(0), i32(15), i32(120)}));
    EXPECT_EQ(facts(), (Facts{"showGetGiftDlg 102", "setCoinTreeGold 5", "setCoinTreeSliver 100",
                              "setCoinTreeResult 103", "setCoinTreeRewarded 1", "onGetCoinTreeReward", "updateTip 2",
                              "reLoadPlayerInfo"}));
    // The shake count rises from 1 to 2, and the next shake is allowed 15 minutes from now.
    EXPECT_EQ(store->getCoinTreeTime(), 2);
    EXPECT_GE(store->getActiveTime(0), before + 15 * 60);
    EXPECT_LE(store->getActiveTime(0), now() + 15 * 60);
    EXPECT_EQ(store->getPlayerInfo().gold, 15);
    EXPECT_EQ(store->getPlayerInfo().silver, 120);
    // The home screen reads the same two values for its badge.
    EXPECT_FALSE(store->isCoinTreeReady());
}

// expectEveryCutFails feeds each prefix of the body and expects the named fact never to appear.
// The checks that follow show the store kept its zero values.
TEST_F(ActivityDecoders, ShortFramesReportOnceAndChangeNothingFurther) {
    expectEveryCutFails(10081, i16(4), "event 60");
    expectEveryCutFails(10082, join({i16(0), i32(10), i32(20), i16(1)}), "onStartShengJieCheck");
    EXPECT_EQ(lastRequest(), 0);
    EXPECT_EQ(store->getPlayerInfo().silver, 0);
    expectEveryCutFails(10085, join({i16(2), i16(1), i16(1), i16(2), i16(0)}), "event 66");
    expectEveryCutFails(10086, join({i16(0), i32(5), i32(6)}), "onGiftReceived");
    EXPECT_EQ(store->getPlayerInfo().gold, 0);
    expectEveryCutFails(10087, join({i16(1), i32(60)}), "event 66");
    EXPECT_EQ(store->getCoinTreeTime(), 0);
    expectEveryCutFails(10088, join({i16(0), i32(15), i32(120)}), "onGetCoinTreeReward");
    EXPECT_EQ(store->getCoinTreeTime(), 0);
    expectEveryCutFails(10083, join({i16(7), i16(2), widgets({{31, 5}})}), "onGetActivityInfo 7 31:2/5");
    // The prepare callback runs before each cut and sets activity 7 to 0. The state is still 0
    // afterwards, so no cut frame applied the grant.
    expectEveryCutFails(10084, join({i16(7), i16(-1), i16(3), widgets({{31, 1}}), i16(1), reward(7, 0, 1)}),
                        "onGetActivityReward 0 31:3/1", false,
                        [&] { store->activity_getAllActivityState()[7] = 0; });
    EXPECT_EQ(store->activity_getAllActivityState()[7], 0);
    EXPECT_EQ(lastRequest(), 0);
    expectEveryCutFails(10089, join({i16(1), i16(7), i16(0)}), "updateAllTips");
    EXPECT_EQ(lastRequest(), 0);
}

}  // namespace
}  // namespace decoders_test
