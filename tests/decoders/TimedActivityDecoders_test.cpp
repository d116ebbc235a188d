/*
 * Checks the replies of the timed activities and the reward centre: the server time (10150), an
 * activity's spend status (10151), a claimed tier (10152), page values (10157), the reward list
 * (10169) and a taken reward (10170). Several replies chain into another request, which runCases
 * compares with its expected command, and lastRequestFields32 reads two fields of that request.
 * The time test changes TZ and restores it at the end so later tests see the old zone.
 */
#include <stdlib.h>

#include <cstring>
#include <ctime>
#include <string>

#include "decoders/ReplyFixture.h"

namespace decoders_test {
namespace {

// Year, month, day, hour, minute and second as six i16 fields.
Bytes serverTime() { return join({i16(2014), i16(3), i16(5), i16(8), i16(0), i16(0)}); }
// ret, then gold, silver, prestige, warsoul and qisoul.
Bytes claimed() { return join({i16(0), i32(1), i32(2), i32(3), i32(4), i32(5)}); }
Bytes rewardRow(int id, int tid, const std::string& date) {
    // id, a second id the decoder stores as given (id + 100 here), tid, value 7 and the date text.
    return join({i32(id), i32(id + 100), i16(tid), i32(7), str(date)});
}
// Same layout as claimed(), but this reply is read as gold, qisoul, warsoul, prestige and silver.
Bytes rewardTaken() { return join({i16(0), i32(1), i32(2), i32(3), i32(4), i32(5)}); }

// The first two i32 fields of the request sent last.
std::pair<int, int> lastRequestFields32() {
    std::vector<char> r = Session::getInstance()->snGetLastRequest();
    auto at = [&r](size_t i) {
        // Joins four bytes most significant first, so the bytes 00 00 00 09 give 9.
        return static_cast<int>((static_cast<uint32_t>(static_cast<unsigned char>(r[i])) << 24) |
                                (static_cast<unsigned char>(r[i + 1]) << 16) |
                                (static_cast<unsigned char>(r[i + 2]) << 8) | static_cast<unsigned char>(r[i + 3]));
    };
    // A request shorter than 17 bytes cannot hold both fields at offsets 9 and 13, so -1/-1 marks
    // it.
    return r.size() < 17 ? std::pair{-1, -1} : std::pair{at(9), at(13)};
}

// Adds one reward row per id with every other field left default.
void rewards(GameInfo& s, std::initializer_list<int> ids) {
    for (int id : ids) {
        GameInfo::REWARD_CENTER_STATUS_INFO row;
        row.id = id;
        s.addRewardCenterStatus(row);
    }
}
std::vector<int> rewardIds(GameInfo& s) {
    std::vector<int> out;
    for (const auto& row : s.getRewardCenterStatusVec()) out.push_back(row.id);
    return out;
}

class TimedActivityDecoders : public ReplyTest {};

// On a device in UTC+8 the server's reading of 08:00 is kept as 08:00 UTC.
TEST_F(TimedActivityDecoders, TheServerTimeIsKeptInItsThreeForms) {
    const char* oldZone = std::getenv("TZ");
    const std::string kept = oldZone ? oldZone : "";
    // The POSIX zone CST-8 lies eight hours east of UTC; tzset makes the C library reread TZ.
    setenv("TZ", "CST-8", 1);
    tzset();
    // Set to 5 so the check can show the reply resets it to 0.
    store->getSystemOffTime() = 5;
    run(10150, serverTime());
    const time_t server = 1394006400;  // 2014-03-05 08:00:00 UTC
    EXPECT_EQ(store->gettimeCompareServer(), server);
    // -28800 is eight hours in seconds, negative for a zone east of UTC.
    EXPECT_EQ(store->getTimeZoneOffset(), -28800);
    EXPECT_NEAR(store->getServerTimeDiff(), static_cast<double>(std::time(nullptr) - server), 5);
    EXPECT_EQ(store->getSystemOffTime(), 0);
    std::tm asSent{};
    ASSERT_TRUE(store->getGameServerTime(asSent));
    EXPECT_EQ(asSent.tm_year, 2014);
    // The year and month come back as sent (2014 and 3), not as the 1900-based and zero-based
    // struct tm values.
    EXPECT_EQ(asSent.tm_mon, 3);
    EXPECT_EQ(asSent.tm_mday, 5);
    EXPECT_EQ(asSent.tm_hour, 8);
    // Restores the old TZ, or removes it, so later tests do not run in UTC+8.
    if (oldZone)
        setenv("TZ", kept.c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
}

TEST_F(TimedActivityDecoders, RepliesOfTheActivityScreensAndTheRewardCentre) {
    runCases({
            {"server time while the home screen waits for messages: the message task asks for the friends, then 72", 10150, serverTime(),
             [](GameInfo& s, ReplyScene&) { s.setShouYeState(1); }, {"event 68", "event 72"}, 10094,
             [](GameInfo& s) { EXPECT_EQ(s.getShouYeState(), 0); }},
            {"server time otherwise: only 72", 10150, serverTime(),
             [](GameInfo& s, ReplyScene&) { s.setShouYeState(2); }, {"event 72"}, 0,
             [](GameInfo& s) { EXPECT_EQ(s.getShouYeState(), 0); }},
            {"activity status without its script fills the spend record and asks for the server time", 10151,
             join({i32(650), i16(1), i32(3), i32(1)}), [](GameInfo& s, ReplyScene& sc) {
                 // Activity 5 is the number the status fact shows; the stale item shows the
                 // decoder clears the item list.
                 sc.activity = 5;
                 s.getConsumeInfo().items.push_back({});
             },
             {"onActivityChargeStatus 5", "event 71"}, 10150,
             [](GameInfo& s) {
                 const velkor::RechargeConsumeGiftInfo& spend = s.getConsumeInfo();
                 EXPECT_EQ(spend.nowNum, 650);
                 EXPECT_EQ(spend.totalnum, 1);
                 // Without the script kind is -1, and the separate recharge record is left at 0.
                 EXPECT_EQ(spend.kind, -1);
                 EXPECT_TRUE(spend.items.empty());
                 EXPECT_EQ(s.getRechargeInfo().nowNum, 0);
             }},
            {"claimed tier: currencies, the scene, the player asked for", 10152, claimed(), nullptr,
             {"onGetChargeAndConsume"}, 10095,
             [](GameInfo& s) {
                 const playerBaseInfo& p = s.getPlayerInfo();
                 EXPECT_EQ(p.gold, 1);
                 EXPECT_EQ(p.silver, 2);
                 EXPECT_EQ(p.prestige, 3);
                 EXPECT_EQ(p.warsoul, 4);
                 EXPECT_EQ(p.qisoul, 5);
             }},
            {"refused tier reads only ret and reopens the activities", 10152, i16(1), nullptr,
             {"base notice 活动未开始或已结束", "goToUnitedScene 0"}, 0,
             [](GameInfo& s) { EXPECT_EQ(s.getPlayerInfo().gold, 0); }},
            {"page values as text, then the status asked for", 10157,
             join({i32(2), i32(10001), i32(5), i32(3), i32(-2)}), [](GameInfo&, ReplyScene& sc) { sc.activity = 9; },
             // The status request itself starts the activity's server-time task (event 71).
             {"onGetActivityInfoRound3 10001 5", "onGetActivityInfoRound3 3 -2", "event 71"}, 10151,
             [](GameInfo&) { EXPECT_EQ(lastRequestFields32(), (std::pair{9, 0})); }},
            {"no page values still asks for the status", 10157, i32(0), nullptr, {"event 71"}, 10151, nullptr},
            {"reward list replaces the old one and opens the centre when asked", 10169,
             join({i16(2), rewardRow(5, 3, "2014-03-05"), rewardRow(6, 4, std::string(200, 'd'))}),
             [](GameInfo& s, ReplyScene&) {
                 // The old row 99 must disappear, and the flag makes the decoder open the centre.
                 rewards(s, {99});
                 s.setShowRewardCenter(true);
             },
             {"showRewardCenter"}, 10234,
             [](GameInfo& s) {
                 ASSERT_EQ(rewardIds(s), (std::vector<int>{5, 6}));
                 const auto& row = s.getRewardCenterStatusVec()[0];
                 EXPECT_EQ(row.secondId, 105);
                 EXPECT_EQ(row.tid, 3);
                 EXPECT_EQ(row.value, 7);
                 EXPECT_STREQ(row.date, "2014-03-05");
                 // The 200-character date is cut to fill the date field, one byte short of its
                 // size for the terminator.
                 EXPECT_EQ(std::strlen(s.getRewardCenterStatusVec()[1].date), sizeof row.date - 1);
             }},
            {"reward list not asked for opens nothing", 10169, join({i16(1), rewardRow(5, 3, "d")}), nullptr, {},
             10234, nullptr},
            {"reward taken: the currencies, the reward removed, the centre reopened with the rest", 10170,
             rewardTaken(),
             [](GameInfo& s, ReplyScene&) {
                 rewards(s, {5, 6});
                 // Reward 5 is the one removed; 6 remains and the centre reopens with it.
                 s.setRewardTid(5);
                 s.setShowRewardCenter(true);
             },
             {"notice  领取成功！ ", "reLoadPlayerInfo", "scene closeAllDlg", "showRewardCenter"}, 0,
             [](GameInfo& s) {
                 EXPECT_EQ(rewardIds(s), (std::vector<int>{6}));
                 const playerBaseInfo& p = s.getPlayerInfo();
                 EXPECT_EQ(p.gold, 1);
                 EXPECT_EQ(p.qisoul, 2);
                 EXPECT_EQ(p.warsoul, 3);
                 EXPECT_EQ(p.prestige, 4);
                 EXPECT_EQ(p.silver, 5);
             }},
            {"all rewards taken: the list empties and the centre stays closed", 10170, rewardTaken(),
             [](GameInfo& s, ReplyScene&) {
                 rewards(s, {5, 6});
                 // With reward tid 0 the whole list is cleared and showRewardCenter is not
                 // recorded.
                 s.setRewardTid(0);
                 s.setShowRewardCenter(true);
             },
             {"notice  领取成功！ ", "reLoadPlayerInfo", "scene closeAllDlg"}, 0,
             [](GameInfo& s) { EXPECT_TRUE(rewardIds(s).empty()); }},
            {"refused reward reads only ret", 10170, i16(3), [](GameInfo& s, ReplyScene&) { rewards(s, {5}); }, {}, 0,
             [](GameInfo& s) { EXPECT_EQ(rewardIds(s), (std::vector<int>{5})); }},
    });
}

TEST_F(TimedActivityDecoders, ShortFramesShowTheErrorOnce) {
    const std::pair<int, Bytes> frames[] = {
            {10150, serverTime()},
            {10151, join({i32(650), i16(1), i32(3), i32(1)})},
            {10152, claimed()},
            {10157, join({i32(1), i32(10001), i32(5)})},
            {10169, join({i16(1), rewardRow(5, 3, "d")})},
            {10170, rewardTaken()},
    };
    for (const auto& [command, body] : frames) {
        SCOPED_TRACE(command);
        // ShouYeState 1 is set before each cut so a server-time reply that got through would have
        // reset it to 0.
        expectEveryCutFails(command, body, "", false, [this] { store->setShouYeState(1); });
        for (const char* done : {"event 71", "event 72", "event 68", "onGetChargeAndConsume", "onActivityChargeStatus 0",
                                 "reLoadPlayerInfo"})
            EXPECT_FALSE(saw(done)) << done;
        // No cut frame may send the follow-up request that the complete reply sends.
        EXPECT_EQ(lastRequest(), 0);
        EXPECT_EQ(store->getPlayerInfo().gold, 0);
        EXPECT_EQ(store->getShouYeState(), 1);
    }
}

}  // namespace
}  // namespace decoders_test
