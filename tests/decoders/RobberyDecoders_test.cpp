/*
 * Runs the plunder, material combine, counter-attack, message reward and recharge reply decoders
 * on built frames. It checks what each writes to the store and which scene call it leaves. It also
 * checks how negatives are clamped to 0, how values are narrowed to 16 bits, and how converted
 * names are cut to their fields. The table test shows a scene id and runs a prepare step per case.
 * The remaining tests cover script-driven image and VIP lookups, oversize names and truncated
 * frames.
 */
#include <cstring>

#include "decoders/FeatureDecodersFixture.h"

namespace decoders_test {
namespace {

using Facts = std::vector<std::string>;

// One material player in wire order: idx, nickname, i16 glevel, tid and star, then i32 combat. The
// table reads back glevel 20, star 4 and combat 9000.
Bytes materialPlayer(int idx, const std::string& nick, int tid) {
    return join({i32(idx), str(nick), i16(20), i16(tid), i16(4), i32(9000)});
}
// A plunder result: silver, pvpstamina, pvpdeltatime 300, materialTid 55, two i16 fields no test
// reads, and completeQuality 3. It ends with the reward silver, exp and prestige values the
// decoder turns into gains.
Bytes robbery(int silver, int pvpstamina, int rewardSilver, int exp, int prestige) {
    return join({i32(silver), i32(pvpstamina), i32(300), i16(55), i16(2), i16(1), i16(3), i32(rewardSilver), i32(exp),
                 i32(prestige)});
}
// A counter-attack: player silver 900, completeQuality 2, reward silver 150, power 7777, then the
// enemy name.
Bytes fightBack() { return join({i32(900), i16(2), i32(150), i32(7777), str("\xC4\xE3")}); }
// Six i32 values: the third is stamina and the fifth is pvpstamina, fixed at 70000. The other four
// (1, 2, 4, 6) sum to 13, which shows they reached gold, silver, deltatime and pvpdeltatime in
// some order.
Bytes execReward(int stamina) { return join({i32(1), i32(2), i32(stamina), i32(4), i32(70000), i32(6)}); }

struct Case {
    const char* name;
    int command;
    Bytes body;
    int16_t sceneId;
    std::function<void(GameInfo&)> prepare;
    Facts facts;
    std::function<void(GameInfo&)> check;
};

class RobberyDecoders : public FeatureDecoderTest {};

TEST_F(RobberyDecoders, PlunderMessageAndRechargeFramesWriteTheStoreAndTellTheScene) {
    const Case cases[] = {
            {"plunder overview in the plunder scene, bag switch off: a negative wait is 0", 10059,
             join({i32(-5), i16(3), i16(4)}), 2200, [](GameInfo& s) { s.setBagContentSwitch(false); },
             {"onRefreshResource"},
             [](GameInfo& s) {
                 // A wait of -5 seconds is stored as 0.
                 EXPECT_EQ(s.getMaterialShowInfo().freeWarTime, 0);
                 EXPECT_EQ(s.getMaterialShowInfo().lootedTimesToday, 3);
                 EXPECT_EQ(s.getMaterialShowInfo().APMaterialNum, 4);
             }},
            {"plunder overview elsewhere opens the bag page before the content", 10059, join({i32(60), i16(0), i16(0)}),
             400, [](GameInfo& s) { s.setBagContent(1); }, {"showBagPage 0"},
             [](GameInfo& s) { EXPECT_EQ(s.getMaterialShowInfo().freeWarTime, 60); }},
            {"combine result", 10060, join({i16(1001), i16(5), i16(2)}), 400, nullptr, {"onGetCombineMaterial"},
             [](GameInfo& s) {
                 EXPECT_EQ(s.getCombineResult().cardtid, 1001);
                 EXPECT_EQ(s.getCombineResult().cardkind, 2);
             }},
            {"material players replace the list; the plunder history opens their scene", 10061,
             join({i16(2), materialPlayer(1, "\xC4\xE3", 1001), materialPlayer(2, "b", 1002)}), 400,
             [](GameInfo& s) {
                 // A stale entry is added first, and only the two new rows remain afterwards, so
                 // the reply replaces the list. Scene 2400 on the stack brings the
                 // onGetMaterialPlayerInfo call, while scene 400 in the next case brings none.
                 s.addMaterialPlayerInfo({});
                 s.pushSceneID(2400);
             },
             {"onGetMaterialPlayerInfo 1"},
             [](GameInfo& s) {
                 auto& v = s.getMaterialPlayerInfoVec();
                 ASSERT_EQ(v.size(), 2u);
                 EXPECT_STREQ(v[0].nick, "\xE4\xBD\xA0");
                 EXPECT_EQ(v[1].idx, 2);
                 EXPECT_EQ(v[1].glevel, 20);
                 EXPECT_EQ(v[1].cardtid, 1002);
                 EXPECT_EQ(v[1].cardstar, 4);
                 EXPECT_EQ(v[1].combat, 9000);
             }},
            {"no material players, history elsewhere", 10061, i16(0), 400, [](GameInfo& s) { s.pushSceneID(400); },
             {}, [](GameInfo& s) { EXPECT_TRUE(s.getMaterialPlayerInfoVec().empty()); }},
            {"plunder result: gains against the stored values, a negative reward is 0", 10164,
             robbery(500, 70000, -1, 150, 40), 400,
             [](GameInfo& s) {
                 // Stored exp 150 and prestige 10, against the reply's 150 and 40, give gains of 0
                 // and 30.
                 s.getPlayerInfo().exp = 150;
                 s.getPlayerInfo().prestige = 10;
             },
             {"goToFight"},
             [](GameInfo& s) {
                 const auto r = s.getRobberyReusult();
                 EXPECT_EQ(r.exp, 0);
                 EXPECT_EQ(r.prestige, 30);
                 // A reward silver of -1 is stored as 0.
                 EXPECT_EQ(r.rewardSilver, 0);
                 EXPECT_EQ(r.pvpstamina, 70000);
                 EXPECT_EQ(r.materialTid, 55);
                 EXPECT_EQ(r.completeQuality, 3);
                 const playerBaseInfo& p = s.getPlayerInfo();
                 // The result keeps pvpstamina 70000 whole, but the player field is 16 bits and
                 // keeps only the low half: 70000 - 65536 = 4464.
                 EXPECT_EQ(p.pvpstamina, static_cast<int16_t>(70000));
                 EXPECT_EQ(p.silver, 500);
                 EXPECT_EQ(p.prestige, 40);
                 EXPECT_EQ(p.pvpdeltatime, 300);
             }},
            {"counter-attack keeps the result code and empties the goods", 10063, fightBack(), 400,
             [](GameInfo& s) {
                 // A stored result with code 1, exp 99 and two lost goods. The counter-attack
                 // keeps the code but clears exp and lost.
                 BATTLE_RESULT old;
                 old.result = 1;
                 old.exp = 99;
                 old.lost.resize(2);
                 s.setBattleRet(old);
                 s.saveBattleOnlyRet(1);
             },
             {"goToFight"},
             [](GameInfo& s) {
                 const BATTLE_RESULT& r = s.getBattleRet();
                 EXPECT_EQ(r.result, 1);
                 EXPECT_EQ(r.exp, 0);
                 EXPECT_EQ(r.silver, 150);
                 EXPECT_EQ(r.completeQuality, 2);
                 EXPECT_TRUE(r.lost.empty());
                 EXPECT_STREQ(s.getBattleResultArmyInfo().name, "\xE4\xBD\xA0");
                 EXPECT_EQ(s.getBattleResultArmyInfo().power, 7777);
                 EXPECT_EQ(s.getPlayerInfo().silver, 900);
             }},
            {"message reward", 10067, i32(321), 400, nullptr, {"onGetMsgReward"},
             [](GameInfo& s) { EXPECT_EQ(s.getPlayerInfo().silver, 321); }},
            {"message removed", 10068, {}, 400, nullptr, {"onDeleteMessage"}, nullptr},
            {"message reward with staminas above 16 bits keeps their low halves", 10074, execReward(70000), 400,
             nullptr, {"onGetMsgReward"},
             [](GameInfo& s) {
                 const playerBaseInfo& p = s.getPlayerInfo();
                 EXPECT_EQ(p.stamina, static_cast<int16_t>(70000));
                 EXPECT_EQ(p.pvpstamina, static_cast<int16_t>(70000));
                 EXPECT_EQ(p.gold + p.silver + p.deltatime + p.pvpdeltatime, 13);
             }},
            {"gold refresh", 10064, join({i32(40), i32(500), i16(1)}), 400, nullptr, {"onReLoadPlayerinfo"},
             [](GameInfo& s) {
                 EXPECT_EQ(s.getPlayerInfo().gold, 40);
                 EXPECT_EQ(s.getPlayerInfo().goldTotal, 500);
                 EXPECT_EQ(s.getPlayerInfo().rechargeflag, 1);
             }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        // The scene id is applied before prepare, so prepare can push further scenes on top of it.
        onScene(c.sceneId);
        if (c.prepare) c.prepare(*store);
        run(c.command, c.body);
        EXPECT_EQ(facts(), c.facts);
        if (c.check) c.check(*store);
    }
}

TEST_F(RobberyDecoders, MaterialPlayersTakeTheirGeneralsSmallImage) {
    // The image name comes from the started scripts, which turn tid 1005 into its small image
    // name.
    startScripts();
    run(10061, join({i16(1), materialPlayer(1, "a", 1005)}));
    ASSERT_EQ(store->getMaterialPlayerInfoVec().size(), 1u);
    EXPECT_STREQ(store->getMaterialPlayerInfoVec()[0].image, "small_1005.png");
}

TEST_F(RobberyDecoders, RechargeStoresANewVipLevelOnly) {
    startScripts();
    store->getPlayerInfo().vip = 5;
    run(10064, join({i32(40), i32(500), i16(1)}));
    EXPECT_EQ(store->getPlayerInfo().vip, 5);
    // Only goldTotal changes between the two frames: 500 leaves the preset VIP 5, while 720 gives
    // 7.
    run(10064, join({i32(40), i32(720), i16(1)}));
    EXPECT_EQ(store->getPlayerInfo().vip, 7);
}

TEST_F(RobberyDecoders, AnOversizeNicknameEndsTheListQuietly) {
    // The second nickname is 129 bytes. The decoder stops at that row without a scene call,
    // keeping row 1 and never reaching row 3.
    run(10061, join({i16(3), materialPlayer(1, "a", 1), materialPlayer(2, std::string(129, 'x'), 2),
                     materialPlayer(3, "c", 3)}));
    EXPECT_EQ(facts(), Facts{});
    ASSERT_EQ(store->getMaterialPlayerInfoVec().size(), 1u);
    EXPECT_EQ(store->getMaterialPlayerInfoVec()[0].idx, 1);
}

TEST_F(RobberyDecoders, ConvertedNamesAreCutToTheirFields) {
    // 128 GBK bytes of two-byte characters become 192 UTF-8 bytes.
    std::string gbk;
    for (int i = 0; i < 64; ++i) gbk += "\xC4\xE3";
    run(10061, join({i16(1), materialPlayer(1, gbk, 1)}));
    const char* nick = store->getMaterialPlayerInfoVec().at(0).nick;
    EXPECT_EQ(std::strlen(nick), 126u);  // 42 whole characters and the terminator
    // A 256-byte GBK name in the counter-attack is cut to the same 126 bytes.
    run(10063, join({i32(900), i16(2), i32(150), i32(7777), str(gbk + gbk)}));
    EXPECT_EQ(std::strlen(store->getBattleResultArmyInfo().name), 126u);
}

TEST_F(RobberyDecoders, ShortFramesReportOnceAndChangeNothingFurther) {
    expectEveryCutFails(10059, join({i32(60), i16(1), i16(2)}), "showBagPage 6");
    // After each run of cuts, the store check shows that a cut frame wrote none of its values.
    EXPECT_EQ(store->getMaterialShowInfo().lootedTimesToday, 0);
    expectEveryCutFails(10060, join({i16(1001), i16(5), i16(2)}), "onGetCombineMaterial");
    expectEveryCutFails(10164, robbery(500, 7, 1, 150, 40), "goToFight");
    EXPECT_EQ(store->getPlayerInfo().silver, 0);
    expectEveryCutFails(10063, fightBack(), "goToFight");
    EXPECT_EQ(store->getBattleResultArmyInfo().power, 0);
    expectEveryCutFails(10067, i32(321), "onGetMsgReward");
    expectEveryCutFails(10074, execReward(3), "onGetMsgReward");
    EXPECT_EQ(store->getPlayerInfo().gold, 0);
    expectEveryCutFails(10064, join({i32(40), i32(500), i16(1)}), "onReLoadPlayerinfo");
    EXPECT_EQ(store->getPlayerInfo().goldTotal, 0);
}

TEST_F(RobberyDecoders, AShortMaterialPlayerListKeepsItsFirstRows) {
    const Bytes body = join({i16(2), materialPlayer(1, "a", 1), materialPlayer(2, "b", 2)});
    // A 1-byte cut can't hold the i16 count. A cut one byte short leaves the first row whole and
    // the second broken.
    for (size_t cut : {size_t{1}, body.size() - 1}) {
        SCOPED_TRACE(cut);
        store->pushSceneID(2200);
        run(10061, Bytes(body.begin(), body.begin() + static_cast<long>(cut)));
        // Each cut must show the parse-error box once, with no onGetMaterialPlayerInfo call.
        EXPECT_EQ(std::count(facts().begin(), facts().end(), "box BUG 协议解析问题"), 1);
        EXPECT_FALSE(saw("onGetMaterialPlayerInfo 1"));
    }
    // Rows read before the cut are kept, so the longer cut leaves row 1 in the list.
    EXPECT_EQ(store->getMaterialPlayerInfoVec().size(), 1u);
}

}  // namespace
}  // namespace decoders_test
