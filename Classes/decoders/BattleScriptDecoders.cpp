// A resolved battle: the result frame with every general's placement
// (10044), then one script frame per round (10045). Both arrive unasked
// after the request that started the battle; the feature's end message
// follows and starts the playback.
//
// Places on the field: side x 9 + slot - 1, slots 1 to 9, so 0 to 8 are the
// side drawn at the top and 9 to 17 the bottom. Side 1 is the side of the
// result frame's first group. The replay of a battle kept in a message
// (previous scene 3800) swaps the sides. A placement or a script entry whose
// place falls outside the field, and a buff entry whose buff slot is not
// -1 to 9, is dropped with a log line: the playback indexes its tables by
// them.

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

#include "data/GameInfo.h"
#include "data/SceneIds.h"
#include "decoders/CheckedReader.h"
#include "decoders/DecoderSupport.h"
#include "decoders/ScreenLinks.h"
#include "gamescene.h"
#include "msgqueue.h"
#include "tcpengine/util/log.h"

using velkor::BATTLE_BUFF;
using velkor::BATTLE_EFFECT;
using velkor::BATTLE_POS;
using velkor::CheckedReader;

namespace {

constexpr int kSlotsPerSide = 9;
constexpr int kFieldPlaces = 2 * kSlotsPerSide;
constexpr int kOrdinaryFigure = 1;
constexpr int kBuffSlots = 10;
constexpr int kBuffsPerList = 4;

bool replayFromMessage() { return GameInfo::getInstance()->getPreSceneID() == kSceneMessageReplay; }

// A place on the field, or nothing when side or slot lie outside it.
std::optional<int> fieldPlace(int side, int slot) {
    if (!velkor::indexInRange(side, 0, 2, "battle side") ||
        !velkor::indexInRange(slot, 1, kSlotsPerSide + 1, "battle slot"))
        return std::nullopt;
    return side * kSlotsPerSide + slot - 1;
}

// The eight values that placements and effects share, in wire order.
struct WireAttributes {
    int32_t attack = 0, defense = 0, magicpower = 0, magicdefense = 0, quickattack = 0, healthpower = 0,
            criticalattack = 0, dodge = 0, tough = 0, hitRate = 0;

    template <typename Record>
    void copyTo(Record& r) const {
        r.healthpower = healthpower;
        r.attack = attack;
        r.defense = defense;
        r.magicpower = magicpower;
        r.quickattack = quickattack;
        r.criticalattack = criticalattack;
        r.tough = tough;
        r.hitRate = hitRate;
    }
};

struct AttributeNames {
    const char* names[10];
};
constexpr AttributeNames kRowNames = {{"attack", "defense", "magicpower", "magicdefense", "quickattack",
                                       "healthpower", "criticalattack", "dodge", "tough", "hitRate"}};
constexpr AttributeNames kSrcNames = {{"srcattack", "srcdefense", "srcmagicpower", "srcmagicdefense",
                                       "srcquickattack", "srchealthpower", "srccriticalattack", "srcdodge",
                                       "srctough", "srchitRate"}};
constexpr AttributeNames kDestNames = {{"destattack", "destdefense", "destmagicpower", "destmagicdefense",
                                        "destquickattack", "desthealthpower", "destcriticalattack", "destdodge",
                                        "desttough", "desthitRate"}};

bool readAttributes(CheckedReader& r, const AttributeNames& n, WireAttributes& a) {
    int32_t* v[10] = {&a.attack,      &a.defense,        &a.magicpower, &a.magicdefense, &a.quickattack,
                      &a.healthpower, &a.criticalattack, &a.dodge,      &a.tough,        &a.hitRate};
    for (int i = 0; i < 10; ++i)
        if (!r.i32(n.names[i], *v[i])) return false;
    return true;
}

// One placement row: tid, star, pos, the ten values, imageSize.
bool readPlacement(CheckedReader& r, int side, std::vector<BATTLE_POS>& group, int keep) {
    int16_t tid, star, pos, imageSize;
    WireAttributes a;
    if (!(r.i16("tid", tid) && r.i16("star", star) && r.i16("pos", pos) && readAttributes(r, kRowNames, a) &&
          r.i16("imageSize", imageSize)))
        return false;
    if (static_cast<int>(group.size()) >= keep) return true;
    const std::optional<int> place = fieldPlace(replayFromMessage() ? 1 - side : side, pos);
    if (!place) return true;
    BATTLE_POS p;
    a.copyTo(p);
    GameInfo::getInstance()->getGeneralLargeImage(p.image, tid, star, imageSize);
    p.pos = *place;
    p.star = star;
    p.imageSize = imageSize;
    group.push_back(p);
    return true;
}

// A side holds nine places; rows beyond them are read and dropped.
bool readGroup(CheckedReader& r, const velkor::ListCount& n, int side, std::vector<BATTLE_POS>& group) {
    for (int i = 0; i < n.rows; ++i)
        if (!readPlacement(r, side, group, n.kept)) return false;
    return true;
}

bool readBuffList(CheckedReader& r, std::vector<BATTLE_BUFF>& list) {
    for (int i = 0; i < kBuffsPerList; ++i) {
        BATTLE_BUFF b;
        if (!(r.i16("buff", b.buff) && r.i16("lastbuff", b.lastbuff) && r.i16("bufftimes", b.bufftimes) &&
              r.i16("change", b.change) && r.i32("value", b.value)))
            return false;
        if (!velkor::indexInRange(b.buff, -1, kBuffSlots, "buff slot") ||
            !velkor::indexInRange(b.lastbuff, -1, kBuffSlots, "last buff slot"))
            continue;
        b.late = i >= 2;
        list.push_back(b);
    }
    return true;
}

}  // namespace

// Orders placements by descending place, the places compared as unsigned.
bool compareBattlePos(const BATTLE_POS& a, const BATTLE_POS& b) {
    return static_cast<uint32_t>(a.pos) > static_cast<uint32_t>(b.pos);
}

// No placement is stored before both groups were read. The enemies' side
// comes first from the top down, then the other side from the top, then at
// most one large figure of the enemies' side, which the playback draws apart.
void msgQueue::onBroadcastWarResult(ac::BinaryReadStream& in) {
    CheckedReader r(in);
    GameInfo* info = GameInfo::getInstance();
    int16_t ret, bfinalround, totals[4];
    if (!r.i16("ret", ret)) return;
    info->saveBattleOnlyRet(ret);
    velkor::ListCount n1, n2;
    if (!(r.i16("bfinalround", bfinalround) && r.i16("totalattackhp", totals[0]) &&
          r.i16("totalattackmagicpower", totals[1]) && r.i16("totaldefensehp", totals[2]) &&
          r.i16("totaldefensemagicpower", totals[3]) && velkor::readCount16(r, "num", n1, kSlotsPerSide)))
        return;
    info->setFinalRound(bfinalround != 0);
    std::vector<BATTLE_POS> first, second;
    if (!(readGroup(r, n1, 1, first) && velkor::readCount16(r, "num2", n2, kSlotsPerSide) &&
          readGroup(r, n2, 0, second)))
        return;

    const int num = static_cast<int>(first.size());
    const int num2 = static_cast<int>(second.size());
    int enemies = num2;
    std::vector<BATTLE_POS> all = first;
    all.insert(all.end(), second.begin(), second.end());
    std::sort(all.begin(), all.end(), compareBattlePos);
    std::optional<BATTLE_POS> large;
    for (int i = num; i < num + num2; ++i) {
        if (all[i].imageSize == kOrdinaryFigure) {
            info->addBattlePos(all[i]);
        } else {
            large = all[i];
            --enemies;
        }
    }
    for (int i = num - 1; i >= 0; --i) info->addBattlePos(all[i]);
    if (large) info->addBattlePos(*large);
    info->setHeroFuBenEneryNum(enemies);
    velkor::tellScene(&gameScene::onWarResult);
}

// One round. Consecutive entries of one acting general form one step of the
// stored round (the store joins them).
void msgQueue::onBroadcastWarProcessInfo(ac::BinaryReadStream& in) {
    CheckedReader r(in);
    GameInfo* info = GameInfo::getInstance();
    int16_t roundnum, roundnumNow, times;
    if (!(r.i16("roundnum", roundnum) && r.i16("roundnum_now", roundnumNow) && r.i16("times", times))) return;
    info->addBattleRound(roundnumNow);
    for (int i = 0; i < times; ++i) {
        int32_t srcGid, effectvalue, destGid;
        int16_t srcTid, srcStar, srcPos, srcDizzy, srcAnti, srcSide, destTid, destStar, destPos, destDizzy, destAnti,
                destSide, critical, dodge, skillTid, effecttype;
        WireAttributes src, dest;
        if (!(r.i32("srcGid", srcGid) && r.i16("srcTid", srcTid) && r.i16("srcStar", srcStar) &&
              r.i16("srcPos", srcPos) && r.i16("bsrcdizzy", srcDizzy) && r.i16("bsrcantidinic", srcAnti) &&
              r.i32("effectvalue", effectvalue) && readAttributes(r, kSrcNames, src) &&
              r.i16("srcbattack", srcSide) && r.i32("destGid", destGid) && r.i16("destTid", destTid) &&
              r.i16("destStar", destStar) && r.i16("destPos", destPos) && r.i16("bdestdizzy", destDizzy) &&
              r.i16("bdestantidinic", destAnti) && readAttributes(r, kDestNames, dest) &&
              r.i16("destbattack", destSide) && r.i16("bcriticalattack", critical) && r.i16("bdodge", dodge) &&
              r.i16("skillTid", skillTid) && r.i16("effecttype", effecttype)))
            return;
        BATTLE_EFFECT source, target;
        src.copyTo(source);
        dest.copyTo(target);
        target.effecttype = effecttype;
        target.effectvalue = effectvalue;
        target.dodged = dodge != 0;
        target.critical = critical != 0;
        if (!(readBuffList(r, target.buffs1) && readBuffList(r, target.buffs2) && readBuffList(r, source.buffs1) &&
              readBuffList(r, source.buffs2)))
            return;
        if (replayFromMessage()) {
            srcSide = static_cast<int16_t>(1 - srcSide);
            destSide = static_cast<int16_t>(1 - destSide);
        }
        const std::optional<int> from = fieldPlace(srcSide, srcPos);
        const std::optional<int> to = fieldPlace(destSide, destPos);
        if (!from || !to) continue;
        info->addBattleEffect(skillTid, *from, source, *to, target);
        LOGD("zzz%d %d %d", skillTid, *from, *to);
    }
}
