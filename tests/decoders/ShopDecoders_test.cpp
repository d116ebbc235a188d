/*
 * Checks the decoders of three shop replies: 10139 lists the offers, 10140 answers an exchange and
 * 10137 answers a gift code. Helpers build each reply body field by field in the order the decoder
 * reads it. runCases runs an optional setup on the store and the scene, feeds the body to the
 * decoder, then compares the recorded facts, the request sent and the store's state. The last test
 * runs every truncation of each body to check that a short frame stops the decoder before it opens
 * or redraws anything.
 */
#include <ctime>

#include "decoders/ReplyFixture.h"

namespace decoders_test {
namespace {

// Fields in decode order: pos, tid, isbuy, then 2 and 9, which the first case reads back as
// timestoday and timestotal.
Bytes offerRow(int pos, int tid, int isbuy) { return join({i16(pos), i16(tid), i16(isbuy), i16(2), i32(9)}); }
Bytes shopList(int flag) {
    // Flag 2 adds a gold total after each row; the decoder keeps the last one, so the player's
    // gold ends at 222, not 111.
    Bytes gold1 = flag == 2 ? i32(111) : Bytes{};
    Bytes gold2 = flag == 2 ? i32(222) : Bytes{};
    // After the rows come 600 seconds until the refresh, the page the shop opens on (2 gives
    // goToSecretStoreScene 2) and the nextgold value 50.
    return join({i16(flag), i16(2), offerRow(1, 501, 0), gold1, offerRow(2, 502, 1), gold2, i32(600), i16(2), i32(50)});
}
// ret, then silver, gold, prestige, warsoul and qisoul as expectCurrencies checks them (1 to 5),
// then the tid of the offer exchanged.
Bytes exchange(int ret, int tid) { return join({i16(ret), i32(1), i32(2), i32(3), i32(4), i32(5), i16(tid)}); }
Bytes giftCode(int rows) {
    // Gold, silver, prestige and warsoul come first, then the row count; row i is goods 6/(5+i)/1,
    // so two rows show as 6/5/1 6/6/1.
    Bytes body = join({i32(10), i32(20), i32(30), i32(40), i16(rows)});
    for (int i = 0; i < rows; ++i) body = join({body, goods(6, 5 + i, 1)});
    return body;
}

// An offer of five gold for the price given.
COVERT_STORE_INFO goldOffer(int tid, int priceKind) {
    COVERT_STORE_INFO offer;
    offer.tid = tid;
    offer.priceKind = priceKind;
    // The price 200 and the count 5 are the numbers the successful exchange notice repeats.
    offer.price = 200;
    offer.goodsKind = 8;
    offer.countPerExchange = 5;
    return offer;
}

void expectCurrencies(GameInfo& s) {
    const playerBaseInfo& p = s.getPlayerInfo();
    EXPECT_EQ(p.silver, 1);
    EXPECT_EQ(p.gold, 2);
    EXPECT_EQ(p.prestige, 3);
    EXPECT_EQ(p.warsoul, 4);
    EXPECT_EQ(p.qisoul, 5);
}

class ShopDecoders : public ReplyTest {};

// Each case gives a name, the command, the body, a setup, the expected facts, the expected request
// command (0 when none is sent) and a final check.
TEST_F(ShopDecoders, OffersExchangesAndGiftCodes) {
    runCases({
            {"offer list without gold: the offers replace the list, the shop opens on its page", 10139, shopList(0),
             [](GameInfo& s, ReplyScene&) { s.addCovertStoreInfo(goldOffer(999, 3)); }, {"goToSecretStoreScene 2"}, 0,
             [](GameInfo& s) {
                 ASSERT_EQ(s.getCovertStoreInfoCount(), 2u);
                 const COVERT_STORE_INFO& first = s.getCovertStoreInfoByIndex(0);
                 EXPECT_EQ(first.pos, 1);
                 EXPECT_EQ(first.tid, 501);
                 EXPECT_EQ(first.isbuy, 0);
                 EXPECT_EQ(first.timestoday, 2);
                 EXPECT_EQ(first.timestotal, 9);
                 EXPECT_EQ(first.priceKind, 3);
                 EXPECT_EQ(s.getCovertStoreInfoByIndex(1).isbuy, 1);
                 EXPECT_EQ(s.getCovertStoreAllInfo().nextgold, 50);
                 // The refresh time is absolute: the reply's 600 seconds added to the current
                 // clock, allowed to drift by 5.
                 EXPECT_NEAR(s.getCovertStoreAllInfo().refreshTime, std::time(nullptr) + 600, 5);
                 // Flag 0 carries no gold fields, so gold stays at its initial 0.
                 EXPECT_EQ(s.getPlayerInfo().gold, 0);
             }},
            {"offer rows with gold: the last row's gold stands", 10139, shopList(2), nullptr,
             {"goToSecretStoreScene 2"}, 0, [](GameInfo& s) { EXPECT_EQ(s.getPlayerInfo().gold, 222); }},
            {"no offers still refreshes and opens the shop", 10139, join({i16(0), i16(0), i32(600), i16(1), i32(50)}),
             [](GameInfo& s, ReplyScene&) { s.addCovertStoreInfo(goldOffer(999, 3)); }, {"goToSecretStoreScene 1"}, 0,
             [](GameInfo& s) { EXPECT_EQ(s.getCovertStoreInfoCount(), 0u); }},
            {"refused exchange", 10140, exchange(1, 501),
             [](GameInfo& s, ReplyScene&) { s.addCovertStoreInfo(goldOffer(501, 3)); }, {"notice 兑换失败！"}, 0,
             [](GameInfo& s) {
                 // A nonzero ret updates nothing: the gold and the offer's isbuy keep their
                 // values.
                 EXPECT_EQ(s.getPlayerInfo().gold, 0);
                 EXPECT_EQ(s.getCovertStoreInfoByIndex(0).isbuy, 0);
             }},
            {"exchange of an offer not listed only updates the currencies", 10140, exchange(0, 777), nullptr, {}, 0,
             expectCurrencies},
            {"exchange: the first matching offer is bought out, announced, and the page redrawn", 10140,
             exchange(0, 501),
             [](GameInfo& s, ReplyScene& sc) {
                 s.addCovertStoreInfo(goldOffer(501, 3));
                 s.addCovertStoreInfo(goldOffer(501, 3));
                 // Two offers share tid 501 so the check can show that only the first is marked
                 // bought; the page 3 set here is the one redrawn.
                 sc.shownPage = 3;
             },
             {"notice 您使用200元宝成功兑换5个元宝", "onGetCovertStoreInfo 3"}, 0,
             [](GameInfo& s) {
                 expectCurrencies(s);
                 EXPECT_EQ(s.getCovertStoreInfoByIndex(0).isbuy, 1);
                 EXPECT_EQ(s.getCovertStoreInfoByIndex(1).isbuy, 0);
             }},
            {"a price kind without a currency name", 10140, exchange(0, 501),
             [](GameInfo& s, ReplyScene&) { s.addCovertStoreInfo(goldOffer(501, 6)); },
             {"notice 您使用200成功兑换5个元宝", "onGetCovertStoreInfo 0"}, 0, nullptr},
            {"gift code goods open the gift dialog after the currencies", 10137, giftCode(2), nullptr,
             {"showGetGiftDlgWithResult - 6/5/1 6/6/1"}, 0,
             [](GameInfo& s) {
                 EXPECT_EQ(s.getPlayerInfo().gold, 10);
                 EXPECT_EQ(s.getPlayerInfo().silver, 20);
                 EXPECT_EQ(s.getPlayerInfo().prestige, 30);
                 EXPECT_EQ(s.getPlayerInfo().warsoul, 40);
             }},
            {"gift code without goods", 10137, giftCode(0), nullptr, {"showGetGiftDlgWithResult -"}, 0,
             [](GameInfo& s) { EXPECT_EQ(s.getPlayerInfo().gold, 10); }},
    });
}

// With the scene 4000 in place the same list only redraws the page (2 from the trailer) and does
// not open the shop scene.
TEST_F(ShopDecoders, OffersArrivingInTheShopRedrawItsPage) {
    ReplyScene shop(4000);
    run(10139, shopList(0));
    EXPECT_EQ(facts(), (std::vector<std::string>{"onGetCovertStoreInfo 2"}));
}

TEST_F(ShopDecoders, ShortFramesShowTheErrorOnce) {
    const std::pair<int, Bytes> frames[] = {{10139, shopList(2)}, {10140, exchange(0, 501)}, {10137, giftCode(2)}};
    for (const auto& [command, body] : frames) {
        SCOPED_TRACE(command);
        // The setup restores offer 501 before each cut so a partly read exchange would have an
        // offer to mark.
        expectEveryCutFails(command, body, "", false, [this] { store->addCovertStoreInfo(goldOffer(501, 3)); });
        EXPECT_FALSE(saw("goToSecretStoreScene 2") || saw("onGetCovertStoreInfo 0"));
        EXPECT_EQ(store->getPlayerInfo().silver, 0);
        EXPECT_EQ(store->getPlayerInfo().prestige, 0);
    }
    // The offer list was emptied first and keeps the rows read.
    Bytes list = shopList(0);
    // Cutting 10 bytes drops just the refresh, page and nextgold trailer, so both complete rows
    // have been stored.
    run(10139, Bytes(list.begin(), list.end() - 10));
    EXPECT_EQ(store->getCovertStoreInfoCount(), 2u);
    // Six bytes reach only two bytes into the first row, so no row completes and the count falls
    // to 0.
    run(10139, Bytes(list.begin(), list.begin() + 6));
    EXPECT_EQ(store->getCovertStoreInfoCount(), 0u);
}

}  // namespace
}  // namespace decoders_test
