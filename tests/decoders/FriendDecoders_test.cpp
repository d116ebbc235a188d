/*
 * Runs the friend, enemy, gift, search and friend-request frames through the decoders, then checks
 * three things: what each frame leaves in GameInfo, which scene or dialog facts it records, and
 * which request it sends next. Small builders assemble frame bodies from i16, i32 and str pieces.
 * One test replays a table of Case rows, each on a freshly reset fixture. The guild decoders hand
 * off to this path: when the guild temp info's kFollowUpScene holds 4500, the friend-list frame
 * opens the member scene and clears that value. Further tests cut frames short and feed over-long
 * nicknames.
 */
#include <cstring>

#include "decoders/DecoderFixture.h"

namespace decoders_test {
namespace {

using Facts = std::vector<std::string>;

// One friend row: index, nickname, then fixed values. The list case reads the last two back as tid
// 101 and star 4.
Bytes friendRow(int idx, const std::string& nick) {
    return join({i32(idx), str(nick), i16(30), i32(9000), i16(1), i16(101), i16(4)});
}
// Two rows are followed by a second block with one i32 sign-in time per row, in row order, so
// friend 12 gets 112. Cutting the last four bytes removes exactly friend 12's time.
Bytes friendList() { return join({i16(2), friendRow(11, "a"), friendRow(12, "b"), i32(111), i32(112)}); }
// One enemy row followed by an i16 2, which the enemy case expects to surface as way 5002.
Bytes enemyList() { return join({i16(1), friendRow(21, "e"), i16(2)}); }
// Count 2, then (friend index, kind) pairs. Friend 11 gets kind 2. Index 99 is in no list and must
// change nothing.
Bytes giftState() { return join({i16(2), i32(11), i16(2), i32(99), i16(1)}); }
Bytes giftList() { return join({i16(1), i32(31), str("g"), i16(5), i32(70), i16(3), i16(1)}); }
Bytes searchRow(int idx) { return join({i32(idx), str("s"), i16(5), i16(2), i32(77), i16(101), i16(3), i16(1)}); }
// Three rows, then one time per row by position. With the player's idx set to 7, the middle row is
// dropped, yet row 43 still receives the third time, 403.
Bytes search() { return join({i16(3), searchRow(41), searchRow(7), searchRow(43), i32(401), i32(402), i32(403)}); }
// 65545 is 0x00010009, so keeping its low 16 bits yields glevel 9. The VIP value 3 keeps its low
// half unchanged, and tid 202 and time 505 come from the later fields.
Bytes recommended() {
    return join({i16(1), i32(51), str("r"), i32(65545), i32(3), i32(88), i32(202), i16(1), i32(505)});
}
// Leading ret 0, then stamina 12, its delta time 300, PvP stamina 6 and its delta time 400. The
// decoder stores these as sent rather than adding them to earlier values.
Bytes friendGift() { return join({i16(0), i16(12), i32(300), i16(6), i32(400)}); }

// Collects indices in list order, so a single comparison checks both which rows were kept and
// their order.
std::vector<int> idxs(const std::vector<velkor::_UserFriendInfo>& list) {
    std::vector<int> out;
    for (const auto& e : list) out.push_back(e.idx);
    return out;
}

// Seeds friends 11 and 12 so that gift and selection cases have rows to mark.
void twoFriends(GameInfo& s) {
    velkor::_UserFriendInfo f;
    f.idx = 11;
    s.addFriendInfo(f);
    f.idx = 12;
    s.addFriendInfo(f);
}

// One table row. prepare runs first, then body is decoded as command. facts lists the recorded
// outputs expected, in order. request is the last request command expected (0 in rows that send
// none). check inspects the store afterwards.
struct Case {
    const char* name;
    int command;
    Bytes body;
    std::function<void(GameInfo&, Scene6&)> prepare;
    Facts facts;
    int request;
    std::function<void(GameInfo&)> check;
};

class FriendDecoders : public DecoderTest {};

TEST_F(FriendDecoders, FramesFillTheListsAndDriveTheFriendPages) {
    const Case cases[] = {
            {"friend list: each friend gets the sign-in time of its own place", 10094, friendList(), nullptr,
             {"event 69"}, 0,
             [](GameInfo& s) {
                 auto& l = s.getFriendInfo();
                 EXPECT_EQ(l.count, 2);
                 ASSERT_EQ(idxs(l.list), (std::vector<int>{11, 12}));
                 EXPECT_EQ(l.list[1].lastlogintime, 112);
                 EXPECT_STREQ(l.list[0].nickName, "a");
                 EXPECT_EQ(l.list[0].tid, 101);
                 EXPECT_EQ(l.list[0].star, 4);
             }},
            {"friend list wanted by the guild opens the member scene once", 10094, friendList(),
             [](GameInfo& s, Scene6&) {
                 // 4500 in kFollowUpScene is the marker the guild members reply leaves. With it,
                 // the friend list opens the member scene instead of raising event 69, and resets
                 // the marker to 0 so this happens only once.
                 s.getGongHuiTempInfo().values[GongHuiTempInfo::kFollowUpScene] = 4500;
             },
             {"goToConsortiaMemberScene 1"}, 0,
             [](GameInfo& s) { EXPECT_EQ(s.getGongHuiTempInfo().values[GongHuiTempInfo::kFollowUpScene], 0); }},
            {"empty friend list", 10094, i16(0), [](GameInfo& s, Scene6&) { twoFriends(s); }, {"event 69"}, 0,
             [](GameInfo& s) { EXPECT_TRUE(s.getFriendInfo().list.empty()); }},
            {"enemy list with its way", 10107, enemyList(), nullptr, {"onGetEnemyList"}, 0,
             [](GameInfo& s) {
                 ASSERT_EQ(s.getEnemyInfo().list.size(), 1u);
                 EXPECT_EQ(s.getEnemyInfo().list[0].way, 5002);
             }},
            {"enemy count empties the list and asks for it", 10133, i32(6),
             [](GameInfo& s, Scene6&) { s.addEnemyInfo({}); }, {}, 10107,
             [](GameInfo& s) {
                 EXPECT_TRUE(s.getEnemyInfo().list.empty());
                 EXPECT_EQ(s.getEnemyInfo().count, 6);
             }},
            {"gift state marks friends; a stranger changes nothing", 10109, giftState(),
             [](GameInfo& s, Scene6&) { twoFriends(s); }, {"event 70"}, 0,
             [](GameInfo& s) {
                 // Kind 2 sets energyGiven only, so stamina stays unmarked for both friends.
                 EXPECT_TRUE(s.getFriendInfo().list[0].energyGiven);
                 EXPECT_FALSE(s.getFriendInfo().list[0].staminaGiven);
                 EXPECT_FALSE(s.getFriendInfo().list[1].staminaGiven);
             }},
            {"received gifts", 10111, giftList(), nullptr, {"event 70"}, 0,
             [](GameInfo& s) {
                 ASSERT_EQ(s.getFriendGiftInfo().list.size(), 1u);
                 EXPECT_EQ(s.getFriendGiftInfo().list[0].kind, 3);
             }},
            {"erased friend: notice, dialogs closed, list fetched again", 10108, i16(0), nullptr,
             {"notice 删除成功", "closeAllDlg", "startFriendPageTask", "event 68"}, 0, nullptr},
            {"refused erase still fetches the list again", 10108, i16(3), nullptr,
             {"startFriendPageTask", "event 68"}, 0, nullptr},
            {"refused gift still marks the kind", 10110, i16(1),
             [](GameInfo& s, Scene6& sc) {
                 // Here the 10110 frame carries only ret 1. The gift kind comes from the scene's
                 // pendingGiftKind and the friend from the selected user, so friend 12 gets
                 // staminaGiven even though the gift was refused.
                 twoFriends(s);
                 velkor::_UserInfo u;
                 u.idx = 12;
                 s.setSelectedFriend(u);
                 sc.pendingGiftKind = 1;
             },
             {}, 0, [](GameInfo& s) { EXPECT_TRUE(s.getFriendInfo().list[1].staminaGiven); }},
            {"gift from the message centre reloads its messages", 10110, i16(0),
             [](GameInfo& s, Scene6&) { s.pushSceneID(2000); },
             {"notice 赠送成功", "closeAllDlg", "onGetMessageDone"}, 0, nullptr},
            {"gift elsewhere reopens the gift dialog", 10110, i16(0), nullptr,
             {"notice 赠送成功", "closeAllDlg", "showDonateDlg"}, 0, nullptr},
            {"taken gift replaces stamina values", 10112, friendGift(), nullptr, {"notice 领取成功", "onCraftRefresh"}, 0,
             [](GameInfo& s) {
                 const playerBaseInfo& p = s.getPlayerInfo();
                 EXPECT_EQ(p.stamina, 12);
                 EXPECT_EQ(p.deltatime, 300);
                 EXPECT_EQ(p.pvpstamina, 6);
                 EXPECT_EQ(p.pvpdeltatime, 400);
             }},
            {"refused gift reads only ret", 10112, join({i16(1), i16(12)}), nullptr, {"onCraftRefresh"}, 0,
             [](GameInfo& s) { EXPECT_EQ(s.getPlayerInfo().stamina, 0); }},
            {"message sent", 10113, i16(0), nullptr, {"notice 发送成功", "closeAllDlg"}, 0, nullptr},
            {"message sent from the battle playback shows no notice", 10113, i16(0),
             [](GameInfo& s, Scene6&) { s.pushSceneID(2100); }, {"closeAllDlg"}, 0, nullptr},
            {"search leaves the player out and keeps each one's time", 10143, search(),
             [](GameInfo& s, Scene6&) { s.getPlayerInfo().idx = 7; }, {"onGetSearchFriendInfo"}, 0,
             [](GameInfo& s) {
                 auto& l = s.getAddFriendInfo();
                 // count keeps the three announced rows, although only two are stored.
                 EXPECT_EQ(l.count, 3);
                 ASSERT_EQ(idxs(l.list), (std::vector<int>{41, 43}));
                 EXPECT_EQ(l.list[1].lastlogintime, 403);
                 EXPECT_EQ(l.list[0].vipLevel, 2);
             }},
            {"recommendations keep the low half of level and VIP", 10221, recommended(), nullptr,
             {"onGetSearchFriendInfo"}, 0,
             [](GameInfo& s) {
                 auto& e = s.getAddFriendInfo().list.at(0);
                 EXPECT_EQ(e.glevel, 9);
                 EXPECT_EQ(e.vipLevel, 3);
                 EXPECT_EQ(e.tid, 202);
                 EXPECT_EQ(e.lastlogintime, 505);
             }},
            {"friend request from the ranking marks the ranked player", 10145, i16(0),
             [](GameInfo& s, Scene6&) {
                 // Scene 3700 on the stack routes the reply to the ranking. The ranked entry and
                 // the selected player both get relation 2, and the commit dialog opens.
                 s.pushSceneID(3700);
                 velkor::_UserInfo u;
                 u.idx = 61;
                 s.addRankInfo(1, u, 1);
                 s.setSelectedFriend(u);
             },
             {"notice 已发送好友请求", "closeAllDlg", "showCommiteDlg"}, 0,
             [](GameInfo& s) {
                 EXPECT_EQ(s.getRankInfoByGid(61, 1).relation, 2);
                 EXPECT_EQ(s.getSelectedFriend().relation, 2);
                 EXPECT_EQ(s.getSelectedFriend().idx, 61);
             }},
            {"friend request from the friend scene adds no row for an unlisted player", 10145, i16(0),
             [](GameInfo& s, Scene6&) {
                 // From scene 1800 with the player absent from the add-friend list, nothing is
                 // inserted. Only the refresh fact follows the notice.
                 s.pushSceneID(1800);
                 velkor::_UserInfo u;
                 u.idx = 62;
                 s.setSelectedFriend(u);
             },
             {"notice 已发送好友请求", "onGetAddNewFriend"}, 0,
             [](GameInfo& s) { EXPECT_TRUE(s.getAddFriendInfo().list.empty()); }},
            {"friend request from the friend scene marks the listed player", 10145, i16(0),
             [](GameInfo& s, Scene6&) {
                 s.pushSceneID(1800);
                 velkor::_UserFriendInfo u;
                 u.idx = 62;
                 s.addAddFriendInfo(u);
                 s.setSelectedFriend(u);
             },
             {"notice 已发送好友请求", "onGetAddNewFriend"}, 0,
             [](GameInfo& s) {
                 ASSERT_EQ(s.getAddFriendInfo().list.size(), 1u);
                 EXPECT_EQ(s.getAddFriendInfo().list[0].relation, 2);
             }},
            {"friend request from elsewhere only shows the notice", 10145, i16(0), nullptr,
             {"notice 已发送好友请求"}, 0, nullptr},
            {"duel result replaces only the quality", 10218, i16(3),
             [](GameInfo& s, Scene6&) {
                 // The frame's i16 3 overwrites only quality, so friendId and fightKind must
                 // survive from this stored result.
                 GameInfo::FRIENDPK_RESULT r;
                 r.friendId = 71;
                 r.fightKind = 2;
                 s.setFriendPkResult(r);
             },
             {"goToFight"}, 0,
             [](GameInfo& s) {
                 EXPECT_EQ(s.getFriendPkResult().quality, 3);
                 EXPECT_EQ(s.getFriendPkResult().friendId, 71);
                 EXPECT_EQ(s.getFriendPkResult().fightKind, 2);
             }},
            {"10144 reads nothing", 10144, i32(5), nullptr, {}, 0, nullptr},
            {"10146 reads nothing", 10146, {}, nullptr, {}, 0, nullptr},
            {"10147 reads nothing", 10147, i16(1), nullptr, {}, 0, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Resets store and scene before every row. Otherwise lists, scene IDs or temp values left
        // by an earlier row would change later outcomes.
        SetUp();
        if (c.prepare) c.prepare(*store, scene);
        run(c.command, c.body);
        EXPECT_EQ(facts(), c.facts);
        EXPECT_EQ(lastRequest(), c.request);
        if (c.check) c.check(*store);
    }
}

TEST_F(FriendDecoders, ShortFramesShowTheErrorOnceAndStopTheRoad) {
    const std::pair<int, Bytes> frames[] = {
            {10094, friendList()}, {10107, enemyList()},  {10133, i32(6)},       {10109, giftState()},
            {10111, giftList()},   {10108, i16(0)},       {10110, i16(0)},       {10112, friendGift()},
            {10113, i16(0)},       {10143, search()},     {10221, recommended()}, {10145, i16(0)},
            {10218, i16(3)},
    };
    for (const auto& [command, body] : frames) {
        SCOPED_TRACE(command);
        // Replays the frame cut short. No cut may raise the list events or send a request,
        // including frames like 10133 whose full form does send one.
        expectEveryCutFails(command, body, "");
        EXPECT_FALSE(saw("event 69") || saw("event 70") || saw("event 68"));
        EXPECT_EQ(lastRequest(), 0);
    }
}

TEST_F(FriendDecoders, FriendListCutInBlockTwoKeepsTheTimedRows) {
    Bytes body = friendList();
    // Dropping the final four bytes removes friend 12's sign-in time. The row lacking a time is
    // not stored, while count still reports the two announced.
    run(10094, Bytes(body.begin(), body.end() - 4));
    ASSERT_EQ(idxs(store->getFriendInfo().list), (std::vector<int>{11}));
    EXPECT_EQ(store->getFriendInfo().count, 2);
}

TEST_F(FriendDecoders, LongNicknamesAreCutToTheField) {
    std::string nick(40, 'n');
    // A 40-byte nickname is stored as its first 39 bytes. The 41-byte nickname below is instead
    // treated as a malformed frame and raises the BUG box.
    run(10094, join({i16(1), friendRow(11, nick), i32(1)}));
    ASSERT_EQ(store->getFriendInfo().list.size(), 1u);
    EXPECT_EQ(std::strlen(store->getFriendInfo().list[0].nickName), 39u);
    run(10094, join({i16(1), friendRow(11, nick + "x"), i32(1)}));
    EXPECT_TRUE(saw("box BUG 协议解析问题"));
}

}  // namespace
}  // namespace decoders_test
