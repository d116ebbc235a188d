// Card flip replies: the older game the server sends on its own (10104,
// 10105, then the free flips 10106 are asked for) and the newer page's
// replies (10219, 10220). The cards go straight to the activity hall; only
// the currencies are kept.

#include <string>
#include <vector>

#include "data/GameInfo.h"
#include "decoders/CheckedReader.h"
#include "decoders/ScreenLinks.h"
#include "data/TextNumbers.h"
#include "msgqueue.h"
#include "tcpengine/session.h"

using velkor::CheckedReader;
using velkor::ScreenLinks;

namespace {

// The newer page always shows two flips.
constexpr int kNewGameFlips = 2;
constexpr int kNewGameCards = 9;

// A card's prize: seven numbers in goods-entry order, separated by commas.
FFCard cardFromText(const char* text) {
    std::string rest(text);
    auto next16 = [&rest] { return static_cast<int16_t>(cutIntFromString(rest, ',')); };
    FFCard card;
    card.kind = next16();
    card.tid = next16();
    card.star = next16();
    card.level = next16();
    card.count = cutIntFromString(rest, ',');
    card.equiptype = next16();
    card.ownerTid = next16();
    return card;
}

// The new gold is kept even when silver is missing.
bool readCurrencies(CheckedReader& r) {
    playerBaseInfo& p = GameInfo::getInstance()->getPlayerInfo();
    int32_t gold, silver;
    if (!r.i32("gold", gold)) return false;
    p.gold = gold;
    if (!r.i32("silver", silver)) return false;
    p.silver = silver;
    return true;
}

}  // namespace

// The flip number handed on is the largest among the turned cards.
void msgQueue::onGetOpenCardInfo(ac::BinaryReadStream& in) {
    CheckedReader r(in);
    int16_t count;
    if (!r.i16("count", count)) return;
    std::vector<FFCard> cards;
    int flips = 0;
    for (int i = 0; i < count; ++i) {
        int16_t times, isget;
        char text[65];
        if (!(r.i16("times", times) && r.text("buf", text) && r.i16("isget", isget))) return;
        if (isget != 0 && times > flips) flips = times;
        FFCard card = cardFromText(text);
        card.times = times;
        cards.push_back(card);
    }
    int32_t silver;
    if (!r.i32("silver", silver)) return;
    GameInfo::getInstance()->getPlayerInfo().silver = silver;
    ScreenLinks::get().showOpenCards(cards, flips);
    Session::getInstance()->snToGetOpenCardFreeCount();
}

void msgQueue::onGetOpenCardInfoNew(ac::BinaryReadStream& in) {
    CheckedReader r(in);
    int32_t idx;
    if (!r.i32("idx", idx)) return;
    std::vector<FFCard> cards;
    for (int i = 0; i < kNewGameCards; ++i) {
        char text[257];
        if (!r.text("buf", text)) return;
        cards.push_back(cardFromText(text));
    }
    int32_t refreshtimes, opentimes, gold;
    if (!(r.i32("refreshtimes", refreshtimes) && r.i32("opentimes", opentimes) && r.i32("gold", gold))) return;
    cards.front().refreshtimes = refreshtimes;
    cards.front().opentimes = opentimes;
    GameInfo::getInstance()->getPlayerInfo().gold = gold;
    ScreenLinks::get().showOpenCards(cards, kNewGameFlips);
}

void msgQueue::onGetOpenCardReward(ac::BinaryReadStream& in) {
    CheckedReader r(in);
    if (!readCurrencies(r)) return;
    ScreenLinks::get().onOpenCardReward();
    Session::getInstance()->snToGetOpenCardFreeCount();
}

void msgQueue::onGetOpenCardRewardNew(ac::BinaryReadStream& in) {
    CheckedReader r(in);
    if (!readCurrencies(r)) return;
    ScreenLinks::get().onOpenCardReward();
}

void msgQueue::onGetOpenCardFreeCount(ac::BinaryReadStream& in) {
    CheckedReader r(in);
    int32_t freecount;
    if (!r.i32("freecount", freecount)) return;
    ScreenLinks::get().onOpenCardFreeCount(freecount);
}
