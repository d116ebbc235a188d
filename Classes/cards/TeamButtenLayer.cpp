/*
 * Builds one page of the team screen for one lineup slot. init creates the six equipment buttons
 * once, placed by the slot table and locked below their opening level. reLoadInfo draws the large
 * figure, the name plate with stars and six empty fate labels, then calls setCard. setCard fills
 * the fates, battle values, power and level, and puts the worn equipment into the buttons.
 * onSlotMenu finds the tapped button's slot by its tag, then opens the bag filtered to that kind,
 * the equipment's dialog, or a notice. Whether the lineup is the player's own decides where the
 * level comes from, the vertical offset and the dialog mode.
 */
#include "cards/TeamButtenLayer.h"

#include <algorithm>

#include "CCLabelBMFont.h"
#include "CCLabelTTF.h"
#include "CCMenu.h"
#include "CCSprite.h"
#include "cards/CardArt.h"
#include "cards/CardDlgBase.h"
#include "data/BattleCardInfo.h"
#include "data/GameInfo.h"
#include "framework/CreateNode.h"
#include "framework/LabelMgr.h"
#include "framework/LoadInfo.h"
#include "framework/MenuHelper.h"
#include "framework/NodeRow.h"
#include "framework/ShowMessage.h"
#include "gamescene.h"

using namespace cocos2d;
using namespace velkor;

namespace {

// Only this many fate labels exist; setCard stops after the sixth fate, so any further fates are
// not shown.
constexpr int kShownFates = 6;
constexpr int kStarFont = 1900;
constexpr int kPowerFont = 3500;
constexpr int kLevelFont = 3400;
// Dialog modes for showEquipCardDlg: the own lineup gets 15 for kinds below kFirstTreasure and 7
// from that kind up; another player's lineup always gets kViewMode.
constexpr int kOwnStrongMode = 15;
constexpr int kOwnTreasureMode = 7;
constexpr int kViewMode = 0;
constexpr int kFirstTreasure = 4;
constexpr ccColor3B kGreen{45, 150, 10};
constexpr ccColor3B kDegreeGreen{45, 254, 10};
// Inputs to starX: each star is taken as 40 wide, stars start at x 225 and sit 30 apart before the
// gap is added.
constexpr float kStarWidth = 40;
constexpr float kStarPitch = 30;
constexpr float kStarsX = 225;

// The six equipment slots: kind, tag, icon, place (y grows by the given
// sevenths of the tall screen's extra height) and the level that opens it.
struct Slot {
    int kind;
    int tag;
    const char* icon;
    CCPoint at;
    // On a tall screen with m_offY 70, a slot with 5 sevenths moves up 50, so the three rows keep
    // their spacing as the page grows.
    int sevenths;
    // With opensAt 0 the slot is open at any level that is not negative.
    int opensAt;
};
// Kinds 1 to 6 index m_slots through kind - 1, and slotOfTag finds a slot again by its tag (10 to
// 12 and 14 to 16). The right column (x 507) is open from the start; the left column opens at
// levels 15, 5 and 10.
constexpr Slot kSlots[] = {
    {1, 10, "UI_button_new_duiwu012.png", {507, 525}, 5, 0}, {2, 11, "UI_button_new_duiwu010.png", {507, 365}, 3, 0},
    {3, 12, "UI_button_new_duiwu011.png", {507, 205}, 1, 0}, {4, 14, "UI_button_new_duiwu021.png", {3, 205}, 1, 15},
    {5, 15, "UI_button_new_duiwu020.png", {3, 525}, 5, 5},   {6, 16, "UI_button_new_duiwu019.png", {3, 365}, 3, 10},
};

// Positions for the base layout; the callers add each part's share of the tall-screen offset when
// they place it.
constexpr NodeRow kFigure = emptyNode().at(132, 180);
constexpr NodeRow kPlateTop = frameNode("UI_button_new_duiwu007.png").anchored(0, 0).at(150, 595);
constexpr NodeRow kPlateBottom = frameNode("UI_button_new_duiwu006.png").anchored(0, 0).at(145, 180);
constexpr NodeRow kName = emptyNode().anchored(0.5f, 0.5f).at(290, 206).scaled(1.1f);
constexpr NodeRow kDegree = textLabel(30).anchored(0, 0).at(350, 185).coloured(kDegreeGreen);
constexpr NodeRow kStar = frameNode("UI_button_new_fb0005.png").at(0, 638);
constexpr NodeRow kFateBack = frameNode("UI_button_new_duiwu008.png").anchored(0, 0).zOrder(1);
constexpr NodeRow kFate = textLabel(22).anchored(0, 0).zOrder(1);
// Two rows of three: the upper row at y 55, the lower at y 20.
constexpr CCPoint kFateAt[kShownFates] = {{20, 55}, {115, 55}, {210, 55}, {20, 20}, {115, 20}, {210, 20}};
constexpr NodeRow kBattleValue = textLabel(18).inTypeface(kYaHeiFont).anchored(1, 0).coloured(kGreen).zOrder(1);
constexpr CCPoint kAttackAt{460, 55};
constexpr CCPoint kDefenseAt{615, 55};
constexpr CCPoint kSpeedAt{460, 17};
constexpr CCPoint kHealthAt{615, 17};
constexpr NodeRow kPower = emptyNode().anchored(0.5f, 0).at(580, 135).zOrder(1);
constexpr NodeRow kLevel = emptyNode().anchored(0.5f, 0).at(142, 135).zOrder(1);

// Returns null for a tag that is not in the table, so onSlotMenu ignores that sender.
const Slot* slotOfTag(int tag) {
    for (const Slot& s : kSlots)
        if (s.tag == tag) return &s;
    return nullptr;
}

// A fate is active when its id, narrowed to int16_t to match the element type, appears in the
// card's skill_tids.
bool activeFate(const GeneralCardEx& card, uint32_t id) {
    return std::find(card.skill_tids.begin(), card.skill_tids.end(), static_cast<int16_t>(id)) != card.skill_tids.end();
}

}  // namespace

CTeamButtenLayer* CTeamButtenLayer::create(int slot, BattleCardInfo* lineup) {
    return createNode<CTeamButtenLayer>(slot, lineup);
}

bool CTeamButtenLayer::ownLineup() const { return m_lineup->isStateTeam(); }

// The own lineup reads the live level from the store; another player's lineup uses the level
// stored with that lineup.
int CTeamButtenLayer::ownerLevel() const {
    return ownLineup() ? GameInfo::getInstance()->getPlayerInfo().level : m_lineup->getPlayerLevel();
}

// Fails on a null lineup. Only the own lineup takes the tall-screen offset, so a viewed lineup
// keeps the base layout.
bool CTeamButtenLayer::init(int slot, BattleCardInfo* lineup) {
    if (!CCLayer::init() || !lineup) return false;
    m_lineup = lineup;
    m_offY = ownLineup() ? GameInfo::getAdaptOffsetX(1.0f) : 0;
    m_slot = slot;
    m_menuNode = placeNode(this, emptyNode());
    CGameMenuHelper builder;
    const int level = ownerLevel();
    for (const Slot& s : kSlots) {
        CLoadInfo* item = CLoadInfo::create(this, menu_selector(CTeamButtenLayer::onSlotMenu), s.icon, true);
        item->setAnchorPoint(CCPoint(0, 0));
        // With m_offY 70, kind 1 sits at y 525 + 5 * 70 / 7 = 575.
        item->setPosition(CCPoint(s.at.x, s.at.y + s.sevenths * m_offY / 7));
        item->setTag(s.tag);
        // The lock here uses ownerLevel, while onSlotMenu checks the lineup's stored player level.
        if (level < s.opensAt) item->setLocked(true, s.opensAt);
        // Stored by kind rather than by table order, so getSlotItem(kind) and setCard can reach a
        // button directly.
        m_slots[s.kind - 1] = item;
        builder.addMenuItem(item);
    }
    builder.createLimitSlidingMenu(m_menuNode);
    return true;
}

// Kinds outside 1 to 6 give null, and setCard skips equipment of such kinds.
CLoadInfo* CTeamButtenLayer::getSlotItem(int kind) const {
    return kind >= 1 && kind <= kEquipKinds ? m_slots[kind - 1] : nullptr;
}

// The order matters: drawFateLabels must create the labels before setCard fills them, or m_fates
// stays null and every fate is skipped.
void CTeamButtenLayer::reLoadInfo() {
    BattleCardEx shown;
    m_lineup->getGeneralInBattleDetail(shown, static_cast<unsigned>(m_slot));
    // gid 0 marks an empty slot, so the figure and plate show slot 0's general. setCard still
    // reads m_slot itself.
    if (shown.gid == 0) m_lineup->getGeneralInBattleDetail(shown, 0);
    drawFigure(shown);
    drawNamePlate(shown);
    drawFateLabels();
    setCard(&m_card);
}

void CTeamButtenLayer::drawFigure(const BattleCardEx& card) {
    placeMade(m_menuNode, scriptImage(card.general_large_image), kFigure, {0, 2 * m_offY / 7});
}

// Example: a plate 300 wide with 5 stars gives gap (300 - 200) / 6 = 16, so star 0 sits at 8 + 225
// = 233 and star 1 at 16 + 225 + 30 = 271. A width of 100 makes the gap negative, which is clamped
// to 0, so the stars sit 30 apart from 225.
int CTeamButtenLayer::starX(int i, int n, int width) {
    const int gap = std::max(0, (width - static_cast<int>(kStarWidth) * n) / (n + 1));
    return (i + 1) * gap / 2 + static_cast<int>(kStarsX) + static_cast<int>(kStarPitch) * i;
}

void CTeamButtenLayer::drawNamePlate(const BattleCardEx& card) {
    // The plate rises by 4/7 of the offset, and the stars use the same rise; a null plate gives
    // width 0, so the stars lie side by side.
    CCSprite* plate = placeNode<CCSprite>(m_menuNode, kPlateTop, {0, 4 * m_offY / 7});
    placeNode(m_menuNode, kPlateBottom);
    // The label's font id is kStarFont plus the card's star count.
    placeMade(m_menuNode, CLAbelMgr::getInstance()->createLabel(card.name, kStarFont + card.star), kName);
    placeNode(m_menuNode, kDegree, {}, formatted(" + %d", card.degree).c_str());
    // A negative star count draws no stars.
    const int n = std::max(0, static_cast<int>(card.star));
    const int width = plate ? static_cast<int>(plate->getContentSize().width) : 0;
    // m_stars holds only the stars placed by this call.
    m_stars.clear();
    for (int i = 0; i < n; ++i)
        m_stars.push_back(placeNode(m_menuNode, kStar, {static_cast<float>(starX(i, n, width)), 4 * m_offY / 7}));
}

void CTeamButtenLayer::drawFateLabels() {
    placeNode(m_menuNode, kFateBack);
    for (int i = 0; i < kShownFates; ++i)
        m_fates[i] = placeNode<CCLabelTTF>(m_menuNode, kFate.at(kFateAt[i].x, kFateAt[i].y), {}, "");
}

// The argument is ignored: the slot's general is read again into m_card. The labels are blanked
// first, so labels beyond this card's fate count stay empty.
void CTeamButtenLayer::setCard(BattleCardEx*) {
    for (CCLabelTTF* label : m_fates)
        if (label) label->setString("");
    const unsigned slot = static_cast<unsigned>(m_slot);
    m_lineup->getGeneralInBattleDetail(m_card, slot);

    // A general not found (index -1) shows all four battle values as 0.
    const int index = m_lineup->findIndexByGid(m_card.gid);
    const gameAttribute values = index >= 0 ? m_lineup->getBattleAttributeByIndex(static_cast<unsigned>(index)) : gameAttribute{};
    const std::pair<int, CCPoint> battle[] = {
        {values.attack, kAttackAt}, {values.defense, kDefenseAt}, {values.quickattack, kSpeedAt}, {values.healthpower, kHealthAt}};
    for (const auto& [value, at] : battle) placeNode(m_menuNode, kBattleValue.at(at.x, at.y), {}, formatted("%d", value).c_str());

    // A slot without a general (gid 0) gets no fate text and no new power label, but its level is
    // still drawn.
    if (m_card.gid != 0) {
        int k = 0;
        // Fates fill the labels in the container's order, and only the first kShownFates are
        // shown.
        for (const auto& [id, fate] : m_card.fates) {
            if (k >= kShownFates) break;
            if (CCLabelTTF* label = m_fates[k]) {
                label->setString(fate.chosen_name);
                label->setColor(activeFate(m_card, id) ? kGreen : kTextBlack);
            }
            ++k;
        }
        // The previous power label is removed first, so repeated calls leave only one on the page.
        if (m_power) m_power->removeFromParentAndCleanup(true);
        const int power = m_lineup->getBattleComposeByIndex(slot).general.power;
        m_power = placeMade(m_menuNode, CLAbelMgr::getInstance()->createLabel(formatted("%d", power).c_str(), kPowerFont), kPower);
    }
    // Drawn as general level over owner level, for example "35/40".
    placeMade(m_menuNode,
              CLAbelMgr::getInstance()->createLabel(formatted("%d/%d", m_card.level, ownerLevel()).c_str(), kLevelFont),
              kLevel);

    // Only kinds 1 to 3 are cleared; buttons of kinds 4 to 6 keep whatever an earlier call put
    // into them.
    for (int kind = 1; kind <= 3; ++kind) m_slots[kind - 1]->clear();
    for (const EquipCardEx& worn : m_lineup->getBattleComposeByIndex(slot).equips) {
        CLoadInfo* item = getSlotItem(worn.kind);
        if (!item) continue;
        EquipCardEx equip;
        m_lineup->getEquipByKind(equip, slot, worn.kind);
        // A new background is set only when isPlainImageName accepts the image name; otherwise the
        // button keeps its current one.
        if (isPlainImageName(equip.small_image)) item->setBackground(equip.small_image, false);
        item->setCount(equip.level);
        item->setCard(equip.name, equip.star, false, equip.suittid == 0);
        // Suit and 3S effects are shown only on kinds 1 to 3.
        if (worn.kind <= 3) {
            item->showSuitEffect(equip.suittid != 0);
            item->show3SEffect(equip.tid);
        }
    }
}

void CTeamButtenLayer::onSlotMenu(CCObject* sender) {
    GameInfo* store = GameInfo::getInstance();
    // The flag is reset on every tap, including taps that later return early.
    store->setLittleFriendFlag(0);
    const Slot* slot = slotOfTag(static_cast<CCNode*>(sender)->getTag());
    if (!slot) return;
    // A level below the slot's opening level shows the lock text in the scene's first CBaseLayer,
    // when there is one, and stops.
    if (m_lineup->getPlayerLevel() < slot->opensAt) {
        const std::string text = levelLockedText(slot->opensAt);
        gameScene* scene = gameScene::getCurrentScene();
        if (CBaseLayer* layer = scene ? scene->firstChildOf<CBaseLayer>() : nullptr) layer->showMessageBox(text.c_str(), false);
        return;
    }
    // The bag flags are set before the worn state is checked, so they are also set when a notice
    // follows.
    store->setBagFlag(bag::kEquipment);
    store->setBagContent(bag::kEquipment);
    // gid 0 means the slot is empty and -1 means the equipment is still loading; any other value
    // opens the dialog.
    const int worn = m_lineup->getGeneralByIndex(static_cast<unsigned>(m_slot)).equipSlot(slot->kind)->gid;
    gameScene* scene = gameScene::getCurrentScene();
    if (worn == 0) {
        if (!ownLineup()) {
            showNotice("对其他玩家装备只能进行查看操作");
            return;
        }
        // The bag opens filtered to this slot's kind; for kinds 4 and up the select flag is
        // cleared after the bag opens.
        store->setBagFilter(bag::kFilterKind, slot->kind);
        if (scene) scene->onBagSelect(bag::kEquipment);
        if (slot->kind >= kFirstTreasure) store->setSelectFlag(false);
        return;
    }
    if (worn == -1) {
        showNotice("数据加载中...");
        return;
    }
    EquipCardEx equip;
    m_lineup->getEquipByKind(equip, static_cast<unsigned>(m_slot), slot->kind);
    // For example, kind 2 on the own lineup gives mode 15, kind 5 gives 7, and any kind on another
    // player's lineup gives kViewMode.
    const int mode = !ownLineup() ? kViewMode : slot->kind < kFirstTreasure ? kOwnStrongMode : kOwnTreasureMode;
    if (scene) scene->showEquipCardDlg(&equip, mode, m_lineup);
}
