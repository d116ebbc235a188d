/*
 * Shared readers and store helpers for reply decoders. Each reader pulls fields through a
 * CheckedReader in wire order and stops at the first field that fails, so later fields stay
 * unread. The count readers split a wire count into rows that must still be read and rows that
 * fit. The goods, progress, purse and power-row readers fill the caller's structs. storePurse,
 * storeProgress and readCovertStoreList write through GameInfo::getInstance() into the one shared
 * player record and shop list.
 */
#include "decoders/DecoderSupport.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ctime>

#include "data/GameInfo.h"
#include "data/TextField.h"
#include "decoders/ScreenLinks.h"
#include "tcpengine/util/log.h"

namespace velkor {
namespace {

// rows is the wire count with negatives raised to 0, the number the caller must still read; kept
// is what clampCount allows for the capacity.
void setCount(ListCount& out, int32_t wire, int capacity, const char* field) {
    out.rows = wire < 0 ? 0 : wire;
    out.kept = clampCount(wire, capacity, field);
}

}  // namespace

bool readCount16(CheckedReader& r, const char* field, ListCount& out, int capacity) {
    int16_t wire = 0;
    // out is reset first, so a failed read leaves rows and kept at 0.
    out = {};
    if (!r.i16(field, wire)) return false;
    setCount(out, wire, capacity, field);
    return true;
}

bool readCount32(CheckedReader& r, const char* field, ListCount& out, int capacity) {
    int32_t wire = 0;
    out = {};
    if (!r.i32(field, wire)) return false;
    setCount(out, wire, capacity, field);
    return true;
}

// The range is half-open and the log shows the inclusive last index, so lo 0 and end 20 accept 0
// to 19 and log outside 0..19.
bool indexInRange(int index, int lo, int end, const char* what) {
    if (index >= lo && index < end) return true;
    LOGE("%s %d outside %d..%d, row dropped", what, index, lo, end - 1);
    return false;
}

// Walks the text one character at a time and never splits a two-byte GBK character, keeping at
// most cap - 1 bytes so a terminator fits; the rest of the field is zeroed. With cap 4 and 'A'
// followed by two two-byte characters (5 bytes), it keeps 3. A cap of 0 writes nothing.
void storeGbkText(char* field, std::size_t cap, const char* gbk, const char* name) {
    if (cap == 0) return;
    const std::size_t length = std::strlen(gbk);
    std::size_t kept = 0;
    while (kept < length) {
        // A GBK lead byte (0x81 and up) starts a two-byte character.
        const std::size_t width = (static_cast<unsigned char>(gbk[kept]) >= 0x81 && kept + 1 < length) ? 2 : 1;
        if (kept + width > cap - 1) break;
        kept += width;
    }
    if (kept < length) LOGE("%s cut to %zu of %zu bytes", name, kept, length);
    std::memcpy(field, gbk, kept);
    std::memset(field + kept, 0, cap - kept);
}

const GoodsFieldNames kGoodsFields = {"kind", "lostTid", "loststar", "level", "lostGoodsNum", "equiptype", "ownerTid"};
const GoodsFieldNames kGoodsDataFields = {"data.kind",  "data.Tid",       "data.star",    "data.level",
                                          "data.num",   "data.equiptype", "data.ownerTid"};

bool readGoods(CheckedReader& r, RewardGoodsData& out, const GoodsFieldNames& n) {
    return r.i16(n.kind, out.kind) && r.i16(n.tid, out.tid) && r.i16(n.star, out.star) &&
           r.i16(n.level, out.level) && r.i32(n.count, out.count) && r.i16(n.equiptype, out.equiptype) &&
           r.i16(n.ownerTid, out.ownerTid);
}

// Reads through RewardGoodsData so both readers share one wire layout.
bool readGoods(CheckedReader& r, BATTLE_LOST& out, const GoodsFieldNames& n) {
    RewardGoodsData goods;
    if (!readGoods(r, goods, n)) return false;
    out.kind = goods.kind;
    out.tid = goods.tid;
    out.star = goods.star;
    out.ownerTid = goods.ownerTid;
    out.count = goods.count;
    return true;
}

// Adds in 64 bits and then clamps, so a huge cool-down yields INT32_MAX instead of wrapping.
int32_t secondsFromNow(int64_t seconds) {
    const int64_t end = static_cast<int64_t>(std::time(nullptr)) + seconds;
    return static_cast<int32_t>(std::clamp<int64_t>(end, INT32_MIN, INT32_MAX));
}

bool readCovertStoreList(CheckedReader& r, const COVERT_STORE_INFO& blank,
                         void (CLocalInfo::*complete)(int, COVERT_STORE_INFO&), int16_t& type) {
    // With flag 2 each row carries an extra i32 gold after timestotal; each one replaces the
    // player's gold, so the last row's value stays.
    constexpr int16_t kRowsCarryGold = 2;
    GameInfo* info = GameInfo::getInstance();
    // Cleared before the flag is read, so a frame that fails at once leaves the shop empty.
    info->clearCovertStoreInfo();
    int16_t flag, rownum;
    if (!(r.i16("flag", flag) && r.i16("rownum", rownum))) return false;
    for (int i = 0; i < rownum; ++i) {
        int16_t pos, tid, isbuy, timestoday;
        int32_t timestotal;
        if (!(r.i16("pos", pos) && r.i16("tid", tid) && r.i16("isbuy", isbuy) && r.i16("timestoday", timestoday) &&
              r.i32("timestotal", timestotal)))
            return false;
        if (flag == kRowsCarryGold) {
            int32_t gold;
            if (!r.i32("gold", gold)) return false;
            info->getPlayerInfo().gold = gold;
        }
        COVERT_STORE_INFO offer = blank;
        offer.pos = pos;
        offer.tid = tid;
        offer.isbuy = isbuy != 0;
        offer.timestoday = timestoday;
        offer.timestotal = timestotal;
        (info->*complete)(tid, offer);
        info->addCovertStoreInfo(offer);
    }
    int32_t cd, nextgold;
    // The cool-down, type and next price follow the last row; type goes back to the caller.
    if (!(r.i32("CD", cd) && r.i16("type", type) && r.i32("nextgold", nextgold))) return false;
    info->setCovertStoreRefreshTime(cd, nextgold);
    return true;
}

void storePurse(int32_t gold, int32_t silver, int32_t prestige, int32_t warsoul, int32_t qisoul) {
    playerBaseInfo& p = GameInfo::getInstance()->getPlayerInfo();
    p.gold = gold;
    p.silver = silver;
    p.prestige = prestige;
    p.warsoul = warsoul;
    p.qisoul = qisoul;
}

bool readPurse(CheckedReader& r) {
    int32_t gold, silver, prestige, warsoul, qisoul;
    if (!(r.i32("gold", gold) && r.i32("silver", silver) && r.i32("prestige", prestige) &&
          r.i32("warsoul", warsoul) && r.i32("qisoul", qisoul)))
        return false;
    storePurse(gold, silver, prestige, warsoul, qisoul);
    return true;
}

void announceExchange(const COVERT_STORE_INFO& offer, const char* currency) {
    // Zeroed so an unfilled name prints as empty; the message puts price, currency, count per
    // exchange and goods name in that order, cut to 512 bytes by snprintf.
    char goodsName[GameInfo::kGoodsNameSize] = {};
    GameInfo::getInstance()->getGoodsNameByKind(offer.goodsTid, offer.goodsKind, offer.goodsValue1,
                                                 offer.goodsValue2, goodsName);
    char text[512];
    std::snprintf(text, sizeof text, "您使用%d%s成功兑换%d个%s", offer.price, currency, offer.countPerExchange,
                  goodsName);
    ScreenLinks::get().showMessageBox(text);
}

const ProgressFieldNames kProgressFields{"silver", "deltatime", "pvpdeltatime"};

bool readLevelProgress(CheckedReader& r, PlayerProgress& out, const char* silverField) {
    return r.i16("level", out.level) && r.i32("exp", out.exp) && r.i32("gold", out.gold) &&
           r.i32(silverField, out.silver);
}

bool readProgress(CheckedReader& r, PlayerProgress& out, const ProgressFieldNames& names) {
    return readLevelProgress(r, out, names.silver) && r.i16("stamina", out.stamina) &&
           r.i32(names.staminaCD, out.staminaCD) && r.i16("pvpstamina", out.pvpStamina) &&
           r.i32(names.pvpStaminaCD, out.pvpStaminaCD);
}

void storeProgress(const PlayerProgress& progress) {
    playerBaseInfo& p = GameInfo::getInstance()->getPlayerInfo();
    p.level = progress.level;
    p.exp = progress.exp;
    p.gold = progress.gold;
    p.silver = progress.silver;
    p.stamina = progress.stamina;
    // The cool-downs go into deltatime and pvpdeltatime.
    p.deltatime = progress.staminaCD;
    p.pvpstamina = progress.pvpStamina;
    p.pvpdeltatime = progress.pvpStaminaCD;
}

bool readPowerRows(CheckedReader& r, const char* field, PowerRows& out) {
    // Seventy values are read row by row under one field name; a failure stops at that value and
    // leaves the later ones as they were.
    for (PowerRow& row : out)
        for (int32_t& value : row)
            if (!r.i32(field, value)) return false;
    return true;
}

void applyPowerRow(const PowerRow& row, GeneralInBattle& general) {
    // Index 0, the gid, is skipped; indexes 1 to 9 map to power and the eight battle attributes.
    general.power = row[1];
    gameAttribute& a = general.battle_attrs;
    a.attack = row[2];
    a.defense = row[3];
    a.tough = row[4];
    a.hitRate = row[5];
    a.quickattack = row[6];
    a.healthpower = row[7];
    a.criticalattack = row[8];
    a.dodge = row[9];
}

}  // namespace velkor
