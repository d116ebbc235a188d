// The TongQueTai arena and the replies next to it: 10069, 10070, 10071,
// 10172, 10072, 10073, 10075, 10076, 10158, 10077, 10079, 10080.

#include <cstdint>
#include <ctime>
#include <vector>

#include "CCUserDefault.h"
#include "data/GameInfo.h"
#include "data/TextField.h"
#include "decoders/DecoderSupport.h"
#include "decoders/ScreenLinks.h"
#include "gamescene.h"
#include "msgqueue.h"
#include "taskmanage/TaskManage.h"
#include "taskmanage/TaskMaterial.h"
#include "tcpengine/session.h"
#include "tcpengine/util/log.h"

using velkor::CheckedReader;
using velkor::ListCount;
using velkor::tellScene;

namespace {

// The settings page the scene is sent to after a binding succeeds or was already made.
constexpr int kSettingsBindingPage = 14;

// The next local midnight, in seconds of the device clock.
int32_t nextMidnight() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // Example: at 14:30:20 local time this subtracts 1800 + 50400 + 20 = 52220 seconds to reach
    // today's midnight, then adds 86400.
    return static_cast<int32_t>(now - local.tm_min * 60 - local.tm_hour * 3600 - local.tm_sec + 86400);
}

// One row of the top-ten and near-rank lists; the lead general's picture
// comes from its template at the given level.
bool readArenaPlayer(CheckedReader& r, GameInfo::TONGQUETAI_PLAYERINFO& row, int cardLevel) {
    // The name is read into a local buffer and stored with storeText only after every field of the
    // row has been read.
    char nick[129];
    int16_t tid, star;
    if (!(r.i32("idx", row.idx) && r.text("nick", nick) && r.i16("glevel", row.level) && r.i16("cardtid", tid) &&
          r.i16("cardstar", star) && r.i16("rank", row.rank) && r.i32("combat", row.combat)))
        return false;
    row.tid = tid;
    row.star = star;
    velkor::storeText(row.nick, nick, "nick");
    velkor::GeneralCardEx card;
    // The picture comes from the template at the caller's cardLevel: 0 for the top-ten list, 1 for
    // the near-rank list.
    GameInfo::getInstance()->getGeneralInfoClient(card, tid, star, cardLevel, 0);
    velkor::copyText(row.image, card.general_small_image, "general_small_image");
    return true;
}

template <typename Add>
bool readArenaList(CheckedReader& r, int cardLevel, Add add) {
    ListCount rows;
    if (!velkor::readCount16(r, "rownum", rows, velkor::kUnboundedList)) return false;
    for (int i = 0; i < rows.rows; ++i) {
        GameInfo::TONGQUETAI_PLAYERINFO row;
        if (!readArenaPlayer(r, row, cardLevel)) return false;
        add(row);
    }
    return true;
}

// 10071 and 10172: the gains are the new totals minus the values held before.
void readChallengeResult(ac::BinaryReadStream& in) {
    CheckedReader r(in);
    int16_t quality;
    int32_t pvpstamina, pvpdeltatime, silver, exp, prestige;
    if (!(r.i16("completeQuality", quality) && r.i32("pvpstamina", pvpstamina) &&
          r.i32("pvpdeltatime", pvpdeltatime) && r.i32("sliver", silver) && r.i32("exp", exp) &&
          r.i32("prestige", prestige)))
        return;
    GameInfo* info = GameInfo::getInstance();
    playerBaseInfo& p = info->getPlayerInfo();
    // The gains are taken before the totals below are overwritten. Example: holding 500 silver, a
    // reply of 650 gives 150.
    GameInfo::TQTCHALLENGE_RESULT result{quality, pvpstamina, pvpdeltatime, silver - p.silver, exp - p.exp,
                                         prestige - p.prestige};
    p.pvpdeltatime = pvpdeltatime;
    // pvpstamina arrives as 32 bits but the player keeps only 16.
    p.pvpstamina = static_cast<int16_t>(pvpstamina);
    p.silver = silver;
    p.prestige = prestige;
    p.exp = exp;
    info->setChallengResult(result);
    LOGD("Battle::TQT Back");
    tellScene(&gameScene::goToFight);
}

// One general of another player's lineup: the card values from its template,
// the equipment triples in slot order, its place in the formation.
struct LineupRow {
    int32_t formationTid = 0, formationStar = 0;
    int16_t formationLevel = 0;
    int32_t gid = 0, tid = 0, star = 0, level = 0, classes = 0;
    int16_t formationpos = 0;
    int16_t equips[kEquipKindCount][3] = {};
};

// Reads nine fixed fields, then three 16-bit values per equipment kind; any missing field fails
// the whole row.
bool readLineupRow(CheckedReader& r, LineupRow& row) {
    if (!(r.i32("formationTid", row.formationTid) && r.i32("formationStar", row.formationStar) &&
          r.i16("formationLevel", row.formationLevel) && r.i32("generalGid", row.gid) &&
          r.i32("generalTid", row.tid) && r.i32("generalStar", row.star) && r.i32("generalLevel", row.level) &&
          r.i32("generalClasses", row.classes) && r.i16("formationpos", row.formationpos)))
        return false;
    for (auto& triple : row.equips)
        for (int16_t& value : triple)
            if (!r.i16("t", value)) return false;
    return true;
}

// Fills the general from its template at the row's star, level and class and adds it to the other
// player's lineup at place index. Then it sets each equipment by the general's gid and appends a
// summary row in read order.
void storeLineupRow(const LineupRow& row, int index) {
    GameInfo* info = GameInfo::getInstance();
    velkor::BattleCardInfo& lineup = info->getOtherPlayerBattleCardInfo();
    velkor::GeneralCardEx card;
    info->getGeneralInfoClient(card, row.tid, row.star, row.level, row.classes);
    GeneralInBattle general;
    general.gid = row.gid;
    general.tid = static_cast<int16_t>(row.tid);
    general.star = static_cast<int16_t>(row.star);
    general.level = static_cast<int16_t>(row.level);
    general.degree = static_cast<int16_t>(row.classes);
    general.maxexp = card.maxexp;
    general.maxbeforeexp = card.maxbeforeexp;
    general.sellsliver = card.sellsliver;
    general.costsliver = card.costsliver;
    general.eatexp = card.eatexp;
    general.normalskillTid = card.normalskillTid;
    general.initiativeskillid = card.initiativeskillid;
    general.attrs = card.attrs;
    // Slot j+1 takes triple j, so kind numbers start at 1.
    for (int j = 0; j < kEquipKindCount; ++j) {
        general.equipSlot(j + 1)->tid = row.equips[j][0];
        STAR_LEVEL_GROUP* starLevel = general.equipStarLevel(j + 1);
        starLevel->star = row.equips[j][1];
        starLevel->level = row.equips[j][2];
    }
    general.formation.tid = static_cast<int16_t>(row.formationTid);
    general.pos_formation = row.formationpos;
    general.pos_index = static_cast<int16_t>(index);
    lineup.addGeneralInBattle(general);
    for (int j = 0; j < kEquipKindCount; ++j) {
        const int16_t* triple = row.equips[j];
        // A tid below 1 is an empty slot, and no equipment card is built for it.
        if (triple[0] < 1) continue;
        velkor::EquipCardEx completed;
        info->getEquipmentInfo(completed, triple[0], triple[1], triple[2]);
        EquipCard equip = completed;
        // A gid made up to be unique within this lineup: place 2, kind 3 gives 203. It stays
        // unique while kinds stay below 100.
        equip.gid = index * 100 + j + 1;
        equip.tid = triple[0];
        equip.star = triple[1];
        equip.level = triple[2];
        equip.idx_owner = row.gid;
        equip.kind = static_cast<uint8_t>(j + 1);  // the slot order is the kind order
        lineup.setEquipByGid(row.gid, equip);
    }
    TQTPLAYER_INFO summary;
    summary.formationTid = row.formationTid;
    summary.formationStar = row.formationStar;
    summary.formationLevel = row.formationLevel;
    summary.generalTid = row.tid;
    summary.generalStar = row.star;
    summary.generalLevel = row.level;
    summary.generalClasses = row.classes;
    summary.formationpos = row.formationpos;
    info->addTQTPlayerInfo(summary);
}

}  // namespace

void msgQueue::onGetRankTenPlayerInfo(ac::BinaryReadStream& in) {
    CheckedReader r(in);
    GameInfo* info = GameInfo::getInstance();
    info->clearTQTTenPlayerInfo();
    // The list is cleared first, so a cut frame leaves only the rows read. The near-rank list is
    // requested only after the top ten was read completely.
    if (!readArenaList(r, 0, [info](const auto& row) { info->addTQTTenPlayerInfo(row); })) return;
    gameScene::beginRequest()->snToGetRankNearPlayerInfo();
}

void msgQueue::onGetRankNearPlayerInfo(ac::BinaryReadStream& in) {
    CheckedReader r(in);
    GameInfo* info = GameInfo::getInstance();
    info->clearTQTNearPlayerInfo();
    if (!readArenaList(r, 1, [info](const auto& row) { info->addTQTNearPlayerInfo(row); })) return;
    tellScene(&gameScene::onGetRankNearPlayerInfo);
}

void msgQueue::onGetRankChallengeResult(ac::BinaryReadStream& in) { readChallengeResult(in); }

void msgQueue::onGetRankChallengeResultNew(ac::BinaryReadStream& in) { readChallengeResult(in); }

// The first reply after start-up only stores: the home screen asks for it
// before any arena screen exists.
void msgQueue::onGetZerotimeRank(ac::BinaryReadStream& in) {
    // Counted before parsing, so the store-only turn is used by the first reply even if it is
    // malformed.
    ++m_zeroTimeReplies;
    CheckedReader r(in);
    int16_t num, rank = 0, isGet = 0;
    if (!r.i16("num", num)) return;
    // A num of 0 carries no rank or isGet, and both then stay 0.
    if (num != 0 && !(r.i16("rank", rank) && r.i16("isGet", isGet))) return;
    GameInfo* info = GameInfo::getInstance();
    info->setZeroTimeRankResult(num, rank, isGet, nextMidnight());
    // The arena jump is set only when num is 1 and isGet is 0.
    info->setTQTJump(num == 1 && isGet == 0);
    if (m_zeroTimeReplies != 1) tellScene(&gameScene::onGetZerotimeRank);
}

void msgQueue::onGetRankReward(ac::BinaryReadStream& in) {
    CheckedReader r(in);
    int32_t gold, silver;
    if (!(r.i32("gold", gold) && r.i32("silver", silver))) return;
    GameInfo* info = GameInfo::getInstance();
    playerBaseInfo& p = info->getPlayerInfo();
    p.gold = gold;
    p.silver = silver;
    tellScene(&gameScene::onGetRankReward);
    // The reward is marked taken locally: num becomes 0, isGet 1, the reset time the next
    // midnight, and the stored rank is kept.
    GameInfo::TQTZEROTIMERANK_RESULT state = info->getZeroTimeRankResult();
    state.num = 0;
    state.isGet = 1;
    state.resetTime = nextMidnight();
    info->setZeroTimeRankResult(state);
    info->setTQTJump(false);
    tellScene(&gameScene::onGetZerotimeRank);
}

void msgQueue::onGetBindingThirdPartyAccount(ac::BinaryReadStream& in) {
    CheckedReader r(in);
    int32_t ret;
    if (!r.i32("ret", ret)) return;
    cocos2d::CCUserDefault* defaults = cocos2d::CCUserDefault::sharedUserDefault();
    velkor::ScreenLinks& links = velkor::ScreenLinks::get();
    // -2 is handled like 0: the sign-in flag is set and the settings page is shown, and only the
    // message differs.
    switch (ret) {
        case -2:
        case 0:
            links.showMessageBox(ret == 0 ? "恭喜，您的账号跟 您的QQ账号绑定成功！" : "您的账号已经绑定过QQ！");
            defaults->setBoolForKey("Third_Party_logined", true);
            tellScene(&gameScene::onGetBindingThirdPartyAccount, kSettingsBindingPage);
            break;
        case -1:
            // -1 opens the switch-account dialog instead of showing a message.
            tellScene(&gameScene::showSwitchAccountDlg);
            break;
        default:
            links.showMessageBox("账号绑定失败！");
            break;
    }
    // Flushed on every path, including the failure path that changed nothing.
    defaults->flush();
}

// A negative size is an empty selection; the scene copies what it keeps.
void msgQueue::onGetOneKeyCardInfo(ac::BinaryReadStream& in) {
    CheckedReader r(in);
    ListCount rows;
    if (!velkor::readCount16(r, "size", rows, velkor::kUnboundedList)) return;
    // The vector is sized up front, and a short frame returns before the scene sees any of it.
    std::vector<Card> cards(static_cast<size_t>(rows.rows));
    for (Card& card : cards) {
        int16_t tid, star, level, degree;
        if (!(r.i32("gid", card.gid) && r.i16("tid", tid) && r.i16("star", star) && r.i16("level", level) &&
              r.i16("degree", degree)))
            return;
        card.tid = tid;
        card.star = star;
        card.level = level;
        card.degree = degree;
    }
    tellScene(&gameScene::onGetOneKeyCardInfo, cards.data(), static_cast<int>(cards.size()));
}

void msgQueue::onGetHandlerRound3BtnCmd(ac::BinaryReadStream& in) {
    CheckedReader r(in);
    int16_t kind;
    // Only kind 1 carries goods; any other kind ends the reply with no effect.
    if (!r.i16("kind", kind) || kind != 1) return;
    ListCount goods;
    if (!velkor::readCount16(r, "size", goods, velkor::kUnboundedList)) return;
    BATTLE_RESULT result;
    for (int i = 0; i < goods.rows; ++i) {
        velkor::BATTLE_LOST entry;
        if (!velkor::readGoods(r, entry)) return;
        result.lost.push_back(entry);
    }
    // Every good is read before the dialog shows, so a cut list shows nothing and skips the player
    // refresh.
    tellScene(&gameScene::showGetGiftDlgWithResult, static_cast<const char*>(nullptr), &result);
    Session::getInstance()->snToGetPlayerInfo();
}

// Nothing is read from the frame.
void msgQueue::onEmptyReply10077(ac::BinaryReadStream&) {}

// Another player's lineup, then the power of the first seven places. Power
// rows of places the lineup does not fill are read and dropped.
void msgQueue::onGetTQTPlayerInfo(ac::BinaryReadStream& in) {
    CheckedReader r(in);
    GameInfo* info = GameInfo::getInstance();
    // The summary rows and the battle compose are both cleared before reading, so a failed frame
    // leaves a partial lineup.
    info->clearTQTPlayerInfo();
    ListCount rows;
    if (!velkor::readCount16(r, "num", rows, velkor::kUnboundedList)) return;
    velkor::BattleCardInfo& lineup = info->getOtherPlayerBattleCardInfo();
    lineup.clearBattleCompose();
    for (int i = 0; i < rows.rows; ++i) {
        LineupRow row;
        if (!readLineupRow(r, row)) return;
        storeLineupRow(row, i);
    }
    int32_t fightingPower;
    // Read after the lineup rows. A frame cut before it leaves the lineup stored but sets up no
    // task and sends no event.
    if (!r.i32("fightingPower", fightingPower)) return;
    velkor::PowerRows power;
    if (!velkor::readPowerRows(r, "t", power)) return;
    // The first value of each power row replaces the general's gid before applyPowerRow uses the
    // row.
    for (int k = 0; k < velkor::kPowerRows && k < static_cast<int>(lineup.getBattleComposeSize()); ++k) {
        GeneralInBattle& general = lineup.getBattleComposeByIndex(static_cast<unsigned>(k)).general;
        general.gid = power[k][0];
        velkor::applyPowerRow(power[k], general);
    }
    // The task is set up before the event is sent, and the fighting power travels as the event's
    // data packed into a pointer.
    CTaskTongQueTai::autoSetup();
    CTaskEvent shown(kEventRivalShown);
    shown.pushData(reinterpret_cast<void*>(static_cast<intptr_t>(fightingPower)));
    CTaskManage::sendEvent(shown);
}

// Album pages add up; the album screen is told once it holds every pair.
void msgQueue::onGetIllustrated(ac::BinaryReadStream& in) {
    CheckedReader r(in);
    int16_t total;
    ListCount rows;
    if (!(r.i16("totlenum", total) && velkor::readCount16(r, "num", rows, velkor::kUnboundedList))) return;
    GameInfo* info = GameInfo::getInstance();
    for (int i = 0; i < rows.rows; ++i) {
        int16_t tid, star;
        if (!(r.i16("tid", tid) && r.i16("star", star))) return;
        info->addIllustratedCard(tid, star);
    }
    // Example: with total 40, 25 cards already held and a page of 15 make 40, so the screen is
    // told. A frame cut part way keeps the cards already added.
    if (info->getIllustratedCount() == total) tellScene(&gameScene::onGetIllustrated);
}
