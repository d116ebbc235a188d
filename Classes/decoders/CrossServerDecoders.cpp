// Cross-server arena replies: the top list (10211), the player's state
// (10212, the hub that the tower flag steers), a challenge (10213) and a
// rival's lineup (10214); and the world boss damage views: the player's own
// row (10103), the opening times (10136) and the cross-server ranking
// (10217).

#include <array>
#include <cstdint>

#include "data/GameInfo.h"
#include "data/WorldBossRecords.h"
#include "decoders/CheckedReader.h"
#include "decoders/DecoderSupport.h"
#include "decoders/ScreenLinks.h"
#include "gamescene.h"
#include "msgqueue.h"
#include "taskmanage/TaskManage.h"
#include "taskmanage/TaskMaterial.h"
#include "tcpengine/session.h"

using velkor::CheckedReader;
using velkor::tellScene;
using PlayerInfo = GameInfo::TONGQUETAI_PLAYERINFO;

namespace {

// Tower flags that onGetWorldTongQueTaiStatusByCenterServer acts on: 2 asks for the top list next,
// 3 for the chosen rival's lineup; other values stop at the status.
constexpr int kTowerFlagWorldList = 2;
constexpr int kTowerFlagWorldRival = 3;
constexpr int kWorldBossRankingPage = 1;
// Every piece of a rival's equipment carries this one gid.
constexpr int kRivalEquipGid = 11111;

// Places of GAME_USE_STATUS: the own state and the chosen rival.
enum StatusValue { kCdTime = 0, kLocalRank = 3, kTodayTimes = 4 };
// Places in the rival record from getWTQTPKInfo: the idx and server id that the lineup request
// sends.
enum TargetValue { kTargetIdx = 3, kTargetServer = 4 };

// One slot in wire order tid, star, level; tid 0 is an empty slot that storeRivalGeneral skips.
struct EquipRow {
    int16_t tid, star, level;
};

// One general block of a rival's lineup, in wire order.
struct RivalGeneral {
    int32_t gid = 0;
    int16_t tid, star, level, classes, skillTid, skillStar, skillLevel, formationpos;
    EquipRow weapon, armor, mount, formation, amulet, bookofwar, magicweapon;
    int32_t secondGid, power;
    gameAttribute attrs;
};

bool readEquip(CheckedReader& r, EquipRow& e, const char* tid, const char* star, const char* level) {
    return r.i16(tid, e.tid) && r.i16(star, e.star) && r.i16(level, e.level);
}

// Reads in wire order: gid, general values, seven equipment slots, a second gid, power, eight
// attributes. False means the frame ended inside the block and g is partly filled, so it must not
// be stored.
bool readRivalGeneral(CheckedReader& r, RivalGeneral& g) {
    return r.i32("generalGid", g.gid) && r.i16("generalTid", g.tid) && r.i16("generalStar", g.star) &&
           r.i16("generalLevel", g.level) && r.i16("generalClassses", g.classes) && r.i16("skllTid", g.skillTid) &&
           r.i16("skillStar", g.skillStar) && r.i16("skillLevel", g.skillLevel) &&
           r.i16("formationpos", g.formationpos) &&
           readEquip(r, g.weapon, "weaponTid", "weaponStar", "weaponLevel") &&
           readEquip(r, g.armor, "armorTid", "armorStar", "armorLevel") &&
           readEquip(r, g.mount, "mountTid", "mountStar", "mountLevel") &&
           readEquip(r, g.formation, "formationTid", "formationStar", "formationLevel") &&
           readEquip(r, g.amulet, "amuletTid", "amuletStar", "amuletLevel") &&
           readEquip(r, g.bookofwar, "bookofwarTid", "bookofwarStar", "bookofwarLevel") &&
           readEquip(r, g.magicweapon, "magicweapontid", "magicweaponstar", "magicweaponlevel") &&
           r.i32("gid", g.secondGid) && r.i32("totalpowerCalculation", g.power) &&
           r.i32("attack", g.attrs.attack) && r.i32("defense", g.attrs.defense) && r.i32("tough", g.attrs.tough) &&
           r.i32("hitRate", g.attrs.hitRate) && r.i32("quickattack", g.attrs.quickattack) &&
           r.i32("healthpower", g.attrs.healthpower) && r.i32("criticalattack", g.attrs.criticalattack) &&
           r.i32("dodge", g.attrs.dodge);
}

// The template values a completed general card gives a team member.
void copyTemplateValues(const velkor::GeneralCardEx& card, GeneralInBattle& member) {
    // Shared by rival generals and companions so both carry the same seven template values.
    member.maxexp = card.maxexp;
    member.maxbeforeexp = card.maxbeforeexp;
    member.sellsliver = card.sellsliver;
    member.costsliver = card.costsliver;
    member.eatexp = card.eatexp;
    member.normalskillTid = card.normalskillTid;
    member.initiativeskillid = card.initiativeskillid;
}

// Writes one rival general to three places: a team member in the other player's battle lineup, a
// TQT player row with its formation, and the equipment of that member; then the scene is told to
// show it.
void storeRivalGeneral(GameInfo* info, const RivalGeneral& g) {
    velkor::GeneralCardEx card;
    // The card lookup fills template values from tid, star, level and classes; the member's star
    // comes from the card's max_star, not the wire star.
    info->getGeneralInfoClient(card, g.tid, g.star, g.level, g.classes);
    GeneralInBattle member;
    member.gid = g.gid;
    member.tid = g.tid;
    member.level = g.level;
    member.degree = g.classes;
    member.star = card.max_star;
    copyTemplateValues(card, member);
    member.battle_attrs = g.attrs;
    member.power = g.power;
    member.weapon.tid = g.weapon.tid;
    member.armor.tid = g.armor.tid;
    member.mount.tid = g.mount.tid;
    member.amulet.tid = g.amulet.tid;
    member.bookofwar.tid = g.bookofwar.tid;
    member.magicweapon.tid = g.magicweapon.tid;
    member.formation.tid = g.formation.tid;
    member.pos_formation = g.formationpos;
    velkor::BattleCardInfo& lineup = info->getOtherPlayerBattleCardInfo();
    lineup.addGeneralInBattle(member);

    TQTPLAYER_INFO entry;
    entry.formationTid = g.formation.tid;
    entry.formationStar = g.formation.star;
    entry.formationLevel = g.formation.level;
    entry.generalTid = g.tid;
    entry.generalStar = g.star;
    entry.generalLevel = g.level;
    entry.generalClasses = g.classes;
    entry.formationpos = g.formationpos;
    info->addTQTPlayerInfo(entry);

    // Formation is kept only as a tid and in the TQT row, not as equipment. Slots with tid 0 are
    // skipped, so a general with only a weapon gets one setEquipByGid call.
    for (const EquipRow* piece : {&g.armor, &g.weapon, &g.mount, &g.amulet, &g.bookofwar, &g.magicweapon}) {
        if (piece->tid == 0) continue;
        velkor::EquipCardEx equip;
        // Template values come first; gid, tid, star, level and owner are set over them, the owner
        // being the general's gid.
        info->getEquipmentInfo(equip, piece->tid, piece->star, piece->level);
        equip.gid = kRivalEquipGid;
        equip.tid = piece->tid;
        equip.star = piece->star;
        equip.level = piece->level;
        equip.idx_owner = g.gid;
        lineup.setEquipByGid(g.gid, equip);
    }
    // The wire position is passed less one, so formationpos 1 reaches the scene as slot 0.
    tellScene(&gameScene::onGetGeneralInbattle, int{g.gid}, 0, g.formationpos - 1);
}

}  // namespace

// Replaces the stored world top list: it is cleared once the count is read, then each complete row
// is added; a frame that ends inside a row returns with the rows before it kept and without
// opening the scene.
void msgQueue::onGetWorldTongQueTaiListByCenterServer(ac::BinaryReadStream& in) {
    CheckedReader r(in);
    int16_t rownum;
    if (!r.i16("rownum", rownum)) return;
    GameInfo* info = GameInfo::getInstance();
    info->clearWorldTQTTenPlayerInfo();
    for (int i = 0; i < rownum; ++i) {
        PlayerInfo entry;
        int32_t* v = entry.worldValues;
        char nick[41];
        if (!(r.i32("rank", v[PlayerInfo::kWorldRank]) && r.i32("idx", v[PlayerInfo::kWorldIdx]) &&
              r.i32("serverid", v[PlayerInfo::kWorldServer])))
            return;
        // Only the nick read runs with Failure::LogOnly; Report is set again before the numeric
        // fields that follow.
        r.setFailure(CheckedReader::Failure::LogOnly);
        if (!r.text("nick", nick)) return;
        r.setFailure(CheckedReader::Failure::Report);
        if (!(r.i32("logotid", v[PlayerInfo::kWorldLogo]) && r.i32("glevel", v[PlayerInfo::kWorldLevel]) &&
              r.i32("viplevel", v[PlayerInfo::kWorldVip])))
            return;
        velkor::GeneralCardEx card;
        // The logo id is narrowed to 16 bits and looked up with star, level and classes 0; the
        // card supplies the row's small image and star.
        info->getGeneralInfoClient(card, static_cast<int16_t>(v[PlayerInfo::kWorldLogo]), 0, 0, 0);
        velkor::storeText(entry.worldText2, card.general_small_image, "general_small_image");
        entry.star = card.max_star;
        velkor::storeText(entry.worldText1, nick, "nick");
        info->addWorldTQTTenPlayerInfo(entry);
    }
    tellScene(&gameScene::goToCraftWorldTongQueTaiScene, true);
}

// Wire order is localRank, cdtime, todaytimes; they land in places 3, 0 and 4. The status is
// stored before the tower flag picks the next request.
void msgQueue::onGetWorldTongQueTaiStatusByCenterServer(ac::BinaryReadStream& in) {
    CheckedReader r(in);
    GameInfo::GAME_USE_STATUS status;
    if (!(r.i32("localRank", status.values[kLocalRank]) && r.i32("cdtime", status.values[kCdTime]) &&
          r.i32("todaytimes", status.values[kTodayTimes])))
        return;
    GameInfo* info = GameInfo::getInstance();
    info->setWTQTStatus(&status);
    switch (info->getTowerFlag()) {
        case kTowerFlagWorldList:
            gameScene::beginRequest()->snToGetWorldTongQueTaiListByCenterServer();
            break;
        case kTowerFlagWorldRival: {
            // The rival's idx and server come from the record GameInfo holds, not from this reply.
            const GameInfo::GAME_USE_STATUS& target = info->getWTQTPKInfo();
            gameScene::beginRequest()->snToGetWorldTongQueTaiPlayerInfo(target.values[kTargetIdx],
                                                                        target.values[kTargetServer]);
            break;
        }
        default:
            break;
    }
}

// All eight values are read before anything is stored, so a short frame changes neither the player
// nor the result.
void msgQueue::onGetWorldTongQueTaiwar(ac::BinaryReadStream& in) {
    CheckedReader r(in);
    int16_t quality;
    int32_t silver, gold, exp, prestige, warsoul, qisoul, merit;
    if (!(r.i16("quality", quality) && r.i32("sliver", silver) && r.i32("gold", gold) && r.i32("exp", exp) &&
          r.i32("prestige", prestige) && r.i32("warsoul", warsoul) && r.i32("qisoul", qisoul) &&
          r.i32("gongxun", merit)))
        return;
    GameInfo* info = GameInfo::getInstance();
    playerBaseInfo& p = info->getPlayerInfo();
    // The result holds gains: each is the new total minus the stored one, worked out before the
    // totals are overwritten. With 1000 silver stored and 1500 on the wire, sliver is 500.
    GameInfo::TQTCHALLENGE_RESULT result;
    result.completeQuality = quality;
    result.sliver = silver - p.silver;
    result.exp = exp - p.exp;
    result.prestige = prestige - p.prestige;
    p.gold = gold;
    p.exp = exp;
    p.silver = silver;
    p.qisoul = qisoul;
    p.warsoul = warsoul;
    p.prestige = prestige;
    p.exploit = merit;
    info->setChallengResult(result);
    velkor::ScreenLinks::get().reLoadPlayerInfo();
    tellScene(&gameScene::goToFight);
}

// Replaces the rival's lineup, TQT rows and companions. Each list is cleared before its rows are
// read; a frame that ends partway keeps the rows read so far and skips the power, the task event
// and everything after.
void msgQueue::onGetWorldTongQueTaiPlayerInfo(ac::BinaryReadStream& in) {
    CheckedReader r(in);
    int32_t generalnum;
    if (!r.i32("generalnum", generalnum)) return;
    GameInfo* info = GameInfo::getInstance();
    info->getOtherPlayerBattleCardInfo().clearBattleCompose();
    info->clearTQTPlayerInfo();
    for (int64_t i = 0; i < generalnum; ++i) {
        RivalGeneral g;
        if (!readRivalGeneral(r, g)) return;
        storeRivalGeneral(info, g);
    }
    int32_t totalPower;
    // The total power follows the last general block; it goes into the enemy record GameInfo
    // returns by reference, which is then set back.
    if (!r.i32("totalpowerCalculations", totalPower)) return;
    GameInfo::BATTLE_RESULT_ARMYINFO& enemy = info->getWTQTEmlemyInfo();
    enemy.power = totalPower;
    info->setWTQTEmlemyInfo(&enemy);

    // The companions are cleared before their count is read, so a frame ending here leaves none.
    info->clearOtherLittleFriendCard();
    int16_t companions;
    if (!r.i16("littlefriendnum", companions)) return;
    for (int i = 0; i < companions; ++i) {
        GeneralInBattle member;
        int16_t tid, classes, level, pos;
        if (!(r.i32("Gid", member.gid) && r.i16("Tid", tid) && r.i16("classes", classes) &&
              r.i16("level", level) && r.i16("pos", pos)))
            return;
        velkor::GeneralCardEx card;
        // Companions are looked up with star 0; their star comes from the card's max_star and
        // their plain attributes from the card, while their position goes to pos_index rather than
        // pos_formation.
        info->getGeneralInfoClient(card, tid, 0, level, classes);
        member.tid = tid;
        member.degree = classes;
        member.level = level;
        member.pos_index = pos;
        member.star = card.max_star;
        member.attrs = card.attrs;
        copyTemplateValues(card, member);
        info->addOtherLittleFriendCard(member);
    }
    CTaskTongQueTai::autoSetup();
    // The arena task reads the power as a number, not through a pointer.
    CTaskEvent event(kEventRivalShown);
    event.pushData(reinterpret_cast<void*>(static_cast<intptr_t>(totalPower)));
    CTaskManage::sendEvent(event);
}

// Nicks stay in GBK; the boss ranking converts them as it draws.
void msgQueue::onGetAllWorldBossHarmInfoByCenterServer(ac::BinaryReadStream& in) {
    CheckedReader r(in);
    int16_t rownum;
    if (!r.i16("rownum", rownum)) return;
    GameInfo* info = GameInfo::getInstance();
    info->clearAllWorldBossHarmInfo();
    for (int i = 0; i < rownum; ++i) {
        GameInfo::ALL_WORLD_BOSS_HARM_INFO row;
        // Every row records the full wire count, so each row of a five-row reply carries count 5.
        row.count = rownum;
        char nick[81];
        if (!(r.i32("serverid", row.serverid) && r.i32("idx", row.idx))) return;
        r.setFailure(CheckedReader::Failure::LogOnly);
        // The nick is read under LogOnly and kept as GBK in the row before its numeric fields are
        // read.
        if (!r.text("nick", nick)) return;
        r.setFailure(CheckedReader::Failure::Report);
        velkor::storeGbkText(row.nick, nick, "nick");
        if (!(r.i32("logotid", row.logotid) && r.i32("glevel", row.glevel) && r.i32("viplevel", row.viplevel) &&
              r.i32("bosskind", row.bosskind) && r.i32("damage", row.damage)))
            return;
        info->addAllWorldBossHarmInfo(row);
    }
    tellScene(&gameScene::showWorldBossLayer, kWorldBossRankingPage);
}

// At most one row is meant; rows after the first are not read.
void msgQueue::onGetWorldBossHarmListInfo(ac::BinaryReadStream& in) {
    CheckedReader r(in);
    // Index and the two damage values start at 0, so a reply with no row sends a zeroed user
    // record.
    int16_t rownum, index = 0;
    int32_t damage = 0, damageCount = 0;
    if (!r.i16("rownum", rownum)) return;
    if (rownum != 0 && !(r.i16("index", index) && r.i32("damage", damage) && r.i32("damageCount", damageCount)))
        return;
    // Zero-initialized; onWorldBossInfo is handed its address before the reply's damage, count and
    // index are set, then onWorldBossHarmList gets the filled record.
    velkor::WORLD_BOSS_USER user{};
    tellScene(&gameScene::onWorldBossInfo, &user);
    user.damageCount = damageCount;
    user.damage = damage;
    user.index = index;
    tellScene(&gameScene::onWorldBossHarmList, user);
}

// A boss without times (both 0) still gets its schedule written, but the
// home screen is told only when every boss has them.
void msgQueue::onGetAllWorldBossTime(ac::BinaryReadStream& in) {
    CheckedReader r(in);
    int16_t rownum;
    if (!r.i16("rownum", rownum)) return;
    // skip starts true for an empty list and turns true for any boss whose start and end are both
    // 0. With three bosses where the second reads 0 and 0, all three schedules are written and the
    // home screen is not told.
    bool skip = rownum == 0;
    GameInfo* info = GameInfo::getInstance();
    for (int i = 0; i < rownum; ++i) {
        int32_t start, end, health;
        int16_t tid;
        if (!(r.i32("startime", start) && r.i32("overtime", end) && r.i32("nowbosshealthpower", health) &&
              r.i16("tid", tid)))
            return;
        if (start == 0 && end == 0) skip = true;
        info->setWorldBossScheduleTime(start, end, tid, health);
    }
    if (!skip) tellScene(&gameScene::onGetAllWorldBossTime);
}
