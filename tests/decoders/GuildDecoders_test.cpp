/*
 * Exercises the guild decoders: own status, founding, the paged guild list and search,
 * applications, members, edits, donations and the guild shop. Frame builders follow each reply's
 * layout. Helpers put the player into a guild, check that membership was cleared, and read or
 * write the GongHuiTempInfo values that earlier requests leave for the replies: pending position,
 * edit kind, follow-up scene and shop scroll. Replies often chain: a status with ret 0 asks for
 * list page 1, leaving asks for the list and then the members, and members ask for the friend list
 * with follow-up scene 4500. The last tests cut each frame short and feed an over-long GBK name.
 */
#include <cstring>

#include "decoders/FeatureFixture.h"

namespace decoders_test {
namespace {

using Facts = std::vector<std::string>;

// Player idx shared by inGuild and the second member row, so the members reply finds the player's
// own row.
constexpr int kSelf = 77;

// With ret 0 the body is ret alone, meaning no guild. Otherwise come a name, ten i32 values 1 to
// 10 (the first is checked as daTingLevel, the tenth as GongXian), position, guild id and notice.
// The merit value 55 is appended only when withExploit is true, since the older reply 10206 omits
// it.
Bytes status(int ret, const std::string& name = "Lions", bool withExploit = true) {
    if (ret == 0) return i16(0);
    Bytes b = join({i16(ret), str(name)});
    for (int v = 1; v <= 10; ++v) b = join({b, i32(v)});
    b = join({b, i32(3) /* position */, i32(900) /* guild id */, str("notice")});
    return withExploit ? join({b, i32(55)}) : b;
}
Bytes guildRow(int id) {
    return join({i32(id), i32(2), i32(15), str("g"), str("we win"), str("boss"), i32(4), i32(30), i32(5000)});
}
// Builds rows rows, with ids from 100. A 20-row page keeps paging on, and a one-row page ends it.
Bytes guildPage(int rows) {
    Bytes b = i16(rows);
    for (int i = 0; i < rows; ++i) b = join({b, guildRow(100 + i)});
    return b;
}
Bytes memberRow(int idx, int position) {
    // Position is the sixth field and the member idx the last.
    return join({str("m"), i32(1), i32(40), i32(800), i32(12), i32(position), i32(1000), i32(2000), i32(301), i32(idx)});
}
Bytes members() { return join({i16(2), memberRow(12, 2), memberRow(kSelf, 4)}); }
Bytes applications() {
    return join({i16(2), i32(5), str("a"), i32(1), i32(20), i32(300), i32(201), i32(6), str("b"), i32(2), i32(21),
                 i32(301), i32(202)});
}
Bytes ranking() { return join({i16(1), i32(1), str("top"), i32(9), i32(800), i32(30), i32(99999), i32(41)}); }
// ret 0, then building level 1500, GongXian 70, exploit 33, silver 4000 and gold 120, as the
// donation case checks them.
Bytes donation() { return join({i32(0), i32(1500), i32(70), i32(33), i32(4000), i32(120)}); }
Bytes donors() { return join({i16(2), str("d1"), i32(100), str("d2"), i32(50)}); }
Bytes shopRow(int pos, int tid, bool withGold, int gold) {
    // pos, tid, isbuy 1, an unchecked 2 and timestotal 3. The trailing gold is present only when
    // the status flag is 2.
    Bytes b = join({i16(pos), i16(tid), i16(1), i16(2), i32(3)});
    return withGold ? join({b, i32(gold)}) : b;
}
Bytes shopStatus(int flag) {
    const bool g = flag == 2;
    // Two rows, then trailing values ending in nextgold 20.
    return join({i16(flag), i16(2), shopRow(1, 11, g, 500), shopRow(2, 12, g, 480), i32(60), i16(0), i32(20)});
}
Bytes shopGoods(int ret, int tid) {
    // ret, then silver, gold, prestige, warsoul, qisoul, the goods tid and exploit, in that order.
    return join({i16(ret), i32(10), i32(20), i32(30), i32(40), i32(50), i16(tid), i32(60)});
}

// Puts the player in guild 900, named Lions, at position 2. This is the state the clearing cases
// must undo.
void inGuild(GameInfo& s) {
    playerBaseInfo& p = s.getPlayerInfo();
    p.idx = kSelf;
    p.gongHuiId = 900;
    p.gongHuiPositionID = 2;
    std::strcpy(p.gongHuiNick, "Lions");
}
void notInGuild(const GameInfo& s) {
    // Reads through const_cast only because getPlayerInfo is called on a non-const GameInfo.
    const playerBaseInfo& p = const_cast<GameInfo&>(s).getPlayerInfo();
    EXPECT_EQ(p.gongHuiId, 0);
    EXPECT_EQ(p.gongHuiPositionID, 0);
    EXPECT_EQ(p.gongHuiNick[0], '\0');
}
void setTemp(GameInfo& s, GongHuiTempInfo::Value place, int value) {
    s.getGongHuiTempInfo().values[place] = value;
}
int temp(GameInfo& s, GongHuiTempInfo::Value place) { return s.getGongHuiTempInfo().values[place]; }
// Lists one exchange offer: price 30 in kind priceKind, buying countPerExchange 2 of goods kind 7.
// The success notice is built from these numbers.
void shopEntry(GameInfo& s, int tid, int priceKind) {
    COVERT_STORE_INFO goods;
    goods.tid = tid;
    goods.priceKind = priceKind;
    goods.price = 30;
    goods.goodsKind = 7;  // silver: a goods kind named without the scripts
    goods.countPerExchange = 2;
    s.addCovertStoreInfo(goods);
}

class GuildDecoders : public FeatureTest {};

TEST_F(GuildDecoders, OwnGuildFoundingAndListsDriveTheGuildScenes) {
    runCases({
            {"no guild: the player's guild is cleared and the list's first page asked", 10248, status(0),
             [](GameInfo& s, FeatureTest&) { inGuild(s); }, {}, 10201,
             [](GameInfo& s) {
                 // ret 0 clears the player's guild id, position and nickname, and asks for list
                 // page 1.
                 notInGuild(s);
                 EXPECT_EQ(s.getGongHuiListPage(), 1);
             }},
            {"own guild: status stored, id and position set, merit taken; no hall rules give no member limit",
             10248, status(1), [](GameInfo& s, FeatureTest&) { inGuild(s); }, {"goToConsortiaMainScene 1"}, 0,
             [](GameInfo& s) {
                 const GongHuiStatusInfo& st = s.getGongHuiStatusInfo();
                 EXPECT_STREQ(st.gongHuiNick, "Lions");
                 EXPECT_STREQ(st.gongHuiGongGao, "notice");
                 EXPECT_EQ(st.daTingLevel, 1);
                 EXPECT_EQ(st.GongXian, 10);
                 EXPECT_EQ(st.positionID, 3);
                 EXPECT_EQ(s.getPlayerInfo().gongHuiId, 900);
                 EXPECT_EQ(s.getPlayerInfo().gongHuiPositionID, 3);
                 EXPECT_EQ(s.getPlayerInfo().exploit, 55);
                 // No hall rules are loaded here, so the member limit stays 0.
                 EXPECT_EQ(s.getGongHuiMaxMemberNum(), 0);
             }},
            {"the older status reply carries no merit", 10206, status(1, "Lions", false),
             [](GameInfo& s, FeatureTest&) { s.getPlayerInfo().exploit = 8; }, {"goToConsortiaMainScene 1"}, 0,
             [](GameInfo& s) { EXPECT_EQ(s.getPlayerInfo().exploit, 8); }},
            {"founding keeps the asked name, even with a refusing ret", 10200, join({i32(7), i32(901), i32(250)}),
             [](GameInfo& s, FeatureTest&) { std::strcpy(s.getGongHuiTempInfo().name, "Tigers"); }, {}, 10248,
             [](GameInfo& s) {
                 // The name comes from the temp info left by the founding request, not from the
                 // frame. Position becomes 1, and gold 250 is kept even with ret 7.
                 EXPECT_STREQ(s.getPlayerInfo().gongHuiNick, "Tigers");
                 EXPECT_EQ(s.getPlayerInfo().gongHuiId, 901);
                 EXPECT_EQ(s.getPlayerInfo().gongHuiPositionID, 1);
                 EXPECT_EQ(s.getPlayerInfo().gold, 250);
             }},
            {"page 1 replaces the list; a short page ends the paging", 10201, guildPage(1),
             [](GameInfo& s, FeatureTest&) {
                 s.addGongHuiLieBiaoInfo({});
                 s.setGongHuiListPage(1);
             },
             {"goToJunTuanScene 1"}, 0,
             [](GameInfo& s) {
                 ASSERT_EQ(s.getGongHuiLieBiaoInfo().size(), 1u);
                 const GongHuiLieBiaoInfo& g = s.getGongHuiLieBiaoInfoByIndex(0);
                 EXPECT_EQ(g.id, 100);
                 EXPECT_STREQ(g.declaration, "we win");
                 EXPECT_STREQ(g.leaderNick, "boss");
                 EXPECT_EQ(g.combat, 5000);
                 // One row on page 1 replaces the seeded entry and clears the paging flag.
                 EXPECT_FALSE(s.getGongHuiListFlag());
             }},
            {"a later full page extends the list and keeps paging", 10201, guildPage(20),
             [](GameInfo& s, FeatureTest&) {
                 s.addGongHuiLieBiaoInfo({});
                 s.setGongHuiListPage(3);
             },
             {"goToJunTuanScene 1"}, 0,
             [](GameInfo& s) {
                 // Page 3 appends 20 rows to the one seeded, giving 21, and paging stays on.
                 EXPECT_EQ(s.getGongHuiLieBiaoInfo().size(), 21u);
                 EXPECT_TRUE(s.getGongHuiListFlag());
             }},
            {"search: an empty answer still opens the list; page and paging untouched", 10202, guildPage(0),
             [](GameInfo& s, FeatureTest&) {
                 s.addGongHuiLieBiaoInfo({});
                 s.setGongHuiListPage(3);
             },
             {"goToJunTuanScene 1"}, 0,
             [](GameInfo& s) {
                 EXPECT_TRUE(s.getGongHuiLieBiaoInfo().empty());
                 // Search replaces the list, here with nothing, but leaves page 3 and the paging
                 // flag as they were.
                 EXPECT_EQ(s.getGongHuiListPage(), 3);
                 EXPECT_TRUE(s.getGongHuiListFlag());
             }},
            {"an application answered asks for the applications", 10197, i32(0), nullptr, {}, 10198, nullptr},
            {"applications open the member scene", 10198, applications(), nullptr, {"goToConsortiaMemberScene 1"}, 0,
             [](GameInfo& s) {
                 ASSERT_EQ(s.getGongHuiApplicationInfo().size(), 2u);
                 EXPECT_EQ(s.getGongHuiApplicationInfoByIndex(1).idx, 6);
                 EXPECT_EQ(s.getGongHuiApplicationInfoByIndex(1).tid, 202);
             }},
            {"the ranking is stored for its dialog", 10204, ranking(), nullptr, {}, 0,
             [](GameInfo& s) {
                 ASSERT_EQ(s.getGongHuiRanksInfo().size(), 1u);
                 EXPECT_STREQ(s.getGongHuiRanksInfoByIndex(0).name, "top");
                 EXPECT_EQ(s.getGongHuiRanksInfoByIndex(0).id, 41);
             }},
            {"a player application accepted", 10210, i32(0), nullptr, {"notice 申请成功"}, 0, nullptr},
            {"a player application refused shows nothing", 10210, i32(3), nullptr, {}, 0, nullptr},
    });
}

TEST_F(GuildDecoders, MembersAppointmentsEditsAndDonationsChainTheirRequests) {
    runCases({
            {"leaving: the guild is cleared, the list and the members are asked", 10199, i32(0),
             [](GameInfo& s, FeatureTest&) {
                 inGuild(s);
                 // A pending position of -1 marks a leave rather than an appointment. The guild is
                 // cleared, list page 1 is asked, then the members, so the last request is 10203.
                 setTemp(s, GongHuiTempInfo::kPendingPosition, -1);
             },
             {}, 10203,
             [](GameInfo& s) {
                 notInGuild(s);
                 EXPECT_EQ(s.getGongHuiListPage(), 1);  // the list request went out first
             }},
            {"an appointment asks for the members only", 10199, i32(0),
             [](GameInfo& s, FeatureTest&) {
                 inGuild(s);
                 // A real position (3) keeps the guild and asks only for members, so the list page
                 // stays 0.
                 setTemp(s, GongHuiTempInfo::kPendingPosition, 3);
             },
             {}, 10203,
             [](GameInfo& s) {
                 EXPECT_EQ(s.getPlayerInfo().gongHuiId, 900);
                 EXPECT_EQ(s.getGongHuiListPage(), 0);
             }},
            {"members: the own row gives the position, then the friend list is wanted for the member scene", 10203,
             members(), [](GameInfo& s, FeatureTest&) { inGuild(s); }, {}, 10094,
             [](GameInfo& s) {
                 EXPECT_EQ(s.getGongHuiMemebersInfo().size(), 2u);
                 EXPECT_EQ(s.getPlayerInfo().gongHuiPositionID, 4);
                 // 4500 is the follow-up marker the friend-list decoder consumes to open the
                 // member scene.
                 EXPECT_EQ(temp(s, GongHuiTempInfo::kFollowUpScene), 4500);
             }},
            {"notice changed", 10205, i32(0), [](GameInfo& s, FeatureTest&) { setTemp(s, GongHuiTempInfo::kEditKind, 6); },
             {"notice 主公，您修改公告成功！"}, 10248, nullptr},
            {"declaration changed", 10205, i32(0),
             [](GameInfo& s, FeatureTest&) { setTemp(s, GongHuiTempInfo::kEditKind, 7); },
             {"notice 主公，您修改宣言成功！", "showLegionManageDlg"}, 0, nullptr},
            {"guild disbanded", 10205, i32(0),
             [](GameInfo& s, FeatureTest&) {
                 inGuild(s);
                 // Edit kind 1 is disbanding: the guild is cleared and the list asked. Kind 6 asks
                 // for status 10248, kind 7 reopens the manage dialog, and kind 4 triggers
                 // nothing.
                 setTemp(s, GongHuiTempInfo::kEditKind, 1);
             },
             {}, 10201, [](GameInfo& s) { notInGuild(s); }},
            {"another edit kind does nothing more", 10205, i32(0),
             [](GameInfo& s, FeatureTest&) {
                 inGuild(s);
                 setTemp(s, GongHuiTempInfo::kEditKind, 4);
             },
             {}, 0, [](GameInfo& s) { EXPECT_EQ(s.getPlayerInfo().gongHuiId, 900); }},
            {"a building raised asks for the guild again", 10207, i32(0), nullptr, {}, 10248, nullptr},
            {"a donation updates the player and two status fields, then asks for the donors", 10208, donation(),
             [](GameInfo& s, FeatureTest&) {
                 GongHuiStatusInfo st;
                 // daTingLevel 4 must survive, because the donation writes only GongXian and
                 // buildLevel into the status.
                 st.daTingLevel = 4;
                 s.setGongHuiStatusInfo(st);
             },
             {}, 10209,
             [](GameInfo& s) {
                 const playerBaseInfo& p = s.getPlayerInfo();
                 EXPECT_EQ(p.exploit, 33);
                 EXPECT_EQ(p.silver, 4000);
                 EXPECT_EQ(p.gold, 120);
                 EXPECT_EQ(s.getGongHuiStatusInfo().GongXian, 70);
                 EXPECT_EQ(s.getGongHuiStatusInfo().buildLevel, 1500);
                 EXPECT_EQ(s.getGongHuiStatusInfo().daTingLevel, 4);
             }},
            {"donors open the hall", 10209, donors(), nullptr, {"goToConsortiaDaTingScene 1"}, 0,
             [](GameInfo& s) {
                 ASSERT_EQ(s.getGongHuiWuZiInfo().size(), 2u);
                 EXPECT_STREQ(s.getGongHuiWuZiInfoByIndex(1).nick, "d2");
                 EXPECT_EQ(s.getGongHuiWuZiInfoByIndex(1).supplies, 50);
             }},
    });
}

TEST_F(GuildDecoders, ShopListsOffersAndNamesWhatAnExchangeCost) {
    runCases({
            {"flag 2: every row carries the gold; the shop opens at the top", 10215, shopStatus(2),
             [](GameInfo& s, FeatureTest&) {
                 shopEntry(s, 99, 1);
                 setTemp(s, GongHuiTempInfo::kShopScroll, 300);
             },
             {"goToConsortiaShopScene 1"}, 0,
             [](GameInfo& s) {
                 // The seeded offer 99 is replaced. With flag 2, the player's gold ends as the
                 // last row's 480, and nextgold is read from the final i32, 20.
                 ASSERT_EQ(s.getCovertStoreInfoCount(), 2u);
                 EXPECT_EQ(s.getCovertStoreInfoByIndex(1).tid, 12);
                 EXPECT_EQ(s.getCovertStoreInfoByIndex(1).isbuy, 1);
                 EXPECT_EQ(s.getCovertStoreInfoByIndex(1).timestotal, 3);
                 EXPECT_EQ(s.getPlayerInfo().gold, 480);
                 EXPECT_EQ(s.getCovertStoreAllInfo().nextgold, 20);
                 EXPECT_EQ(temp(s, GongHuiTempInfo::kShopScroll), 0);
             }},
            {"flag 0: the rows are four bytes shorter and leave the gold", 10215, shopStatus(0),
             [](GameInfo& s, FeatureTest&) { s.getPlayerInfo().gold = 7; }, {"goToConsortiaShopScene 1"}, 0,
             [](GameInfo& s) {
                 EXPECT_EQ(s.getCovertStoreInfoCount(), 2u);
                 EXPECT_EQ(s.getPlayerInfo().gold, 7);
             }},
            {"a refused exchange changes nothing", 10216, shopGoods(1, 11),
             [](GameInfo& s, FeatureTest&) { shopEntry(s, 11, 6); }, {"notice 兑换失败！"}, 0,
             [](GameInfo& s) {
                 // ret 1 shows the failure notice and skips both the currency update and the isbuy
                 // mark.
                 EXPECT_EQ(s.getPlayerInfo().gold, 0);
                 EXPECT_EQ(s.getCovertStoreInfoByIndex(0).isbuy, 0);
             }},
            {"an exchange of goods the shop does not list only updates the currencies", 10216, shopGoods(0, 55),
             [](GameInfo& s, FeatureTest&) { shopEntry(s, 11, 6); }, {}, 0,
             [](GameInfo& s) {
                 // tid 55 matches no offer, so the six currencies are written, but no notice or
                 // shop scene follows.
                 const playerBaseInfo& p = s.getPlayerInfo();
                 EXPECT_EQ(p.silver, 10);
                 EXPECT_EQ(p.gold, 20);
                 EXPECT_EQ(p.prestige, 30);
                 EXPECT_EQ(p.warsoul, 40);
                 EXPECT_EQ(p.qisoul, 50);
                 EXPECT_EQ(p.exploit, 60);
             }},
            {"goods priced in merit", 10216, shopGoods(0, 11), [](GameInfo& s, FeatureTest&) { shopEntry(s, 11, 6); },
             {"notice 您使用30功勋成功兑换2个银两", "goToConsortiaShopScene 1"}, 0,
             [](GameInfo& s) { EXPECT_EQ(s.getCovertStoreInfoByIndex(0).isbuy, 1); }},
            {"a price kind without a currency name", 10216, shopGoods(0, 11),
             [](GameInfo& s, FeatureTest&) { shopEntry(s, 11, 7); },
             {"notice 您使用30成功兑换2个银两", "goToConsortiaShopScene 1"}, 0, nullptr},
    });
}

TEST_F(GuildDecoders, ShortFramesStopWhereTheyEnd) {
    const auto guild = [this] { inGuild(*store); };
    // inGuild runs before each cut. A cut status must leave position 2 as set and must not store
    // daTingLevel.
    expectEveryCutFails(10248, status(1), "goToConsortiaMainScene 1", false, guild);
    EXPECT_EQ(store->getPlayerInfo().gongHuiPositionID, 2);
    EXPECT_EQ(store->getGongHuiStatusInfo().daTingLevel, 0);
    // A cut founding frame must not store the new guild id 901.
    expectEveryCutFails(10200, join({i32(7), i32(901), i32(250)}), "", false, guild);
    EXPECT_EQ(store->getPlayerInfo().gongHuiId, 900);
    expectEveryCutFails(10201, guildPage(2), "goToJunTuanScene 1");
    expectEveryCutFails(10202, guildPage(2), "goToJunTuanScene 1");
    expectEveryCutFails(10198, applications(), "goToConsortiaMemberScene 1");
    expectEveryCutFails(10203, members(), "", false, guild);
    EXPECT_EQ(lastRequest(), 0);
    expectEveryCutFails(10204, ranking(), "");
    EXPECT_TRUE(store->getGongHuiRanksInfo().empty());
    expectEveryCutFails(10208, donation(), "");
    EXPECT_EQ(store->getPlayerInfo().silver, 0);
    expectEveryCutFails(10209, donors(), "goToConsortiaDaTingScene 1");
    expectEveryCutFails(10215, shopStatus(2), "goToConsortiaShopScene 1");
    // The offer is seeded before each cut. A cut exchange must leave gold 0 and isbuy 0.
    expectEveryCutFails(10216, shopGoods(0, 11), "", false, [this] { shopEntry(*store, 11, 6); });
    EXPECT_EQ(store->getPlayerInfo().gold, 0);
    EXPECT_EQ(store->getCovertStoreInfoByIndex(0).isbuy, 0);
    // Frames carrying only ret: no cut of them may send the follow-up request that their full form
    // sends.
    for (int command : {10197, 10199, 10205, 10207, 10210}) expectEveryCutFails(command, i32(0), "");
    EXPECT_EQ(lastRequest(), 0);
}

TEST_F(GuildDecoders, LongNamesAreCutOnACharacterBoundary) {
    std::string name;
    for (int i = 0; i < 128; ++i) name += "\xC4\xE3";  // 256 GBK bytes, 384 in UTF-8
    // The stored nickname keeps at most 255 bytes. 255 / 3 = 85 whole three-byte characters, so
    // the 86th is dropped whole rather than split.
    run(10248, status(1, name));
    const char* stored = store->getGongHuiStatusInfo().gongHuiNick;
    EXPECT_EQ(std::strlen(stored), 255u);  // 85 whole three-byte characters
    // The last kept character starts at byte 252, which is 84 × 3.
    EXPECT_EQ(std::strncmp(stored + 252, "\xE4\xBD\xA0", 3), 0);
}

}  // namespace
}  // namespace decoders_test
