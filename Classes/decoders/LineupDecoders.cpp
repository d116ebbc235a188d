// The player's lineup, its equipment and formation, the companions, the
// battle values and the player's power: 10003, 10177, 10018, 10020, 10021,
// 10025, 10031, 10090, 10156, 10167, 10168.
//
// A lineup general's six equipment slots follow the equipment kinds 1 to 6:
// weapon, armor, mount, amulet, book of war, magic weapon. A card put on a
// general lands in the slot of the kind its script data gives, whatever
// group of the frame it came in.

#include <array>
#include <string>
#include <vector>

#include "data/GameInfo.h"
#include "data/SceneIds.h"
#include "decoders/CardRows.h"
#include "decoders/CheckedReader.h"
#include "decoders/DecoderSupport.h"
#include "decoders/ScreenLinks.h"
#include "gamescene.h"
#include "msgqueue.h"
#include "tcpengine/session.h"
#include "tcpengine/util/log.h"

using velkor::CardRow;
using velkor::CheckedReader;
using velkor::tellScene;

namespace {

// Decodes the lineup, equipment, formation, companion, battle-value and power replies into
// GameInfo, then tells the running scene. Both lineup replies start with beginLineup and read each
// row into a LineupRow. lineupGeneral builds the battle general from the row and tellGridCell
// places it on a grid cell. endLineup then asks for the player's power, and the power reply copies
// per-general values onto the lineup cards, so it has to come after the lineup. Equipment and
// formation broadcasts patch single cards of the stored lineup. Equipment and companion changes
// ask for the power again.
constexpr int kGridCells = 9;
// Team flag 7 is set back to 0 whenever a companion list arrives. Companion change type 2 removes
// a companion; any other type puts a card in.
constexpr int kTeamFlagAfterCompanions = 7;
constexpr int kRemoveCompanion = 2;

// One lineup row as both lineup replies carry it.
struct LineupRow {
    CardRow card;
    int16_t degree = 0;
    // slots[k] holds equipment kind k + 1, so the weapon is slots[0] and the magic weapon
    // slots[5], even where the wire puts other fields between them.
    IDX_GROUP slots[kEquipKindCount];  // by equipment kind - 1
    IDX_GROUP formation;
    int16_t posFormation = 0;
    int16_t posIndex = 0;
};

// Builds the general's template values from its tid, star, level and degree, then applies the card
// row. The degree, slots, formation and positions are set after that, so the row's values replace
// the template ones.
GeneralInBattle lineupGeneral(const LineupRow& row) {
    GeneralInBattle g;
    const CardRow& c = row.card;
    // Only the GeneralCardClint base is assigned, so GeneralInBattle's own fields stay at their
    // defaults until they are set below.
    static_cast<GeneralCardClint&>(g) = velkor::completedGeneral(c.tid, c.star, c.level, row.degree);
    c.applyTo(g);
    g.degree = row.degree;
    for (int kind = kEquipWeapon; kind <= kEquipMagicWeapon; ++kind) *g.equipSlot(kind) = row.slots[kind - 1];
    g.formation = row.formation;
    g.pos_formation = row.posFormation;
    g.pos_index = row.posIndex;
    // The formation screen marks what the general wears as not yet known.
    if (GameInfo::runningSceneId() == kSceneZhengFa) {
        // Every worn gid above 0 becomes -1, and so does the formation's; gids of 0 or below are
        // left alone, so an empty slot stays empty.
        for (int kind = kEquipWeapon; kind <= kEquipMagicWeapon; ++kind)
            if (g.equipSlot(kind)->gid > 0) g.equipSlot(kind)->gid = -1;
        if (g.formation.gid > 0) g.formation.gid = -1;
    }
    return g;
}

// The grid screens keep nine cells; a cell outside them reaches no screen.
void tellGridCell(const LineupRow& row) {
    // posFormation counts from 1. Example: posFormation 1 maps to cell 0 and 9 maps to cell 8,
    // while 0 or 10 fails the range check. The card is added to the lineup before this check runs.
    const int cell = row.posFormation - 1;
    if (!velkor::indexInRange(cell, 0, kGridCells, "lineup grid cell")) return;
    tellScene(&gameScene::onGetGeneralInbattle, row.card.gid, int{row.posIndex}, cell);
}

// The lineup replies start the same way before any field is read...
void beginLineup() {
    // The scene hears that the lineup is done and the stored lineup is cleared before any read. A
    // reply that fails midway therefore keeps only the rows read before the failure.
    tellScene(&gameScene::onGetGeneralInbattleDone);
    GameInfo::getInstance()->clearBattleCard();
}

// ...and end the same way when the lineup is not empty.
void endLineup() {
    // The power reply copies its values onto the cards just added. On the setting scene this also
    // clears the scene id and goes to the ShouYe scene.
    velkor::requestPlayerPower();
    if (GameInfo::runningSceneId() == kSceneSetting) {
        GameInfo::getInstance()->clearSceneID();
        tellScene(&gameScene::goToShouYeScene, true);
    }
}

// Short wire order: card, weapon, armor, mount, degree, formation gid and tid, grid position and
// index, then amulet, book of war and magic weapon. The slots are still filled in kind order.
bool readShortLineupRow(CheckedReader& r, LineupRow& row) {
    IDX_GROUP* s = row.slots;
    int16_t formationTid;
    if (!(velkor::readCardRow(r, row.card, velkor::kPageCardNames) &&
          velkor::readWornSlot(r, "weapon_gid", "weapon_tid", s[0]) &&
          velkor::readWornSlot(r, "armor_gid", "armor_tid", s[1]) &&
          velkor::readWornSlot(r, "mount_gid", "mount_tid", s[2]) && r.i16("general_degree", row.degree) &&
          r.i32("formation_gid", row.formation.gid) && r.i16("formation_tid", formationTid) &&
          r.i16("pos_formation", row.posFormation) && r.i16("pos_index", row.posIndex) &&
          velkor::readWornSlot(r, "amulet_gid", "amulet_tid", s[3]) &&
          velkor::readWornSlot(r, "bookofwar_gid", "bookofwar_tid", s[4]) &&
          velkor::readWornSlot(r, "magicweapon_gid", "magicweapon_tid", s[5])))
        return false;
    // The 16-bit tid is copied into the formation only after the whole row has read.
    row.formation.tid = formationTid;
    return true;
}

// One equipment group of the long lineup row: "<slot>_gid", "_tid",
// "_star", "_level" and, for the last three kinds, "_exp".
bool readWornEquip(CheckedReader& r, const std::string& slot, bool withExp, CardRow& out) {
    return r.i32((slot + "_gid").c_str(), out.gid) && r.i16((slot + "_tid").c_str(), out.tid) &&
           r.i16((slot + "_star").c_str(), out.star) && r.i16((slot + "_level").c_str(), out.level) &&
           (!withExp || r.i32((slot + "_exp").c_str(), out.exp));
}

// Completes the card, gives it to the general and puts it on its kind's slot.
void wear(int generalGid, const CardRow& worn) {
    // A gid of 0 marks an empty slot, and nothing is stored for it.
    if (worn.gid == 0) return;
    velkor::EquipCardEx card = velkor::completedEquip(worn.tid, worn.star, worn.level);
    // The owner is set on a copy, so the caller's row is left unchanged.
    CardRow owned = worn;
    owned.owner = generalGid;
    owned.applyTo(card);
    GameInfo::getInstance()->setBattleEquipByGid(generalGid, card);
}

// Builds the formation card with the given degree, locks it and sets it as the current formation;
// a later call overwrites it.
void useFormation(const CardRow& row, int degree) {
    velkor::FormationCardEx card = velkor::formationCard(row, degree);
    card.isLock = 1;
    GameInfo::getInstance()->setCurrentFormationCard(card);
}

// Reads the eight battle values in wire order. onCalculateEffectlists stores index 6 (crit) as
// criticalattack and index 7 (fire flag) as dodge.
bool readBattleValues(CheckedReader& r, int16_t (&v)[8]) {
    static constexpr const char* kNames[8] = {"WarABattack",       "WarABdefense",     "WarABmagicpower",
                                              "WarABmagicdefense", "WarABquickattack", "WarABhealthpower",
                                              "WarABcrit",         "WarABfireflag"};
    for (int i = 0; i < 8; ++i)
        if (!r.i16(kNames[i], v[i])) return false;
    return true;
}

}  // namespace

void msgQueue::getGeneralInbattlePKG(ac::BinaryReadStream& in) {
    beginLineup();
    CheckedReader r(in);
    int16_t size1;
    if (!r.i16("size1", size1)) return;
    GameInfo* info = GameInfo::getInstance();
    // size1 is 16-bit. A negative count reads no rows, but since it is not 0 the lineup is still
    // ended.
    for (int i = 0; i < size1; ++i) {
        LineupRow row;
        if (!readShortLineupRow(r, row)) return;
        // The general is added before tellGridCell runs, so a row whose cell is out of range still
        // stays in the lineup.
        info->addBattleCard(lineupGeneral(row));
        tellGridCell(row);
    }
    if (size1 != 0) endLineup();
}

// Every row also carries the formation card in use; the last row's stays.
void msgQueue::getGeneralInbattleNewPKG(ac::BinaryReadStream& in) {
    // Taken before the lineup starts, so the scene told of the power at the end is the one running
    // when the reply came, even if endLineup has switched scenes.
    gameScene* scene = getCurrentScene();
    beginLineup();
    CheckedReader r(in);
    int16_t size1;
    if (!r.i16("size1", size1)) return;
    GameInfo* info = GameInfo::getInstance();
    for (int i = 0; i < size1; ++i) {
        int16_t formationClass, formationTid;
        CardRow formation;
        LineupRow row;
        CardRow weapon, armor, mount, amulet, bookofwar, magicweapon;
        // Long wire order: formation class, gid, tid, level and star; the general's card; weapon;
        // grid position and index; degree; armor; mount; formation gid and tid; then amulet, book
        // of war and magic weapon, the last three with experience.
        if (!(r.i16("formationClass", formationClass) && r.i32("formationGid", formation.gid) &&
              r.i16("formationTid", formation.tid) && r.i16("formationLevel", formation.level) &&
              r.i16("formationStar", formation.star) &&
              velkor::readCardRow(r, row.card, velkor::kPageCardNames) &&
              readWornEquip(r, "weapon", false, weapon) && r.i16("pos_formation", row.posFormation) &&
              r.i16("pos_index", row.posIndex) && r.i16("general_degree", row.degree) &&
              readWornEquip(r, "armor", false, armor) && readWornEquip(r, "mount", false, mount) &&
              r.i32("formation_gid", row.formation.gid) && r.i16("formation_tid", formationTid) &&
              readWornEquip(r, "amulet", true, amulet) && readWornEquip(r, "bookofwar", true, bookofwar) &&
              readWornEquip(r, "magicweapon", true, magicweapon)))
            return;
        row.formation.tid = formationTid;
        const CardRow* groups[kEquipKindCount] = {&weapon, &armor, &mount, &amulet, &bookofwar, &magicweapon};
        // The slots get only the gid and tid; the full cards are stored through wear below.
        for (int k = 0; k < kEquipKindCount; ++k) row.slots[k] = IDX_GROUP{groups[k]->gid, groups[k]->tid};
        const int gid = row.card.gid;
        info->addBattleCard(lineupGeneral(row));
        // formationClass is used as the formation card's degree.
        useFormation(formation, formationClass);
        // Armor is worn before the weapon; each piece is stored under the general's gid and empty
        // ones are skipped.
        for (const CardRow* worn : {&armor, &weapon, &mount, &amulet, &bookofwar, &magicweapon}) wear(gid, *worn);
        tellGridCell(row);
    }
    // An empty lineup stops here, with no power request and no scene call.
    if (size1 == 0) return;
    endLineup();
    if (scene) scene->onGetPlayerPower();
}

void msgQueue::boardCastFormationByGidPKG(ac::BinaryReadStream& in) {
    CheckedReader r(in);
    CardRow row;
    if (!(r.i32("gid", row.gid) && r.i16("idx_template", row.tid) && r.i16("star", row.star) &&
          r.i16("level", row.level) && r.i32("exp", row.exp)))
        return;
    // The broadcast formation becomes the current one with degree 0.
    useFormation(row, 0);
}

void msgQueue::boardCastEquipmentByGidPKG(ac::BinaryReadStream& in) {
    CheckedReader r(in);
    CardRow row;
    int16_t equiptype;
    int32_t generalgid;
    if (!(r.i32("EquipCardgid", row.gid) && r.i16("EquipCardidx_template", row.tid) &&
          r.i16("EquipCardstar", row.star) && r.i16("EquipCardlevel", row.level) &&
          r.i32("EquipCardexp", row.exp) && r.i16("equiptype", equiptype) && r.i32("generalgid", generalgid)))
        return;
    // The owner is set before applyTo, so the stored card is tied to its general. The two scene
    // calls follow the store, the done call first.
    row.owner = generalgid;
    EquipCard card = velkor::completedEquip(row.tid, row.star, row.level);
    row.applyTo(card);
    GameInfo::getInstance()->setBattleEquipByGid(generalgid, card);
    tellScene(&gameScene::onBoardCastEquipmentDone);
    tellScene(&gameScene::onBoardCastEquipment);
}

// Only a put-on carries the new card's star, level and experience.
void msgQueue::onChangeEquipmetPKG(ac::BinaryReadStream& in) {
    CheckedReader r(in);
    int32_t gid, oldgid;
    int16_t equipmenttype;
    CardRow row;
    if (!(r.i32("gid", gid) && r.i16("equipmenttype", equipmenttype) && r.i32("oldgid", oldgid) &&
          r.i32("newgid", row.gid) && r.i16("newtid", row.tid)))
        return;
    GameInfo* info = GameInfo::getInstance();
    // A newgid of 0 takes oldgid off the general. Any other gid reads three more fields and puts
    // the new card on.
    if (row.gid == 0) {
        info->takeOffBattleEquipByGid(gid, oldgid);
    } else {
        if (!(r.i16("EquipCardstar", row.star) && r.i16("EquipCardlevel", row.level) &&
              r.i32("EquipCardexp", row.exp)))
            return;
        EquipCard card = velkor::completedEquip(row.tid, row.star, row.level);
        row.applyTo(card);
        info->setBattleEquipByGid(gid, card);
    }
    // Power is asked for again after either branch.
    velkor::requestPlayerPower();
}

// Seven rows are always on the wire; a later row for the same general wins.
void msgQueue::onGetPlayerPower(ac::BinaryReadStream& in) {
    CheckedReader r(in);
    int32_t allpower;
    velkor::PowerRows v{};
    // Each power row starts with a general gid; the rows are read in full whether or not they
    // match the lineup.
    if (!(r.i32("allpower", allpower) && velkor::readPowerRows(r, "v[i * 10 + j]", v))) return;
    GameInfo* info = GameInfo::getInstance();
    info->getPlayerInfo().allpower = allpower;
    // Each lineup general takes every row whose first value equals its gid, in row order. A
    // general with no row keeps its previous values.
    for (unsigned slot = 0; slot < info->getBattleCardCount(); ++slot) {
        GeneralInBattle& g = info->getBattleComposeByIndex(slot).general;
        for (const auto& row : v)
            if (row[0] == g.gid) velkor::applyPowerRow(row, g);
    }
    // ZhengFa receives the power, Team the equipment refresh and ShouYe a player info reload; any
    // other scene is not told.
    switch (GameInfo::runningSceneId()) {
        case kSceneZhengFa: tellScene(&gameScene::onGetPlayerPower); break;
        case kSceneTeam: tellScene(&gameScene::onBoardCastEquipment); break;
        case kSceneShouYe: velkor::ScreenLinks::get().reLoadPlayerInfo(); break;
        default: break;
    }
}

void msgQueue::onGetLeaderMsg(ac::BinaryReadStream& in) {
    CheckedReader r(in);
    int32_t gid;
    r.i32("card.gid", gid);
}

// The player's own companions or another player's, by the idx asked for.
void msgQueue::onGetFriendInfoMsg(ac::BinaryReadStream& in) {
    CheckedReader r(in);
    int32_t findidx;
    if (!r.i32("findidx", findidx)) return;
    GameInfo* info = GameInfo::getInstance();
    // The list is the player's own when findidx equals the player's idx. Only that one list is
    // cleared and refilled.
    const bool own = findidx == info->getPlayerInfo().idx;
    if (own)
        info->clearLittleFriendCard();
    else
        info->clearOtherLittleFriendCard();
    // Team flag 7 goes back to 0 as soon as any companion list header reads, before its rows.
    if (info->getTeamFlag() == kTeamFlagAfterCompanions) info->setTeamFlag(0);
    int16_t size1;
    if (!r.i16("size1", size1)) return;
    for (int i = 0; i < size1; ++i) {
        int32_t orderindex, gid;
        int16_t pos, tid, classes, level;
        if (!(r.i32("orderindex", orderindex) && r.i16("pos", pos) && r.i32("gid", gid) && r.i16("tid", tid) &&
              r.i16("classes", classes) && r.i16("level", level)))
            return;
        GeneralInBattle g;
        // The template is built with star 0; the row's gid, tid, level and class are then set over
        // it, with the class used as the degree.
        static_cast<GeneralCardClint&>(g) = velkor::completedGeneral(tid, 0, level, classes);
        g.gid = gid;
        g.tid = tid;
        g.level = level;
        g.degree = classes;
        g.idx_owner = orderindex;
        g.pos_index = pos;
        if (own)
            info->addLittleFriendCard(g);
        else
            info->addOtherLittleFriendCard(g);
    }
    // Another player's companions are followed by a request for that player's info; the player's
    // own list requests nothing.
    if (!own) gameScene::beginRequest()->snToGetTQTPlayerInfo(findidx);
}

void msgQueue::onGetChangeFriendInfoMsg(ac::BinaryReadStream& in) {
    CheckedReader r(in, CheckedReader::Failure::LogOnly);
    int16_t ret, pos, type;
    int32_t gid;
    if (!(r.i16("ret", ret) && r.i16("pos", pos) && r.i32("gid", gid) && r.i16("type", type))) return;
    GameInfo* info = GameInfo::getInstance();
    velkor::BattleCardInfo& team = info->getLittleFriendsCardInfo();
    // Type 2 removes the first companion at pos, by its gid; if none sits there, nothing changes.
    // Any other type looks up the player's card by gid and sets it at slot pos.
    if (type == kRemoveCompanion) {
        for (unsigned i = 0; i < team.getBattleComposeSize(); ++i) {
            const GeneralInBattle& g = team.getBattleComposeByIndex(i).general;
            if (g.pos_index != pos) continue;
            team.delBattleComposeByGid(g.gid);
            break;
        }
    } else {
        GeneralInBattle g;
        info->getGeneralCardByGid(g, gid);
        g.pos_index = pos;
        team.updateBattleCompose(pos, g);
    }
    tellScene(&gameScene::onBoardCastEquipment);
    velkor::requestPlayerPower();
}

// The skills replace the lineup general's list; a general not in the
// lineup has its skills read and dropped.
void msgQueue::onCalculateEffect(ac::BinaryReadStream& in) {
    CheckedReader r(in, CheckedReader::Failure::LogOnly);
    int32_t gid;
    int16_t values[8], size2;
    if (!(r.i32("gid", gid) && readBattleValues(r, values) && r.i16("size2", size2))) return;
    GameInfo* info = GameInfo::getInstance();
    const int index = info->findBattleCardByGid(gid);
    std::vector<int16_t>* skills = nullptr;
    if (index >= 0) {
        skills = &info->getBattleGeneralByIndex(static_cast<unsigned>(index)).skill_tids;
        // The list is cleared only after the header reads, so a failure inside the loop leaves it
        // partly filled.
        skills->clear();
    }
    for (int i = 0; i < size2; ++i) {
        int16_t tid;
        if (!r.i16("skill_tid", tid)) return;
        if (skills) skills->push_back(tid);
    }
    tellScene(&gameScene::onCalculateEffect);
}

void msgQueue::onCalculateEffectlists(ac::BinaryReadStream& in) {
    CheckedReader r(in, CheckedReader::Failure::LogOnly);
    int16_t count;
    if (!r.i16("count", count)) return;
    std::vector<GeneralAddition> list;
    for (int i = 0; i < count; ++i) {
        GeneralAddition add;
        int16_t v[8], size2;
        if (!(r.i32("gid", add.gid) && readBattleValues(r, v) && r.i16("size2", size2))) return;
        // The eight values go into the addition in readBattleValues order, widened to 32 bits.
        int32_t* fields[8] = {&add.attack,      &add.defense,     &add.magicpower,     &add.magicdefense,
                              &add.quickattack, &add.healthpower, &add.criticalattack, &add.dodge};
        for (int k = 0; k < 8; ++k) *fields[k] = v[k];
        // The skill tids are read and dropped only to reach the next general.
        for (int s = 0; s < size2; ++s) {
            int16_t tid;
            if (!r.i16("skill_tid", tid)) return;
        }
        list.push_back(add);
    }
    // The scene gets the list only when the whole frame reads; a failed read returns first and the
    // scene hears nothing.
    if (gameScene* scene = gameScene::getCurrentScene()) scene->onCalculateEffectlists(list);
}
