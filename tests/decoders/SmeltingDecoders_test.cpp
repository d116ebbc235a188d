/*
 * Checks the replies to smelting (10155), rebirth (10178), a head icon change (10191) and a name
 * change (10192). Smelting and rebirth overwrite the five currency totals and list their goods in
 * the result view. The two change replies only apply what GameInfo already holds as a prepared
 * choice, and only when ret is 0. The short-frame test checks that no cut body yields a result or
 * a confirmation.
 */
#include <cstring>

#include "decoders/ReplyFixture.h"

namespace decoders_test {
namespace {

Bytes smelted(int num) {
    // ret, then the gold, silver, warsoul, qisoul and prestige totals (10 to 50), then the goods
    // count; any count above 0 appends the same two goods rows.
    Bytes body = join({i16(0), i32(10), i32(20), i32(30), i32(40), i32(50), i16(num)});
    if (num > 0) body = join({body, goods(6, 5, 1), goods(7, 0, 500)});
    return body;
}

// Every total starts at 1000, so finding 10 to 50 afterwards shows the reply replaces the totals
// rather than adding to them.
void richPlayer(GameInfo& s, ReplyScene&) {
    playerBaseInfo& p = s.getPlayerInfo();
    p.gold = p.silver = p.warsoul = p.qisoul = p.prestige = 1000;
}

class SmeltingDecoders : public ReplyTest {};

TEST_F(SmeltingDecoders, ResultsReplaceTheCurrenciesAndConfirmedChangesApplyWhatTheScreenPrepared) {
    const auto currenciesReplaced = [](GameInfo& s) {
        const playerBaseInfo& p = s.getPlayerInfo();
        EXPECT_EQ(p.gold, 10);
        EXPECT_EQ(p.silver, 20);
        EXPECT_EQ(p.warsoul, 30);
        EXPECT_EQ(p.qisoul, 40);
        EXPECT_EQ(p.prestige, 50);
    };
    Card head;
    // Prepared through sethandtmptid; gethandtid returns 305 only after an accepted reply and
    // stays 0 after a refused one.
    head.tid = 305;
    runCases({
            {"smelting: lower totals replace the stored ones; the goods go to the result view", 10155, smelted(2),
             richPlayer, {"onGetSmeltingCardInfo 2 6/5/1 7/0/500"}, 0, currenciesReplaced},
            {"rebirth reads the same", 10178, smelted(2), richPlayer, {"onGetSmeltingCardInfo 2 6/5/1 7/0/500"}, 0,
             currenciesReplaced},
            {"no goods still shows the result view", 10155, smelted(0), nullptr, {"onGetSmeltingCardInfo 0"}, 0,
             nullptr},
            {"head icon accepted", 10191, i32(0),
             [head](GameInfo& s, ReplyScene&) { s.sethandtmptid(head); },
             {"onUpdateBag 0", "notice 更换头像成功"}, 0, [](GameInfo& s) { EXPECT_EQ(s.gethandtid().tid, 305); }},
            {"head icon refused", 10191, i32(3), [head](GameInfo& s, ReplyScene&) { s.sethandtmptid(head); }, {}, 0,
             [](GameInfo& s) { EXPECT_EQ(s.gethandtid().tid, 0); }},
            {"name accepted: the prepared name, the price taken without a floor", 10192, i32(0),
             [](GameInfo& s, ReplyScene&) {
                 s.SetNameTemp("Lan");
                 s.getPlayerInfo().gold = 80;
             },
             {"notice 更换名字成功", "reLoadPlayerInfo"}, 0,
             [](GameInfo& s) {
                 EXPECT_STREQ(s.getPlayerInfo().nick, "Lan");
                 // 80 gold minus a price of 100 leaves -20: the price is subtracted without
                 // stopping at zero.
                 EXPECT_EQ(s.getPlayerInfo().gold, -20);
             }},
            {"name refused", 10192, i32(5),
             [](GameInfo& s, ReplyScene&) {
                 s.SetNameTemp("Lan");
                 s.getPlayerInfo().gold = 80;
             },
             {}, 0,
             [](GameInfo& s) {
                 EXPECT_STREQ(s.getPlayerInfo().nick, "");
                 // With ret 5 both the name and the gold stay as they were.
                 EXPECT_EQ(s.getPlayerInfo().gold, 80);
             }},
    });
}

TEST_F(SmeltingDecoders, APreparedNameLongerThanTheFieldIsCut) {
    store->SetNameTemp(std::string(200, 'n').c_str());
    run(10192, i32(0));
    // A 200-character prepared name is stored as its first 127 characters.
    EXPECT_EQ(std::strlen(store->getPlayerInfo().nick), 127u);
}

TEST_F(SmeltingDecoders, ShortFramesShowTheErrorOnceAndNoResult) {
    for (int command : {10155, 10178, 10191, 10192}) {
        SCOPED_TRACE(command);
        expectEveryCutFails(command, command < 10191 ? smelted(2) : i32(0),
                            command < 10191 ? "onGetSmeltingCardInfo 2 6/5/1 7/0/500" : "", false,
                            [this] { store->SetNameTemp("Lan"); });
        EXPECT_FALSE(saw("notice 更换头像成功") || saw("notice 更换名字成功"));
        EXPECT_STREQ(store->getPlayerInfo().nick, "");
    }
    // The currencies are written before the goods are read.
    Bytes body = smelted(2);
    // Three bytes short ends inside the second goods row, after the currencies were read, yet no
    // result view is shown.
    run(10155, Bytes(body.begin(), body.end() - 3));
    EXPECT_EQ(store->getPlayerInfo().prestige, 50);
    EXPECT_FALSE(saw("onGetSmeltingCardInfo 2 6/5/1 7/0/500"));
}

}  // namespace
}  // namespace decoders_test
