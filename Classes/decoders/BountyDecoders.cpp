// Bounty replies: the bounty list (10225 unasked, 10231), the target search
// (10226), posting a bounty (10227), attacking a target once or ten times
// (10228), the two rankings of one bounty (10232) and the overall ranking
// (10233).

#include <algorithm>

#include "data/GameInfo.h"
#include "data/SceneIds.h"
#include "decoders/CheckedReader.h"
#include "decoders/DecoderSupport.h"
#include "decoders/ScreenLinks.h"
#include "gamescene.h"
#include "msgqueue.h"

using velkor::CheckedReader;
using velkor::ScreenLinks;
using velkor::tellScene;

namespace {

constexpr int kBountyTypeSecondTab = 2;
constexpr int kOneFight = 1;
constexpr int kTenFights = 10;
// Indexes into a rank row's values array; each reply fills only some of the slots.
enum RankValue { kRankLogo = 0, kRankCountValue = 2, kRankTime = 3, kRankServer = 5 };
enum RankKind { kKindTime = 1, kKindCount = 2 };

// Reads up to Wire bytes into a buffer one byte larger, then storeText moves the text into the
// smaller field under the same name.
template <std::size_t Wire, std::size_t N>
bool readNick(CheckedReader& r, const char* name, char (&field)[N]) {
    char raw[Wire + 1];
    if (!r.text(name, raw, Wire)) return false;
    velkor::storeText(field, raw, name);
    return true;
}

// Keeps only the low 16 bits of the 32-bit wire value. For example, 70000 is stored as 4464.
bool readI16Of32(CheckedReader& r, const char* name, int16_t& out) {
    int32_t wide;
    if (!r.i32(name, wide)) return false;
    out = static_cast<int16_t>(wide);
    return true;
}

// One row of the bounty rankings; the kind decides where it goes.
bool readRankRow(CheckedReader& r, velkor::WANTEDRANK_INFO& row, int32_t& ordercol) {
    int32_t logotid, serverid;
    if (!(r.i32("kind", row.kind) && r.i32("idx", row.idx) && readNick<40>(r, "tonick", row.nick) &&
          r.i32("logotid", logotid) && r.i32("serverid", serverid) && r.i32("ordercol", ordercol)))
        return false;
    row.values[kRankLogo] = logotid;
    row.values[kRankServer] = serverid;
    return true;
}

}  // namespace

void msgQueue::onGetXuanShangList(ac::BinaryReadStream& in) {
    CheckedReader r(in);
    GameInfo* info = GameInfo::getInstance();
    // start, read and add are handed to readStoreList together with the count field msgnum.
    auto start = [info](int count) {
        info->clearXuanShangRankInfo();
        info->setXuanShangRankInfoCount(count);
    };
    auto read = [&r](velkor::XUANSHANG_INFO& bounty) {
        int32_t createidx, glevel, viplevel, cd, hurts, length;
        if (!(r.i32("suspectGid", bounty.suspectGid) && r.i32("createidx", createidx) &&
              r.i32("createserver", bounty.createserver) && r.i32("theidx", bounty.theidx) &&
              r.i32("theglevel", glevel) && r.i32("theviplevel", viplevel) &&
              readNick<80>(r, "tonick", bounty.tonick) && r.i32("combat", bounty.combat) && r.i32("CDTine", cd) &&
              r.i32("times4hurt", hurts) && r.i32("times4win", bounty.times4win) &&
              r.i32("usegold", bounty.usegold) && r.i32("timelength", length) &&
              r.i32("GeneralTid", bounty.GeneralTid)))
            return false;
        bounty.theglevel = static_cast<int16_t>(glevel);
        bounty.theviplevel = static_cast<int16_t>(viplevel);
        // The win rate is wins divided by times4hurt; it is 0 when either value is 0. For example,
        // 3 and 4 give 0.75.
        bounty.winRate = (bounty.times4win == 0 || hurts == 0) ? 0.0f : float(bounty.times4win) / float(hurts);
        bounty.timelength = length;
        // Differences of two server values, held within 32 bits.
        bounty.timeLeft = length > cd ? static_cast<int32_t>(std::min<int64_t>(int64_t{length} - cd, INT32_MAX)) : 0;
        bounty.timeOver = cd >= length ? static_cast<int32_t>(std::min<int64_t>(int64_t{cd} - length, INT32_MAX)) : 0;
        return true;
    };
    auto add = [info](const velkor::XUANSHANG_INFO& bounty) { info->addXuanShangRankInfo(bounty); };
    if (!velkor::readStoreList<velkor::XUANSHANG_INFO>(r, "msgnum", start, read, add)) return;
    // The stored list is copied, sorted with compareXuanShangInfo and written back as a whole.
    velkor::WantedRankListInfo sorted = info->getXuanShangRankInfo();
    std::sort(sorted.list.begin(), sorted.list.end(), compareXuanShangInfo);
    info->setXuanShangRankInfo(sorted);
    tellScene(&gameScene::goToXuanShangScene, true);
    if (info->getXuanShangType() == kBountyTypeSecondTab) tellScene(&gameScene::onGetXuanShangList);
}

// A later row replaces an earlier one; each row confirms the lock.
void msgQueue::onGetWantedManInfo(ac::BinaryReadStream& in) {
    CheckedReader r(in);
    int16_t rownum;
    if (!r.i16("rownum", rownum)) return;
    // A reply with no rows shows a message box and leaves the stored target untouched.
    if (rownum == 0) {
        ScreenLinks::get().showMessageBox("本服不存在这个玩家！");
        return;
    }
    GameInfo* info = GameInfo::getInstance();
    // The stored target is cleared only once at least one row is known to follow.
    info->clearWantedManInfo();
    for (int i = 0; i < rownum; ++i) {
        velkor::_UserInfo target;
        if (!(r.i32("idx", target.idx) && readNick<40>(r, "nick", target.nickName) &&
              readI16Of32(r, "glevel", target.glevel) && readI16Of32(r, "viplevel", target.vipLevel) &&
              r.i32("Combat", target.combat) && r.i32("logotid", target.tid)))
            return;
        info->setWantedManInfo(target);
        // The confirmation box is shown once for each row read, not once per reply.
        ScreenLinks::get().showMessageBox("悬赏目标锁定成功!");
    }
    if (info->getLastSceneID() == kSceneWanted)
        tellScene(&gameScene::onGetReinforceInfoByGid);
    else
        tellScene(&gameScene::goToWantedScene, true);
}

void msgQueue::onGetLockWantedResult(ac::BinaryReadStream& in) {
    CheckedReader r(in);
    int16_t ret;
    // A failed or nonzero ret stops here, so the gold changes only on success.
    if (!r.i16("ret", ret) || ret != 0) return;
    int32_t toidx, level, vip, combat, gold, logotid;
    char nick[41];
    // Only selfgold is stored; the target's fields are read just to check that the reply is
    // complete.
    if (!(r.i32("toidx", toidx) && r.text("tonick", nick) && r.i32("toglevel", level) &&
          r.i32("toviplevel", vip) && r.i32("toCombat", combat) && r.i32("selfgold", gold) &&
          r.i32("logotid", logotid)))
        return;
    GameInfo* info = GameInfo::getInstance();
    info->getPlayerInfo().gold = gold;
    if (info->getLastSceneID() == kSceneWanted) ScreenLinks::get().showMessageBox("悬赏发布成功!");
}

// Ten prestige values fit; any beyond the tenth are read and dropped.
void msgQueue::onGetWantedFightResult(ac::BinaryReadStream& in) {
    CheckedReader r(in);
    int32_t fights;
    if (!r.i32("fightTime", fights)) return;
    int32_t prestiges[kTenFights] = {};
    // A 64-bit index is used because the count is a 32-bit wire value; a zero or negative count
    // reads no values.
    for (int64_t i = 0; i < fights; ++i) {
        int32_t value;
        if (!r.i32("iPrestege[i]", value)) return;
        if (i < kTenFights) prestiges[i] = value;
    }
    int16_t quality;
    int32_t gold, prestige, pvpstamina, pvpdeltatime;
    if (!(r.i16("completeQuality", quality) && r.i32("gold", gold) && r.i32("prestige", prestige) &&
          r.i32("pvpstamina", pvpstamina) && r.i32("pvpdeltatime", pvpdeltatime)))
        return;
    GameInfo* info = GameInfo::getInstance();
    playerBaseInfo& p = info->getPlayerInfo();
    p.prestige = prestige;
    p.gold = gold;
    p.pvpstamina = static_cast<int16_t>(pvpstamina);
    p.pvpdeltatime = pvpdeltatime;
    // A copy of the stored result is changed and written back only on the one-fight path.
    GameInfo::WANTEDPK_RESULT result = info->getWantedPkResult();
    result.completeQuality = quality;
    // Only exactly 1 or exactly 10 fights change the stored result and the screen. For any other
    // count, only the player values above are updated.
    if (fights == kOneFight) {
        result.prestige[0] = prestiges[0];
        info->clearWantedPkResult();
        info->setWantedPkResult(result);
        tellScene(&gameScene::goToFight);
    } else if (fights == kTenFights) {
        info->clearWantedPrestige();
        info->setWantedCompleteQuality(quality);
        info->setWantedPrestige(prestiges);
        tellScene(&gameScene::showWantedFightResult);
    }
}

// Kind 1 ranks by time (seconds), kind 2 by a count.
void msgQueue::onGetWantedManOtherFightResult(ac::BinaryReadStream& in) {
    CheckedReader r(in);
    int16_t msgnum;
    if (!r.i16("msgnum", msgnum)) return;
    GameInfo* info = GameInfo::getInstance();
    info->clearWantedRankOne();
    info->clearWantedRankOneFirst();
    for (int i = 0; i < msgnum; ++i) {
        velkor::WANTEDRANK_INFO row;
        int32_t ordercol;
        if (!readRankRow(r, row, ordercol)) return;
        // Count rows keep ordercol in slot 2 and time rows in slot 3. Rows of any other kind are
        // read and dropped.
        if (row.kind == kKindCount) {
            row.values[kRankCountValue] = ordercol;
            info->setWantedRankOne(row);
        } else if (row.kind == kKindTime) {
            row.values[kRankTime] = ordercol;
            info->setWantedRankOneFirst(row);
        }
    }
    tellScene(&gameScene::showWantedDlg, 1);
}

void msgQueue::onGetAllWantedCount(ac::BinaryReadStream& in) {
    CheckedReader r(in);
    int16_t msgnum;
    if (!r.i16("msgnum", msgnum)) return;
    GameInfo* info = GameInfo::getInstance();
    info->clearWantedRankAll();
    info->cleartoWantedRankAll();
    for (int i = 0; i < msgnum; ++i) {
        velkor::WANTEDRANK_INFO row;
        int32_t ordercol;
        if (!readRankRow(r, row, ordercol)) return;
        // Unlike the single-bounty ranking, both kinds keep ordercol in the count slot here. Time
        // rows go to the "to" list and count rows to the other list.
        row.values[kRankCountValue] = ordercol;
        if (row.kind == kKindTime)
            info->settoWantedRankAll(row);
        else if (row.kind == kKindCount)
            info->setWantedRankAll(row);
    }
    tellScene(&gameScene::showWantedRankDlg);
}
