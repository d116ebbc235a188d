// Card template, bonus, growth, soul and gem queries.
#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "data/GameInfo.h"
#include "data/SceneIds.h"
#include "data/LocalInfo.h"
#include "data/LocalInfoQuery.h"
#include "data/StoreLinks.h"
#include "data/bindings/clientInfo.h"
#include "data/bindings/fateClientInfo.h"

using namespace velkor::query;
using velkor::CLocalInfo;
using velkor::StoreLinks;

namespace {

constexpr Script kCardType{"soulbll.lua", "GetCardType", "%d"};
constexpr Script kGeneral{"generalcardclient.lua", "getGeneralInfoClient", "%d%d%d%d"};
constexpr Script kEquip{"equipmentcardclient.lua", "getEquipmentInfo", "%d%d%d"};
constexpr Script kTreasureExp{"sysconfigbll.lua", "getTreasureCardGetExp", "%d%d"};
constexpr Script kTreasureSilver{"sysconfigbll.lua", "getTreasureCardGetSliver", "%d%d"};
constexpr Script kEquipMaxExp{"updatecard.lua", "getEquipMaxExp", "%d%d"};
constexpr Script kFormation{"formation.lua", "getFormationInfo", "%d%d"};
constexpr Script kSkill{"skillbll.lua", "getSkillInfo", "%d%d"};
constexpr Script kFate{"fatecardclient.lua", "getFateinfo", "%d"};
constexpr Script kUpclass{"upclassconfigbll.lua", "getUpclassconfig", "%d"};
constexpr Script kCompose{"soulbll.lua", "getComposecardParameter", "%d"};
constexpr Script k3s{"specialcardbll.lua", "get3sInfobyCardTid", "%d"};
constexpr Script kMaxLevel{"updatecard.lua", "getMaxLevelExpbystar", "%d%d"};
constexpr Script kPropertyAddition{"equipmentcardclient.lua", "getEquipPropertyAddition", "%d%d"};
constexpr Script kAllGenerals{"generalcardclient.lua", "getAllGeneralSimple", ""};
constexpr Script kAllEquipment{"equipmentcardclient.lua", "getAllEquipmentSimple", ""};
constexpr Script kAllFormations{"formation.lua", "getAllFormationSimple", ""};
constexpr Script kEquipEffect{"flashequipmenteffect.lua", "flushequipmenteffect", "%d%d%d"};
constexpr Script kSuit{"suitbll.lua", "getSuitInfoClient", "%d"};
constexpr Script kIntoFormation{"formation.lua", "intotheformation", "%d%d%d%d%d%d%d%d%d%d%d%d"};
constexpr Script kClearGeneral{"funfate.lua", "cleargeneral", ""};
constexpr Script kAddGeneral{"funfate.lua", "addgeneral", "%d%d%d%d%d%d%d%d%d"};
constexpr Script kIntoFate{"funfate.lua", "intothe_fate", "%d%d%d%d%d%d%d%d%d"};
constexpr Script kUpdateGeneral{"updatecard.lua", "updateGeneral", "%d%d%d%d%d%d"};
constexpr Script kUpdateTreasure{"updatecard.lua", "updateTreasure", "%d%d%d%d%d%d"};
constexpr Script kSoulBasic{"soulbll.lua", "getSoulBasicInfo", "%d"};
constexpr Script kFillSoul{"soulbll.lua", "fillSoul4client", ""};
constexpr Script kCardDisplay{"soulbll.lua", "getCardDisplayInfo", "%d%d"};
constexpr Script kSoulFromWhere{"soulbll.lua", "getSoulFromWhere", "%d"};
constexpr Script kGemCombine{"flashequipmenteffect.lua", "getgemhechengnum", "%d"};
constexpr Script kGemColor{"flashequipmenteffect.lua", "getgemcolor", ""};
constexpr Script kGemSys{"sysconfigbll.lua", "getgemsysinfo", "%d"};
constexpr Script kGemInfo{"flashequipmenteffect.lua", "getgeminfobytid", ""};

// Caps the fate rows read from g_FateClientInfo, whatever count the script reports.
constexpr int kFateRows = 20;
// Grade at or above which fillSoul4client skips filling the card in the robbery scene.
constexpr int kKeptGrade = 7;
// Slots for the handbook lists, which are read as triples or as single ids ending at zero.
constexpr int kHandbookResults = 4096;
constexpr int kLowestStar = 1;
constexpr int kHighestStar = 7;

// The eight values a bonus script returns, in its own order.
using Bonus = int32_t GeneralAddition::*;
// The two orders differ: equipment and formation scripts return hitRate last, while the fate
// script returns it third, after attack and defense.
constexpr Bonus kEquipBonusOrder[8] = {
    &GeneralAddition::attack,         &GeneralAddition::defense, &GeneralAddition::quickattack,
    &GeneralAddition::healthpower,    &GeneralAddition::criticalattack, &GeneralAddition::dodge,
    &GeneralAddition::tough,          &GeneralAddition::hitRate};
constexpr Bonus kFateBonusOrder[8] = {
    &GeneralAddition::attack,      &GeneralAddition::defense,     &GeneralAddition::hitRate,
    &GeneralAddition::tough,       &GeneralAddition::quickattack, &GeneralAddition::healthpower,
    &GeneralAddition::criticalattack, &GeneralAddition::dodge};

template <std::size_t N>
void addBonus(GeneralAddition& a, const Bonus (&order)[8], const std::array<int, N>& r, int from) {
    // Adds rather than assigns, so bonuses from several calls build on the base values already in
    // a.
    for (int i = 0; i < 8; ++i) a.*order[i] += r[from + i];
}

// The template rows name the eight attributes their scripts fill, and the
// price and experience values, as the cards do.
template <class Row>
void copyAttributes(gameAttribute& a, const Row& row) {
    // Only these eight attributes are copied, so magicpower and magicdefense keep the values
    // already in a.
    a.attack = row.attack;
    a.defense = row.defense;
    a.quickattack = row.quickattack;
    a.criticalattack = row.criticalattack;
    a.dodge = row.dodge;
    a.healthpower = row.healthpower;
    a.tough = row.tough;
    a.hitRate = row.hitRate;
}

template <class Row>
void copyPrices(Card& card, const Row& row) {
    card.sellsliver = row.sellsliver;
    card.costsliver = row.costsliver;
    card.eatexp = row.eatexp;
    card.maxbeforeexp = row.maxbeforeexp;
    card.maxexp = row.maxexp;
}

// A soul's basic record: five numbers (1: the card it turns into), its name
// and its image.
struct SoulBasic {
    int numbers[5] = {};
    char name[64] = {};
    char image[64] = {};
};

bool soulBasic(int soulTid, SoulBasic& soul) {
    int len1 = 0, len2 = 0;
    // There are seven results: five numbers into numbers, then result 6 into name and result 7
    // into image, because the first buffer argument receives the last result. Returns true only
    // when the call reports 0.
    return CToLua::getInstance()->callLuaFuncTwoStrings(kSoulBasic.file, 7, soul.numbers, soul.image,
                                                        sizeof soul.image, &len1, soul.name, sizeof soul.name,
                                                        &len2, kSoulBasic.func, kSoulBasic.fmt, soulTid) == 0;
}

void fillFates(std::map<uint32_t, velkor::ITEM_CHOSEN>& fates, int rows) {
    // The map is cleared before refilling so fates from an earlier card do not stay. Rows are
    // keyed by fatetid, so a repeated fatetid keeps the later row.
    fates.clear();
    for (int i = 0; i < rows; ++i) {
        const fateClientInfo& row = g_FateClientInfo[i];
        velkor::ITEM_CHOSEN fate;
        copyField(fate.chosen_name, row.chosen_name, "ITEM_CHOSEN.chosen_name");
        copyField(fate.chosen_explanation, row.chosen_explanation, "ITEM_CHOSEN.chosen_explanation");
        copyField(fate.description, row.description, "ITEM_CHOSEN.description");
        char ids[256];
        // chosen_tid is copied into a local buffer because strtok_r writes into the text it
        // splits.
        copyField(ids, row.chosen_tid, "fateClientInfo.chosen_tid");
        char* rest = nullptr;
        // "3,15" gives {3,15}, and atoi turns a non-numeric piece into 0.
        for (char* piece = strtok_r(ids, ",", &rest); piece; piece = strtok_r(nullptr, ",", &rest))
            fate.chosen_tids.push_back(static_cast<uint32_t>(std::atoi(piece)));
        fates[static_cast<uint32_t>(row.fatetid)] = fate;
    }
}

}  // namespace

int CLocalInfo::GetCardType(int tid) { return number(kCardType, tid); }

int CLocalInfo::getGeneralInfoClient(GeneralCardEx& card, int tid, int star, int level, int degree) {
    // A zero tid is refused without calling the script; on success the template row is read from
    // g_GeneralClientInfo[0].
    if (tid == 0 || !ask<1>(kGeneral, tid, star, level, degree)) return -1;
    const generalClientInfo& row = g_GeneralClientInfo[0];
    copyField(card.name, row.name, "GeneralCardEx.name");
    copyField(card.general_country, row.general_country, "GeneralCardEx.general_country");
    copyField(card.general_country_image, row.general_country_image, "GeneralCardEx.general_country_image");
    copyField(card.general_introduce, row.general_introduce, "GeneralCardEx.general_introduce");
    copyField(card.general_image, row.general_image, "GeneralCardEx.general_image");
    copyField(card.general_large_image, row.general_large_image, "GeneralCardEx.general_large_image");
    copyField(card.general_small_image, row.general_small_image, "GeneralCardEx.general_small_image");
    copyField(card.general_medium_image, row.general_medium_image, "GeneralCardEx.general_medium_image");
    card.max_class = row.max_class;
    card.max_star = row.max_star;
    // degree is taken only when it does not exceed the template's max_class; otherwise card.degree
    // keeps its previous value.
    if (card.max_class >= degree) card.degree = static_cast<int16_t>(degree);
    card.general_country_short = row.general_country_short;
    card.general_profession = row.general_profession;
    copyAttributes(card.attrs, row);
    card.normalskillTid = row.normalskillTid;
    copyPrices(card, row);
    card.initiativeskillid = row.initiativeskillid;
    // card_type comes from a separate script call, GetCardType.
    card.card_type = static_cast<int16_t>(GetCardType(tid));
    return 0;
}

int CLocalInfo::getGeneralBaseInfoClient(GeneralCardEx& card, int tid, int star, int level, int degree) {
    if (tid == 0 || !ask<1>(kGeneral, tid, star, level, degree)) return -1;
    const generalClientInfo& row = g_GeneralClientInfo[0];
    copyField(card.name, row.name, "GeneralCardEx.name");
    card.max_star = row.max_star;
    card.normalskillTid = row.normalskillTid;
    // This lighter variant fills only the name, max star, normal skill and degree.
    if (row.max_class >= degree) card.degree = static_cast<int16_t>(degree);
    return 0;
}

int CLocalInfo::getEquipmentInfo(EquipCardEx& card, int tid, int star, int level) {
    if (!ask<1>(kEquip, tid, star, level)) return -1;
    const equipClientInfo& row = g_EquipClientInfo[0];
    copyField(card.name, row.name, "EquipCardEx.name");
    copyField(card.introduce, row.introduce, "EquipCardEx.introduce");
    copyField(card.image, row.image, "EquipCardEx.image");
    copyField(card.small_image, row.small_image, "EquipCardEx.small_image");
    copyAttributes(card.attrs, row);
    card.suittid = row.suittid;
    copyPrices(card, row);
    card.card_type = static_cast<int16_t>(GetCardType(tid));
    card.kind = static_cast<uint8_t>(row.kind);
    card.upusesliver = row.upusesliver;
    // These calls replace the eatexp and costsliver that copyPrices took from the template row
    // with values the scripts give for this star and level.
    getTreasureCardGetExpAndSliver(card, star, level);
    // Max experience is queried only when the template row gives 0.
    if (card.maxexp == 0) getEquipMaxExp(card, star, level);
    return 0;
}

int CLocalInfo::getTreasureCardGetExpAndSliver(EquipCardEx& card, int star, int level) {
    // Each pair maps a result number to a destination, here result 1 to eatexp. The silver query
    // runs only if the experience query succeeded.
    if (!into<1>(kTreasureExp, {{1, &card.eatexp}}, star, level)) return -1;
    return status(into<1>(kTreasureSilver, {{1, &card.costsliver}}, star, level));
}

int CLocalInfo::getEquipMaxExp(EquipCardEx& card, int star, int level) {
    // Results 1 and 2 go to maxbeforeexp and maxexp.
    return status(into<2>(kEquipMaxExp, {{1, &card.maxbeforeexp}, {2, &card.maxexp}}, star, level));
}

int CLocalInfo::getFormationInfo(FormationCardEx& card, int tid, int level) {
    if (!ask<1>(kFormation, tid, level)) return -1;
    const formationClientInfo& row = g_FormaionInfo[0];
    copyField(card.name, row.name, "FormationCardEx.name");
    copyField(card.introduce, row.introduce, "FormationCardEx.introduce");
    copyField(card.image, row.image, "FormationCardEx.image");
    copyField(card.small_image, row.small_image, "FormationCardEx.small_image");
    // Positions 1 to 9 are set to 1, and pos[0] is not touched.
    std::fill(card.pos + 1, card.pos + 10, 1);
    card.star = row.star;
    card.row1type1 = row.row1type1;
    card.row1type1value = row.row1type1value;
    card.row2type1 = row.row2type1;
    card.row2type1value = row.row2type1value;
    card.row3type1 = row.row3type1;
    card.row3type1value = row.row3type1value;
    card.sellsliver = row.sellsliver;
    card.card_type = static_cast<int16_t>(GetCardType(tid));
    card.upusesliver = row.upusesliver;
    return 0;
}

int CLocalInfo::getSkillInfo(SkillCardEx& card, int tid, int level) {
    if (!ask<1>(kSkill, tid, level)) return -1;
    const skillClientInfo& row = g_SkillInfo[0];
    copyField(card.name, row.name, "SkillCardEx.name");
    copyField(card.effectDescription, row.effectDescription, "SkillCardEx.effectDescription");
    copyField(card.introduce, row.introduce, "SkillCardEx.introduce");
    copyField(card.image, row.image, "SkillCardEx.image");
    copyField(card.small_image, row.small_image, "SkillCardEx.small_image");
    copyField(card.effect1, row.effect1, "SkillCardEx.effect1");
    copyField(card.effect2, row.effect2, "SkillCardEx.effect2");
    card.effectvalue1 = row.effectvalue1;
    card.effectvalue2 = row.effectvalue2;
    copyPrices(card, row);
    card.card_type = static_cast<int16_t>(GetCardType(tid));
    return 0;
}

int CLocalInfo::getFateinfo(GeneralCardEx& card, int tid) { return getFateinfoClient(card.fates, tid); }

int CLocalInfo::getFateinfoClient(std::map<uint32_t, ITEM_CHOSEN>& fates, int tid) {
    if (tid == 0) return -1;
    auto r = ask<1>(kFate, tid);
    if (!r) return -1;
    // Result 1 is the number of fate rows, capped at kFateRows, so at most 20 rows are read.
    fillFates(fates, clampCount((*r)[0], kFateRows, "getFateinfo rows"));
    return 0;
}

int CLocalInfo::getUpclassconfig(int degree, int32_t required[5]) {
    // Results land out of order: result 4 goes to required[0], 5 to [1], 3 to [2], 2 to [3] and 1
    // to [4].
    return status(into<5>(kUpclass,
                          {{4, &required[0]}, {5, &required[1]}, {3, &required[2]}, {2, &required[3]}, {1, &required[4]}},
                          degree));
}

int CLocalInfo::getComposecardParameter(int tid, int16_t* third, int16_t* fourth) {
    // Of the five results, only 3 and 4 are kept, in 16-bit outputs.
    return status(into<5>(kCompose, {{3, third}, {4, fourth}}, tid));
}

// Here first is given 0 as a second argument, which getMaxLevelbystar leaves off.
int CLocalInfo::get3sInfobyCardTid(int tid) { return first(ask<1>(k3s, tid), 0); }

int CLocalInfo::getMaxLevelbystar(int star, int level) { return first(ask<2>(kMaxLevel, star, level)); }

int CLocalInfo::getMaxLevelExpbystar(int star, int level) {
    auto r = ask<2>(kMaxLevel, star, level);
    // This is result 2 of the script that getMaxLevelbystar reads result 1 from; it is -1 when the
    // call fails.
    return r ? (*r)[1] : -1;
}

int CLocalInfo::getEquipPropertyAddition(int a, int b, int32_t values[8]) {
    // Returns 1 on success and -1 on failure, unlike the 0/-1 of most getters here.
    return copyAll<8>(kPropertyAddition, values, a, b) ? 1 : -1;
}

bool CLocalInfo::getAllCardSimple(int kind, BATTLE_RESULT& result) {
    const Script* script = kind == kCardGeneral ? &kAllGenerals
                         : kind == kCardEquip   ? &kAllEquipment
                         : kind == kCardFormation ? &kAllFormations
                                                  : nullptr;
    // Unknown kinds succeed with nothing added.
    if (!script) return true;
    auto r = ask<kHandbookResults>(*script);
    if (!r) return false;
    auto add = [&](int tid, int star) {
        BATTLE_LOST item;
        item.kind = static_cast<int16_t>(kind);
        item.tid = static_cast<int16_t>(tid);
        item.star = static_cast<int16_t>(star);
        item.count = 1;
        result.lost.push_back(item);
    };
    if (kind == kCardFormation) {
        // Formations come as single ids ending at the first zero, and each is added once with star
        // 0.
        for (int tid : *r) {
            if (tid == 0) break;
            add(tid, 0);
        }
        return true;
    }
    // Triples of (template id, highest star, lowest star); stars run 1 to 7.
    for (int i = 0; i + 2 < kHandbookResults && (*r)[i] != 0; i += 3) {
        const int high = std::min((*r)[i + 1], kHighestStar);
        for (int star = std::max((*r)[i + 2], kLowestStar); star <= high; ++star) add((*r)[i], star);
    }
    return true;
}

int CLocalInfo::getSuitInfoClient(int suitId, suitClientInfo& suit) {
    auto r = ask<1>(kSuit, suitId);
    if (!r) return -1;
    const suitClientInfo& row = g_SuitClientInfo[0];
    suit.name = row.name;
    suit.description = row.description;
    std::copy(std::begin(row.members), std::end(row.members), suit.members);
    std::copy(std::begin(row.addWith2), std::end(row.addWith2), suit.addWith2);
    std::copy(std::begin(row.addWith3), std::end(row.addWith3), suit.addWith3);
    // Returns result 1 of the script after the row has been copied.
    return (*r)[0];
}

int CLocalInfo::flushequipmenteffect(const GeneralCardClint& general, GeneralAddition& addition) {
    const gameAttribute& a = general.attrs;
    // The base attributes are set first, including the magic fields, and the slot bonuses are then
    // added on top.
    addition.attack = a.attack;
    addition.defense = a.defense;
    addition.magicpower = a.magicpower;
    addition.magicdefense = a.magicdefense;
    addition.quickattack = a.quickattack;
    addition.healthpower = a.healthpower;
    addition.criticalattack = a.criticalattack;
    addition.dodge = a.dodge;
    addition.hitRate = a.hitRate;
    addition.tough = a.tough;
    // Only weapon, armor and mount give bonuses here.
    const std::pair<const IDX_GROUP*, const STAR_LEVEL_GROUP*> slots[] = {
        {&general.weapon, &general.weaponStarLevel},
        {&general.armor, &general.armorStarLevel},
        {&general.mount, &general.mountStarLevel}};
    for (const auto& [slot, grade] : slots) {
        // Each slot with a nonzero tid is queried with its level and star.
        if (slot->tid == 0) continue;
        auto r = ask<8>(kEquipEffect, slot->tid, static_cast<int>(grade->level), grade->star);
        // A first result of -1 marks failure. Returning then leaves addition holding the base
        // values plus the bonuses of any earlier slots.
        if (!r || (*r)[0] == -1) return -1;
        addBonus(addition, kEquipBonusOrder, *r, 0);
    }
    return 0;
}

int CLocalInfo::intotheformation(const GeneralInBattle& general, GeneralAddition& addition) {
    const gameAttribute& a = general.attrs;
    // This object is always the base of the data store.
    const FormationCardEx& formation = static_cast<GameInfo*>(this)->getCurrentFormationCard();
    // Twelve arguments go in: formation tid, position, the eight attributes, and the current
    // formation's star and level.
    auto r = ask<8>(kIntoFormation, general.formation.tid, static_cast<int>(general.pos_formation), a.attack,
                    a.defense, a.quickattack, a.healthpower, a.criticalattack, a.dodge, a.tough, a.hitRate,
                    static_cast<int>(formation.star), static_cast<int>(formation.level));
    if (!r) return -1;
    addBonus(addition, kEquipBonusOrder, *r, 0);
    return 0;
}

int CLocalInfo::intothe_fate(int gid, const gameAttribute& attrs, const std::vector<const GeneralCard*>& team,
                             GeneralAddition& addition, char* fates, std::size_t capacity, int16_t& length) {
    CToLua* bridge = CToLua::getInstance();
    // The calls run in order: clear, add each team member, then intothe_fate. Any failure returns
    // -1 before the fate is computed.
    if (!ask<0>(kClearGeneral)) return -1;
    for (const GeneralCard* g : team) {
        if (!ask<0>(kAddGeneral, g->gid, static_cast<int>(g->tid), g->initiativeskillid, g->weapon.tid,
                    g->armor.tid, g->mount.tid, g->amulet.tid, g->bookofwar.tid, g->magicweapon.tid))
            return -1;
    }
    std::array<int, 8> r{};
    char text[256] = "";
    int len = 0;
    // There are nine results: eight numbers into r and one string into text.
    if (bridge->callLuaFuncString(kIntoFate.file, 9, r.data(), text, sizeof text, &len, kIntoFate.func,
                                  kIntoFate.fmt, gid, attrs.attack, attrs.defense, attrs.hitRate, attrs.tough,
                                  attrs.quickattack, attrs.healthpower, attrs.criticalattack, attrs.dodge) != 0)
        return -1;
    addBonus(addition, kFateBonusOrder, r, 0);
    // length is set only when a buffer is given, and it measures the copied text, so a truncated
    // copy reports the shorter length.
    if (fates && capacity > 0) {
        copyText(fates, capacity, text, "intothe_fate text");
        length = static_cast<int16_t>(std::strlen(fates));
    }
    return 0;
}

int CLocalInfo::updateGeneral(int silver, int tid, int star, int level, int exp, int materials, int32_t o[16]) {
    // Result 12 lands in o[8] and results 9 to 11 in o[9] to o[11]. o[12] and o[13] are not
    // written.
    return status(into<14>(kUpdateGeneral,
                           {{1, &o[0]}, {2, &o[1]}, {3, &o[2]}, {4, &o[3]}, {5, &o[4]}, {6, &o[5]}, {7, &o[6]},
                            {8, &o[7]}, {12, &o[8]}, {9, &o[9]}, {10, &o[10]}, {11, &o[11]}, {13, &o[14]},
                            {14, &o[15]}},
                           silver, tid, star, level, exp, materials));
}

int CLocalInfo::updateTreasure(int silver, int tid, int star, int level, int exp, int materials, int32_t o[16]) {
    if (tid < 1) StoreLinks::messageBox("装备进化 TID 错误", "BUG");
    // Result 10 lands in o[8] and results 7 to 9 in o[9] to o[11]. o[6] and o[7] are not written.
    return status(into<16>(kUpdateTreasure,
                           {{1, &o[0]}, {2, &o[1]}, {3, &o[2]}, {4, &o[3]}, {5, &o[4]}, {6, &o[5]}, {10, &o[8]},
                            {7, &o[9]}, {8, &o[10]}, {9, &o[11]}, {11, &o[12]}, {12, &o[13]}, {13, &o[14]},
                            {14, &o[15]}},
                           silver, tid, star, level, exp, materials));
}

void CLocalInfo::getSoulGeneralCard(GeneralCardEx& card, int soulTid, int star) {
    SoulBasic soul;
    if (!soulBasic(soulTid, soul)) return;
    // Soul result 1 is the card's tid. It is looked up at level 1 and degree 0, and
    // fillDefaultCard is used when that lookup fails.
    if (getGeneralInfoClient(card, soul.numbers[0], star, 1, 0) != 0) fillDefaultCard(card, soulTid);
    // Fates are fetched even after the default fallback.
    getFateinfo(card, soul.numbers[0]);
    card.star = static_cast<int16_t>(star);
}

void CLocalInfo::getSoulEquipCard(EquipCardEx& card, int soulTid, int star) {
    SoulBasic soul;
    if (!soulBasic(soulTid, soul)) return;
    if (getEquipmentInfo(card, soul.numbers[0], star, 1) != 0) fillDefaultCard(card, soulTid);
    // Only the equipment variant sets tid itself.
    card.tid = static_cast<int16_t>(soul.numbers[0]);
    card.star = static_cast<int16_t>(star);
}

void CLocalInfo::getSoulFormationCard(FormationCardEx& card, int soulTid, int star) {
    SoulBasic soul;
    if (!soulBasic(soulTid, soul)) return;
    if (getFormationInfo(card, soul.numbers[0], 1) != 0) fillDefaultCard(card, soulTid);
    card.star = static_cast<int16_t>(star);
}

bool CLocalInfo::getSoulName(int soulTid, char* name, std::size_t capacity) {
    SoulBasic soul;
    if (!name || !soulBasic(soulTid, soul)) return false;
    copyText(name, capacity, soul.name, "getSoulName");
    return true;
}

int CLocalInfo::getSoulMaterialCard(MaterialCard& card, int soulTid) {
    SoulBasic soul;
    if (!soulBasic(soulTid, soul)) return 0;
    const int order[5] = {0, 2, 3, 1, 4};  // results 1, 3, 4, 2, 5
    for (int i = 0; i < 5; ++i) card.values[i] = static_cast<int16_t>(soul.numbers[order[i]]);
    copyText(card.name, soul.name, "MaterialCard.name");
    copyText(card.image, soul.image, "MaterialCard.image");
    return 1;
}

int CLocalInfo::fillSoul4client(int a, int b, int c, MaterialCard& card) {
    char name[128] = "", image[64] = "";
    std::vector<luaValue> results(7, luaValue(0));
    results.emplace_back(name, sizeof name);
    results.emplace_back(image, sizeof image);
    auto r = values(kFillSoul, {luaValue(a), luaValue(b), luaValue(c)}, results);
    if (!r) return -1;
    // In the robbery scene, a result 2 of 7 or more returns 1 without touching card.
    if (StoreLinks::runningSceneId() == kSceneRobbery && (*r)[1].value >= kKeptGrade) return 1;
    // For example, {2,7} puts result 7 into values[2]. values[0] and values[5] are not written,
    // and results 8 and 9 are the name and image.
    const int places[][2] = {{1, 1}, {2, 7}, {3, 2}, {4, 5}, {6, 3}, {7, 4}, {8, 6}};  // {value, result}
    for (const auto& p : places) card.values[p[0]] = static_cast<int16_t>((*r)[p[1] - 1].value);
    copyText(card.name, name, "MaterialCard.name");
    copyText(card.image, image, "MaterialCard.image");
    return 1;
}

int CLocalInfo::getCardDisplayInfo(int a, int32_t* value, char* text1, std::size_t cap1, char* text2,
                                   std::size_t cap2, int b) {
    // There are three results: one number, then two strings.
    int r[1] = {0}, len1 = 0, len2 = 0;
    // Result 3 (the last) fills the second buffer, result 2 the first.
    if (CToLua::getInstance()->callLuaFuncTwoStrings(kCardDisplay.file, 3, r, text2, cap2, &len2, text1, cap1,
                                                     &len1, kCardDisplay.func, kCardDisplay.fmt, a, b) != 0)
        return -1;
    if (value) *value = r[0];
    return 0;
}

int CLocalInfo::getSoulFromWhere(int soulTid, std::vector<int>& places) {
    auto r = ask<20>(kSoulFromWhere, soulTid);
    if (r) appendUntilZero(*r, places);
    return status(r);
}

int CLocalInfo::getgemhechengnum() { return number(kGemCombine, 1); }

int CLocalInfo::getgemcolor(int value, char* text, std::size_t capacity) {
    char color[64] = "";
    // Result 1 is the color text and result 2 is a number, which is returned.
    auto r = values(kGemColor, {luaValue(value)}, {luaValue(color, sizeof color), luaValue(0)});
    if (!r) return -1;
    if (text) copyText(text, capacity, color, "getgemcolor text");
    return (*r)[1].value;
}

int CLocalInfo::getgemsysinfo(int32_t* firstValue, int32_t* secondValue) {
    // The script is asked with argument 1, and results 1 and 2 go to the two pointers.
    return first(into<2>(kGemSys, {{1, firstValue}, {2, secondValue}}, 1));
}

int CLocalInfo::getgeminfobytid(int tid, GemAllInfo& gem) {
    GemAllInfo got = gem;
    // Results 1 to 6 are these texts in this order, and results 7 to 11 are the numbers read
    // below.
    char* texts[] = {got.name, got.holeColour, got.icon, got.weaponAttr, got.armorAttr, got.mountAttr};
    std::vector<luaValue> results;
    for (char* t : texts) results.emplace_back(t, sizeof got.name);
    results.resize(results.size() + 5, luaValue(0));
    auto r = values(kGemInfo, {luaValue(tid)}, results);
    if (!r) return -1;
    // tid comes from the argument. gem is overwritten only after the query succeeds, so a failure
    // leaves it unchanged.
    got.tid = tid;
    int32_t* numbers[] = {&got.nextTid, &got.star, &got.weaponBonus, &got.armorBonus, &got.mountBonus};
    for (int i = 0; i < 5; ++i) *numbers[i] = (*r)[6 + i].value;
    gem = got;
    return 1;
}
