/*
 * Draws the attribute strip under a big card. CGameCardAttribute fills one container node with an
 * equipment's non-zero stats in a two-column grid, a formation's three row bonuses, or a general's
 * four bonuses. CCardUnit pairs it with a CGameCardBig so one call sets both. Each setter clears
 * the container first, so only the latest card's parts remain; a null card leaves earlier content
 * in place.
 */
#include "cards/GameCardAttribute.h"

#include <iterator>

#include "CCLabelAtlas.h"
#include "CCLabelTTF.h"
#include "cards/CardArt.h"
#include "cards/GameCardBig.h"
#include "framework/CreateNode.h"
#include "framework/NodeRow.h"

using namespace cocos2d;

namespace velkor {

namespace {

constexpr ccColor3B kPale{242, 238, 195};
constexpr ccColor3B kOrange{255, 155, 0};
constexpr ccColor3B kFrontName{244, 255, 179};

constexpr NodeRow kBackground = frameNode("UI_button_zbxq009.png").anchored(0, 0);
constexpr NodeRow kIcon = frameNode(nullptr).anchored(0, 0.5f).at(95, 48);
constexpr NodeRow kValue = textLabel(18).inTypeface(kYaHeiFont).anchored(0, 0).at(138, 36).coloured(kPale);
constexpr CCPoint kGridStep{145, 25};
constexpr NodeRow kLevel = emptyNode().anchored(0.5f, 0.5f).at(42, 35).scaled(0.9f);
constexpr NodeRow kRowText = textLabel(16).inTypeface(kYaHeiFont).anchored(0, 0.5f).coloured(kPale);
constexpr NodeRow kBonus = textLabel(18).inTypeface(kYaHeiFont).anchored(0, 0.5f).coloured(kPale);

// Same kinds as the formation dialog's table but shorter names; index 0 is empty.
constexpr const char* kShortNames[] = {"", "攻", "防", "法", "法防", "先", "血", "暴", "闪", "韧", "命"};

// One formation row: caption, attribute name, bonus, and where they stand.
struct RowLook {
    const char* caption;
    CCPoint captionAt;
    CCPoint nameAt;
    ccColor3B nameColour;
    CCPoint bonusAt;
};
// Front and middle rows share y 48 side by side; the rear row sits 25 lower, under the front one.
constexpr RowLook kRows[] = {
    {"前：", {95, 48}, {125, 48}, kFrontName, {150, 48}},
    {"中：", {210, 48}, {240, 48}, kPale, {265, 48}},
    {"后：", {95, 23}, {125, 23}, kPale, {150, 23}},
};

// Where each of a general's four bonuses stands; the speed takes the free
// place beside the attack's column.
constexpr CCPoint kAttackAt{250, -150};
constexpr CCPoint kDefenseAt{400, -175};
constexpr CCPoint kSpeedAt{250, -175};
constexpr CCPoint kHealthAt{400, -180};

}  // namespace

const char* shortAttributeName(int kind) {
    if (kind < 0 || kind >= static_cast<int>(std::size(kShortNames))) return "";
    return kShortNames[kind];
}

CGameCardAttribute* CGameCardAttribute::create() { return createNode<CGameCardAttribute>(); }

bool CGameCardAttribute::init() {
    if (!CCLayer::init()) return false;
    // The setters add everything to this child, so restart can clear it without touching the
    // layer's other children.
    m_container = placeNode(this, emptyNode());
    return m_container != nullptr;
}

void CGameCardAttribute::restart(bool withBackground) {
    // Removes the previous card's parts; only equipment and formations put the background back.
    m_container->removeAllChildrenWithCleanup(true);
    if (withBackground) placeNode(m_container, kBackground);
}

void CGameCardAttribute::addLevel(int level) {
    // Digits come from a 24 by 33 glyph strip starting at '0', so level 15 draws glyphs 1 and 5.
    CCLabelAtlas* digits = CCLabelAtlas::create(formatted("%d", level).c_str(), "UI_button_LVshuzi.png", 24, 33, '0');
    placeMade(m_container, digits, kLevel);
}

void CGameCardAttribute::setEquipCard(EquipCardEx* card) {
    if (!card) return;
    restart(true);
    struct Stat {
        int value;
        const char* icon;
    };
    const Stat stats[] = {{card->attrs.healthpower, "UI_button_beibao023.png"},
                          {card->attrs.attack, "UI_button_beibao021.png"},
                          {card->attrs.defense, "UI_button_beibao022.png"},
                          {card->attrs.quickattack, "UI_button_duiwu009.png"}};
    int k = 0;
    for (const Stat& stat : stats) {
        // Zero stats leave no gap, because k counts only the stats shown.
        if (stat.value == 0) continue;
        // Two columns filled left then right, each new row 25 higher: with health 0, attack 10,
        // defense 5 and speed 3, attack sits at (0, 0), defense at (145, 0) and speed at (0, 25).
        const CCPoint step(kGridStep.x * (k % 2), kGridStep.y * (k / 2));
        // kIcon has no frame of its own; named gives it this stat's icon.
        placeNode(m_container, kIcon.named(stat.icon), step);
        placeNode(m_container, kValue, step, formatted("%d", stat.value).c_str());
        ++k;
    }
    addLevel(card->level);
}

void CGameCardAttribute::setFormationCard(FormationCardEx* card) {
    if (!card) return;
    restart(true);
    const int kinds[] = {card->row1type1, card->row2type1, card->row3type1};
    const int bonuses[] = {card->row1type1value, card->row2type1value, card->row3type1value};
    for (std::size_t r = 0; r < std::size(kRows); ++r) {
        const RowLook& row = kRows[r];
        placeNode(m_container, kRowText.coloured(kOrange).at(row.captionAt.x, row.captionAt.y), {}, row.caption);
        placeNode(m_container, kRowText.coloured(row.nameColour).at(row.nameAt.x, row.nameAt.y), {},
                  formatted("%s", shortAttributeName(kinds[r])).c_str());
        // Integer percent here, so 12 gives +12%, unlike the dialog's two decimals.
        placeNode(m_container, kRowText.at(row.bonusAt.x, row.bonusAt.y), {}, formatted("+%d%%", bonuses[r]).c_str());
    }
    addLevel(card->level);
}

void CGameCardAttribute::setGeneralCard(GeneralCardEx* card) {
    if (!card) return;
    // No background, and all four values are drawn even when zero.
    restart(false);
    const GeneralAddition& b = card->bonus;
    const std::pair<int, CCPoint> values[] = {
        {b.attack, kAttackAt}, {b.defense, kDefenseAt}, {b.quickattack, kSpeedAt}, {b.healthpower, kHealthAt}};
    for (const auto& [value, at] : values) placeNode(m_container, kBonus.at(at.x, at.y), {}, formatted("%d", value).c_str());
}

// ---- card unit ----

CCardUnit* CCardUnit::create() { return createNode<CCardUnit>(); }

bool CCardUnit::init() {
    if (!CCLayer::init()) return false;
    // The big card stands 68 above the strip, which sits at the unit's origin.
    m_big = placeMade(this, CGameCardBig::create(), emptyNode().at(2, 68));
    m_attributes = placeMade(this, CGameCardAttribute::create(), emptyNode());
    return m_big && m_attributes;
}

// Each setter passes the same card to both halves; the strip ignores a null card.
void CCardUnit::setGeneralCard(GeneralCardEx* card) {
    m_big->setGeneralCard(card);
    m_attributes->setGeneralCard(card);
}

void CCardUnit::setEquipCard(EquipCardEx* card) {
    m_big->setEquipCard(card);
    m_attributes->setEquipCard(card);
}

void CCardUnit::setFormationCard(FormationCardEx* card) {
    m_big->setFormationCard(card);
    m_attributes->setFormationCard(card);
}

}  // namespace velkor
