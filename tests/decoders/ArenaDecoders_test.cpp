/*
 * Checks the arena replies: top ten and nearby ranks, challenge results, the midnight rank reward,
 * third-party binding, one-key cards, the activity button, another player's lineup, and album
 * pages. A table of Case rows covers the simple frames. Separate tests trace the midnight reset
 * time, the lineup built from generals, equipment triples and power rows, and the album count.
 * Helper functions build each wire row in the order the decoders read it. A last test cuts every
 * frame and expects the store and scene to stay untouched.
 */
#include <ctime>

#include "CCUserDefault.h"
#include "decoders/FeatureDecodersFixture.h"

namespace decoders_test {
namespace {

using Facts = std::vector<std::string>;

// Row layout: idx, nick, level 30, tid 1001, star 4, rank and an i32 combat of 5000 + idx. Row 2
// therefore has combat 5002.
Bytes arenaRow(int idx, const std::string& nick, int rank) {
    return join({i32(idx), str(nick), i16(30), i16(1001), i16(4), i16(rank), i32(5000 + idx)});
}
// Layout: quality, an i32 pvp stamina, a delta time of 120, silver, exp 1000 and prestige 300. All
// values except quality are new totals, not gains.
Bytes challenge(int quality, int pvpstamina, int silver) {
    return join({i16(quality), i32(pvpstamina), i32(120), i32(silver), i32(1000), i32(300)});
}
Bytes goods(int kind, int tid) { return join({i16(kind), i16(tid), i16(3), i16(9), i32(5), i16(2), i16(77)}); }

// One general of another player's lineup with its six equipment triples.
Bytes lineupRow(int gid, int tid, int pos, const std::vector<int>& equipTids) {
    // Fixed head: formation tid 2001, two numbers, formation level 4, then gid, tid, three i32
    // values and the lineup position. Six equipment triples follow, each a tid, the slot number j
    // + 1 and 10 + j.
    Bytes row = join({i32(2001), i32(3), i16(4), i32(gid), i32(tid), i32(5), i32(40), i32(2), i16(pos)});
    for (int j = 0; j < 6; ++j) row = join({row, i16(equipTids[static_cast<size_t>(j)]), i16(j + 1), i16(10 + j)});
    return row;
}
// Seven rows of ten i32 values, whatever the general count. The first value of row k is firstGid +
// k, and the others are 100 * k + v. Row 1 therefore reads 701, 101, 102 ... 109.
Bytes powerRows(int firstGid) {
    Bytes rows;
    for (int k = 0; k < 7; ++k)
        for (int v = 0; v < 10; ++v) rows = join({rows, i32(v == 0 ? firstGid + k : 100 * k + v)});
    return rows;
}
Bytes otherLineup(int generals) {
    Bytes body = i16(generals);
    // Only the second general (i == 1) holds a weapon, tid 31. Slot 3's -1 and the zero slots hold
    // no equipment.
    for (int i = 0; i < generals; ++i)
        body = join({body, lineupRow(700 + i, 1001 + i, i + 1, {i == 1 ? 31 : 0, 32, -1, 0, 35, 0})});
    // 123456 follows the generals and is passed on as the argument of event 57.
    return join({body, i32(123456), powerRows(700)});
}
int32_t secondsToMidnight() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // Seconds left until local midnight. At 23:59:30 that is 86400 - 86370 = 30.
    return 86400 - local.tm_hour * 3600 - local.tm_min * 60 - local.tm_sec;
}

struct Case {
    const char* name;
    int command;
    Bytes body;
    std::function<void(GameInfo&)> prepare;
    Facts facts;
    int request;
    std::function<void(GameInfo&)> check;
};

class ArenaDecoders : public FeatureDecoderTest {};

TEST_F(ArenaDecoders, RankingChallengeAndNeighbourFramesWriteTheStoreAndTellTheScene) {
    const Case cases[] = {
            {"top ten replaces its list and asks for the rivals near the player", 10069,
             join({i16(2), arenaRow(1, "\xC4\xE3", 1), arenaRow(2, "b", 2)}),
             [](GameInfo& s) { s.addTQTTenPlayerInfo({}); }, {}, 10070,
             [](GameInfo& s) {
                 auto& v = s.getTQTTenPlayerInfoVec();
                 ASSERT_EQ(v.size(), 2u);
                 EXPECT_STREQ(v[0].nick, "\xE4\xBD\xA0");
                 EXPECT_EQ(v[1].idx, 2);
                 EXPECT_EQ(v[1].level, 30);
                 EXPECT_EQ(v[1].tid, 1001);
                 EXPECT_EQ(v[1].star, 4);
                 EXPECT_EQ(v[1].rank, 2);
                 EXPECT_EQ(v[1].combat, 5002);
                 EXPECT_STREQ(v[1].worldText1, "default");
             }},
            {"an empty top ten still asks for the near ranks", 10069, i16(0),
             [](GameInfo& s) { s.addTQTTenPlayerInfo({}); }, {}, 10070,
             [](GameInfo& s) { EXPECT_TRUE(s.getTQTTenPlayerInfoVec().empty()); }},
            {"near ranks open the arena", 10070, join({i16(1), arenaRow(3, "c", 40)}), nullptr,
             {"onGetRankNearPlayerInfo"}, 0,
             [](GameInfo& s) { EXPECT_EQ(s.getTQTNearPlayerInfoVec().at(0).rank, 40); }},
            {"challenge: gains against the stored values, stamina cut in the player only", 10071,
             challenge(3, 70000, 800),
             [](GameInfo& s) {
                 s.getPlayerInfo().silver = 800;
                 s.getPlayerInfo().exp = 900;
                 s.getPlayerInfo().prestige = 100;
             },
             {"goToFight"}, 0,
             [](GameInfo& s) {
                 const auto r = s.getChallengResult();
                 EXPECT_EQ(r.completeQuality, 3);
                 EXPECT_EQ(r.pvpstamina, 70000);
                 EXPECT_EQ(r.sliver, 0);
                 EXPECT_EQ(r.exp, 100);
                 EXPECT_EQ(r.prestige, 200);
                 // The result keeps 70000, but the player's pvpstamina narrows it to 16 bits, so
                 // the comparison uses the same cast.
                 EXPECT_EQ(s.getPlayerInfo().pvpstamina, static_cast<int16_t>(70000));
                 EXPECT_EQ(s.getPlayerInfo().pvpdeltatime, 120);
                 EXPECT_EQ(s.getPlayerInfo().exp, 1000);
             }},
            {"the unasked challenge result is the same", 10172, challenge(1, 5, 10), nullptr, {"goToFight"}, 0,
             [](GameInfo& s) {
                 EXPECT_EQ(s.getChallengResult().sliver, 10);
                 EXPECT_EQ(s.getPlayerInfo().pvpstamina, 5);
             }},
            {"rank reward collected even without an offer before", 10073, join({i32(7), i32(8)}),
             [](GameInfo& s) { s.setTQTJump(true); }, {"onGetRankReward", "onGetZerotimeRank"}, 0,
             [](GameInfo& s) {
                 const auto z = s.getZeroTimeRankResult();
                 EXPECT_EQ(z.num, 0);
                 EXPECT_EQ(z.isGet, 1);
                 EXPECT_FALSE(s.getTQTJump());
                 EXPECT_EQ(s.getPlayerInfo().gold, 7);
                 EXPECT_EQ(s.getPlayerInfo().silver, 8);
             }},
            {"binding refused: no flag", 10075, i32(5), nullptr, {"notice 账号绑定失败！"}, 0, nullptr},
            {"binding offers the account switch", 10075, i32(-1), nullptr, {"showSwitchAccountDlg"}, 0, nullptr},
            {"binding done", 10075, i32(0), nullptr,
             {"notice 恭喜，您的账号跟 您的QQ账号绑定成功！", "onGetBindingThirdPartyAccount 14"}, 0, nullptr},
            {"already bound", 10075, i32(-2), nullptr,
             {"notice 您的账号已经绑定过QQ！", "onGetBindingThirdPartyAccount 14"}, 0, nullptr},
            {"one-key cards", 10076,
             join({i16(2), i32(1), i16(11), i16(2), i16(3), i16(4), i32(2), i16(12), i16(5), i16(6), i16(7)}), nullptr,
             {"onGetOneKeyCardInfo 2"}, 0, nullptr},
            {"a negative one-key size is an empty selection", 10076, i16(-4), nullptr, {"onGetOneKeyCardInfo 0"}, 0,
             nullptr},
            {"activity button without goods reads nothing more", 10158, join({i16(0), i16(5)}), nullptr, {}, 0, nullptr},
            {"activity button goods open the gift dialog and ask for the player", 10158,
             join({i16(1), i16(2), goods(7, 0), goods(1, 1001)}), nullptr, {"showGetGiftDlgWithResult 2"}, 10095,
             nullptr},
            {"activity button with no goods still shows the dialog", 10158, join({i16(1), i16(0)}), nullptr,
             {"showGetGiftDlgWithResult 0"}, 10095, nullptr},
            {"difficulty acknowledgement", 10077, {}, nullptr, {}, 0, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        // The settings object is not reset by this fixture's SetUp. The flag is cleared per row so
        // that the check below reflects only this row's frame.
        cocos2d::CCUserDefault::sharedUserDefault()->setBoolForKey("Third_Party_logined", false);
        if (c.prepare) c.prepare(*store);
        run(c.command, c.body);
        EXPECT_EQ(facts(), c.facts);
        EXPECT_EQ(lastRequest(), c.request);
        if (c.check) c.check(*store);
        const bool bound = cocos2d::CCUserDefault::sharedUserDefault()->getBoolForKey("Third_Party_logined", false);
        // The bound flag is set exactly in the rows that report onGetBindingThirdPartyAccount 14.
        EXPECT_EQ(bound, saw("onGetBindingThirdPartyAccount 14"));
    }
}

TEST_F(ArenaDecoders, OneKeyCardsReachTheSceneInWireOrder) {
    // Each card is an i32 gid followed by i16 tid, star, level and degree.
    run(10076, join({i16(2), i32(1), i16(11), i16(2), i16(3), i16(4), i32(2), i16(12), i16(5), i16(6), i16(7)}));
    ASSERT_EQ(feature->oneKeyCards.size(), 2u);
    const Card& second = feature->oneKeyCards[1];
    EXPECT_EQ(second.gid, 2);
    EXPECT_EQ(second.tid, 12);
    EXPECT_EQ(second.star, 5);
    EXPECT_EQ(second.level, 6);
    EXPECT_EQ(second.degree, 7);
}

TEST_F(ArenaDecoders, MidnightRewardStateSetsTheJumpFlagAndTheNextMidnight) {
    struct Row {
        const char* name;
        Bytes body;
        int rank;
        int isGet;
        bool jump;
    };
    // The frame is (count offered, rank, taken). The jump flag turns on only when exactly one
    // reward waits untaken. With a count of two there is no jump.
    const Row rows[] = {
            {"none offered", i16(0), 0, 0, false},
            {"one waiting", join({i16(1), i16(5), i16(0)}), 5, 0, true},
            {"one collected", join({i16(1), i16(5), i16(1)}), 5, 1, false},
            {"two waiting is no jump", join({i16(2), i16(6), i16(0)}), 6, 0, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const int before = msgQueue::getInstance()->zeroTimeReplyCount();
        // The flag starts opposite to the expected value, so each row shows that the decoder
        // writes it.
        store->setTQTJump(!row.jump);
        const int32_t expected = static_cast<int32_t>(std::time(nullptr)) + secondsToMidnight();
        run(10072, row.body);
        const auto z = store->getZeroTimeRankResult();
        EXPECT_EQ(z.rank, row.rank);
        EXPECT_EQ(z.isGet, row.isGet);
        // The reset time is now + secondsToMidnight(). One second of leeway covers a clock tick
        // between the two readings.
        EXPECT_NEAR(z.resetTime, expected, 1);
        EXPECT_EQ(store->getTQTJump(), row.jump);
        // Only the first reply since start-up stays away from the scene.
        EXPECT_EQ(saw("onGetZerotimeRank"), before + 1 != 1);
        EXPECT_EQ(msgQueue::getInstance()->zeroTimeReplyCount(), before + 1);
    }
}

TEST_F(ArenaDecoders, AnotherPlayersLineupIsBuiltWithItsEquipmentAndPower) {
    run(10079, otherLineup(3));
    EXPECT_EQ(facts(), Facts{"event 57"});
    // The i32 after the generals, 123456, becomes the argument of event 57.
    EXPECT_EQ(EventNumbers::seen(), (std::vector<std::pair<int, int>>{{57, 123456}}));
    ASSERT_EQ(store->getTQTPlayerInfoVecCount(), 3u);
    // The list is indexed by position, so index 2 is the third general, with tid 1001 + 2.
    EXPECT_EQ(store->getTQTPlayerInfoVec(2).generalTid, 1003);
    EXPECT_EQ(store->getTQTPlayerInfoVec(2).formationpos, 3);
    EXPECT_EQ(store->getTQTPlayerInfoVec(2).formationLevel, 4);

    velkor::BattleCardInfo& lineup = store->getOtherPlayerBattleCardInfo();
    ASSERT_EQ(lineup.getBattleComposeSize(), 3u);
    const velkor::BATTLE_COMPOSE& second = lineup.getBattleComposeByIndex(1);
    // The general's gid comes from the first value of its power row, 700 + 1, not from the 701 in
    // the lineup row.
    EXPECT_EQ(second.general.gid, 701);  // the first power value
    EXPECT_EQ(second.general.power, 101);
    EXPECT_EQ(second.general.battle_attrs.attack, 102);
    EXPECT_EQ(second.general.battle_attrs.dodge, 109);
    EXPECT_EQ(second.general.pos_index, 1);
    EXPECT_EQ(second.general.pos_formation, 2);
    EXPECT_EQ(second.general.formation.tid, 2001);
    EXPECT_EQ(second.general.weapon.tid, 31);
    // Slot 5's triple is (35, 5, 14), so star 5 and level 14 come from the fifth equipment triple.
    EXPECT_EQ(second.general.bookofwarStarLevel.star, 5);
    EXPECT_EQ(second.general.bookofwarStarLevel.level, 14);
    // Slots with a template id of 1 or more get a card: gid place * 100 + slot.
    std::vector<int> gids;
    for (const auto& equip : second.equips) gids.push_back(equip.gid);
    std::sort(gids.begin(), gids.end());
    // Tids 31, 32 and 35 sit in slots 1, 2 and 5, giving 101, 102 and 105. The slot with -1 and
    // the slots with 0 give no card.
    EXPECT_EQ(gids, (std::vector<int>{101, 102, 105}));
    for (const auto& equip : second.equips) EXPECT_EQ(equip.idx_owner, 701);
}

TEST_F(ArenaDecoders, AnEmptyLineupReadsThePowerRowsAndStillOpensThePlayer) {
    // A general is placed beforehand to show that an empty lineup clears the stored one.
    store->getOtherPlayerBattleCardInfo().addGeneralInBattle(GeneralInBattle{});
    run(10079, otherLineup(0));
    EXPECT_FALSE(saw("box BUG 协议解析问题"));
    EXPECT_EQ(store->getOtherPlayerBattleCardInfo().getBattleComposeSize(), 0u);
    // Index 0 of an empty lineup still answers, with a default general whose gid is 0.
    EXPECT_EQ(store->getOtherPlayerBattleCardInfo().getBattleComposeByIndex(0).general.gid, 0);
    EXPECT_EQ(EventNumbers::seen().size(), 1u);
}

TEST_F(ArenaDecoders, AlbumPagesAddUpUntilTheAlbumIsComplete) {
    // The frame is the album total, 5, then a count and that many pairs. The first page adds three
    // distinct pairs, and the second repeats (1, 1).
    run(10080, join({i16(5), i16(3), i16(1), i16(1), i16(1), i16(2), i16(2), i16(1)}));
    EXPECT_EQ(facts(), Facts{});
    run(10080, join({i16(5), i16(1), i16(1), i16(1)}));  // a pair already held counts once
    EXPECT_EQ(facts(), Facts{});
    // Two new pairs bring the distinct count to 5, which equals the total, so only now does the
    // scene hear about it.
    run(10080, join({i16(5), i16(2), i16(3), i16(1), i16(4), i16(1)}));
    EXPECT_EQ(facts(), Facts{"onGetIllustrated"});
    EXPECT_EQ(store->getIllustratedCount(), 5);
}

// Each named fact must be missing after every cut. The checks after each call show that no totals,
// request, jump flag or event changed.
TEST_F(ArenaDecoders, ShortFramesReportOnceAndStopBeforeTheScene) {
    expectEveryCutFails(10069, join({i16(1), arenaRow(1, "a", 1)}), "");
    EXPECT_EQ(lastRequest(), 0);
    expectEveryCutFails(10070, join({i16(1), arenaRow(1, "a", 1)}), "onGetRankNearPlayerInfo");
    expectEveryCutFails(10071, challenge(3, 5, 800), "goToFight");
    EXPECT_EQ(store->getPlayerInfo().silver, 0);
    expectEveryCutFails(10172, challenge(3, 5, 800), "goToFight");
    expectEveryCutFails(10072, join({i16(1), i16(5), i16(0)}), "onGetZerotimeRank");
    EXPECT_FALSE(store->getTQTJump());
    expectEveryCutFails(10073, join({i32(7), i32(8)}), "onGetRankReward");
    expectEveryCutFails(10075, i32(0), "notice 恭喜，您的账号跟 您的QQ账号绑定成功！");
    expectEveryCutFails(10076, join({i16(1), i32(1), i16(11), i16(2), i16(3), i16(4)}), "onGetOneKeyCardInfo 1");
    expectEveryCutFails(10158, join({i16(1), i16(1), goods(7, 0)}), "showGetGiftDlgWithResult 1");
    EXPECT_EQ(lastRequest(), 0);
    expectEveryCutFails(10079, otherLineup(2), "");
    EXPECT_TRUE(EventNumbers::seen().empty());
    expectEveryCutFails(10080, join({i16(1), i16(1), i16(1), i16(1)}), "onGetIllustrated");
}

}  // namespace
}  // namespace decoders_test
