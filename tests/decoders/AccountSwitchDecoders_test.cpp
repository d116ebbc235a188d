/*
 * Checks how the account-switch replies 10123, 10180 and 10195 decode the new account's sign-in
 * fields into the player store. It also checks that the registration flags pick exactly one scene
 * operation, that the login is recorded in the user defaults, and that the kept request of the old
 * account is dropped. The fixture wipes the settings file and leaves request 10095 waiting in
 * SetUp. Each test then feeds one frame through run() and inspects facts(), the store, defaults()
 * and lastRequest(). Short frames must leave every one of those values untouched.
 */
#include <stdlib.h>

#include <cstring>
#include <filesystem>

#include "decoders/ReplyFixture.h"
#include "platform/CCUserDefault.h"

namespace decoders_test {
namespace {

// The three registration states, written as the three i16 values right after the key string.
struct Flags {
    int both, nick, general;
};

// The sign-in fields of a switch reply (10123, 10180, the head of 10195).
Bytes signIn(Flags f, const std::string& nick = "\xC4\xE3", int vip = 0) {
    // Field order on the wire: key, the three flags, idx 7001, nick, level 33, exp 4000, expmax
    // 5000, vip, gold 600, silver 700, stamina 40, and the rest. The i16 0xFFFF is read as a
    // signed 16-bit value, so it reaches lastdrawtimes as -1.
    return join({str("key"), i16(f.both), i16(f.nick), i16(f.general), i32(7001), str(nick), i16(33), i32(4000),
                 i32(5000), i16(vip), i32(600), i32(700), i16(40), i32(50), i32(360), i16(80), i16(9), i32(60),
                 i32(720), i16(10), i16(99), i16(3), i16(5), i32(800), i32(12), i16(0xFFFF), i32(900), i16(1)});
}
// Seven i32 values that follow the sign-in fields in 10195: qisoul 11, firstgeneraltid 22, the
// head icon, then four zeros.
Bytes iconValues(int headTid) {
    return join({i32(11), i32(22), i32(headTid), i32(0), i32(0), i32(0), i32(0)});
}

// Shorthand for the shared settings object that the decoders write the login state into.
cocos2d::CCUserDefault* defaults() { return cocos2d::CCUserDefault::sharedUserDefault(); }

class AccountSwitchDecoders : public ReplyTest {
protected:
    // The cached settings object is purged and its file deleted, so Third_Party_logined and
    // lastLoginState start at their defaults. The short-frame test depends on that.
    void SetUp() override {
        ReplyTest::SetUp();
        // The settings file is the one of the program's own data folder.
        cocos2d::CCUserDefault::purgeSharedUserDefault();
        // Deleting the file matters as well as purging, because a purged object would otherwise
        // reload the values an earlier test saved.
        std::filesystem::remove(cocos2d::CCUserDefault::getXMLFilePath());
        // A request the previous account was waiting for.
        Session::getInstance()->snToGetPlayerInfo();
    }
    // Purging here makes the next SetUp read the settings from scratch, not from a stale cached
    // object.
    void TearDown() override {
        cocos2d::CCUserDefault::purgeSharedUserDefault();
        ReplyTest::TearDown();
    }
};

// Only the value 1 counts as set. Example: {2,2,2} picks the same operation as {0,0,0}. "both" and
// "nick" both lead to onSwitchAccount, while "general" alone leads to the register operation.
TEST_F(AccountSwitchDecoders, TheRegistrationStatesChooseOneSceneOperation) {
    struct Case {
        Flags flags;
        const char* op;
        bool nickPending, generalPending;
    };
    const Case cases[] = {
            {{1, 0, 0}, "onSwitchAccount", true, true},          {{0, 1, 0}, "onSwitchAccount", true, false},
            {{0, 0, 1}, "onSwitchAccountRegister", false, true}, {{0, 0, 0}, "onSwitchAccountDone", false, false},
            {{2, 2, 2}, "onSwitchAccountDone", false, false},
    };
    // 10123 and 10180 share one table because both decode the same sign-in fields the same way.
    for (int command : {10123, 10180}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::to_string(command) + " " + c.op + args({c.flags.both, c.flags.nick, c.flags.general}));
            run(command, signIn(c.flags));
            // Exactly one operation is reported per frame, and the pending flags in msgQueue
            // follow the same flags.
            EXPECT_EQ(facts(), (std::vector<std::string>{c.op}));
            EXPECT_EQ(msgQueue::getInstance()->isNickPending(), c.nickPending);
            EXPECT_EQ(msgQueue::getInstance()->isGeneralPending(), c.generalPending);
        }
    }
}

// The foreground flag is set beforehand so the test can show that a sign-in clears it.
TEST_F(AccountSwitchDecoders, TheNewAccountReplacesThePlayerAndIsRecordedAsSignedIn) {
    store->set_Enterforeground_flag();
    run(10123, signIn({0, 0, 0}));
    const playerBaseInfo& p = store->getPlayerInfo();
    EXPECT_EQ(p.idx, 7001);
    EXPECT_STREQ(p.nick, "\xE4\xBD\xA0");
    EXPECT_EQ(p.level, 33);
    EXPECT_EQ(p.exp, 4000);
    EXPECT_EQ(p.expmax, 5000);
    EXPECT_EQ(p.gold, 600);
    EXPECT_EQ(p.silver, 700);
    EXPECT_EQ(p.stamina, 40);
    EXPECT_EQ(p.deltatime, 50);
    EXPECT_EQ(p.increasepresecond, 360);
    EXPECT_EQ(p.maxstamina, 80);
    EXPECT_EQ(p.pvpstamina, 9);
    EXPECT_EQ(p.pvpdeltatime, 60);
    EXPECT_EQ(p.pvpincreasepresecond, 720);
    EXPECT_EQ(p.maxpvpstamina, 10);
    EXPECT_EQ(p.generalPKGNum, 6);
    EXPECT_EQ(p.warriors, 5);
    EXPECT_EQ(p.goldTotal, 800);
    EXPECT_EQ(p.totalDraw, 12);
    EXPECT_EQ(p.lastdrawtimes, -1);
    EXPECT_EQ(p.prestige, 900);
    EXPECT_EQ(p.rechargeflag, 1);
    // Slots 0 and 2 of the stamina timer copy stamina 40 and the per-second increase 360 from the
    // frame.
    EXPECT_EQ(store->getTiLiTime()[0], 40);
    EXPECT_EQ(store->getTiLiTime()[2], 360);
    EXPECT_EQ(store->getLoginType(), 0);
    EXPECT_TRUE(defaults()->getBoolForKey("Third_Party_logined", false));
    // A successful switch records login state 2 and marks the third-party login as done.
    EXPECT_EQ(defaults()->getIntegerForKey("lastLoginState", 0), 2);
    EXPECT_FALSE(store->get_Enterforeground_flag());
    EXPECT_TRUE(store->get_update_PVPtime_flag());
}

// SetUp left request 10095 pending for the previous account. After a switch it is cleared to 0
// rather than sent again.
TEST_F(AccountSwitchDecoders, ARequestOfThePreviousAccountIsDroppedNotSentAgain) {
    ASSERT_EQ(lastRequest(), 10095);
    run(10180, signIn({0, 0, 0}));
    EXPECT_EQ(lastRequest(), 0);
}

// An empty nickname in the frame keeps the stored one. When the stored one is also empty, the
// result stays empty.
TEST_F(AccountSwitchDecoders, AnEmptyNicknameKeepsAStoredOne) {
    std::strcpy(store->getPlayerInfo().nick, "Lan");
    run(10123, signIn({0, 0, 0}, ""));
    EXPECT_STREQ(store->getPlayerInfo().nick, "Lan");
    store->getPlayerInfo().nick[0] = '\0';
    run(10123, signIn({0, 0, 0}, ""));
    EXPECT_STREQ(store->getPlayerInfo().nick, "");
}

TEST_F(AccountSwitchDecoders, TheIconFormAlsoSetsTheSoulTheFirstGeneralAndTheHeadIcon) {
    // The head icon keeps only the low 16 bits of its i32: 65536 + 305 = 65841 stores tid 305.
    run(10195, join({signIn({0, 0, 0}), iconValues(65536 + 305)}));
    EXPECT_EQ(facts(), (std::vector<std::string>{"onSwitchAccountDone"}));
    EXPECT_EQ(store->getPlayerInfo().qisoul, 11);
    EXPECT_EQ(store->getPlayerInfo().firstgeneraltid, 22);
    EXPECT_EQ(store->gethandtid().tid, 305);
    EXPECT_EQ(store->getPlayerInfo().idx, 7001);
}

// A short frame records nothing: no user default, no login type, no player
// value, and the kept request stays. Cuts in the sign-in fields only log;
// cuts in the icon values show the protocol error.
TEST_F(AccountSwitchDecoders, AShortFrameRecordsNothing) {
    // head is the shared sign-in part, and full adds the seven icon values that only 10195 reads.
    const Bytes head = signIn({0, 0, 0});
    const Bytes full = join({head, iconValues(305)});
    for (int command : {10123, 10180, 10195}) {
        const Bytes& body = command == 10195 ? full : head;
        // Every prefix from 0 to size - 1 bytes is tried, so each field boundary and each cut
        // inside a field gets exercised.
        for (size_t cut = 0; cut < body.size(); ++cut) {
            SCOPED_TRACE(std::to_string(command) + " cut at byte " + std::to_string(cut));
            // TearDown and SetUp run again for each cut, so the defaults, the store and the kept
            // request 10095 start fresh every time.
            TearDown();
            SetUp();
            run(command, Bytes(body.begin(), body.begin() + static_cast<long>(cut)));
            // For 10123 and 10180 the cut is always shorter than head, so reported is false and
            // only a log is expected. For 10195 the error shows once the cut lands in the icon
            // values.
            const bool reported = cut >= head.size();
            EXPECT_EQ(saw("box BUG 协议解析问题"), reported);
            EXPECT_EQ(saw("event 100003"), reported);
            EXPECT_FALSE(saw("onSwitchAccountDone"));
            EXPECT_FALSE(defaults()->getBoolForKey("Third_Party_logined", false));
            EXPECT_EQ(defaults()->getIntegerForKey("lastLoginState", 0), 0);
            EXPECT_EQ(store->getLoginType(), 0);
            EXPECT_EQ(store->getPlayerInfo().idx, 0);
            EXPECT_EQ(store->getPlayerInfo().qisoul, 0);
            EXPECT_EQ(lastRequest(), 10095);
        }
    }
}

}  // namespace
}  // namespace decoders_test
