/*
 * Builds and runs the formation screen. init lays out the fixed art, the panels and two menu
 * buttons, then reflushGeneral redraws everything that depends on the store onto the m_cards
 * layer, emptying it first. Art above the grid moves up by m_shift, which is 5/7 of the
 * tall-screen offset. Touch points have that shift taken off again, so the hit areas stay fixed. A
 * touch refreshes m_lineup from the store and records the position it began on. A tap opens a
 * dialog or the bag; a drag carries the general's node with the finger, puts it back on release
 * and sends a swapped lineup to the server.
 */
#include "cards/ZhengFaStaticLayer.h"

#include <algorithm>

#include "CCLabelBMFont.h"
#include "CCLabelTTF.h"
#include "CCMenu.h"
#include "CCMessageBox.h"
#include "CCScale9Sprite.h"
#include "CCSprite.h"
#include "CCTouch.h"
#include "cards/CardArt.h"
#include "cards/CardDlgBase.h"
#include "cards/FormationCardDlg.h"
#include "cards/GameCardBig.h"
#include "cards/TeamInfoTittleSimple.h"
#include "data/GameInfo.h"
#include "framework/CreateNode.h"
#include "framework/LabelMgr.h"
#include "framework/MenuHelper.h"
#include "framework/NodeRow.h"
#include "framework/ShowResult.h"
#include "framework/SpriteManage.h"
#include "gamescene.h"

using namespace cocos2d;
using namespace velkor;

namespace {

constexpr int kColumns = 3;
// The art steps 120 across, but the hit areas step kHitStepX (122) across; both step 167 down.
constexpr float kGridStepX = 120;
constexpr float kGridStepY = 167;
constexpr float kHitStepX = 122;
// The hit area of position 0. The other positions offset it by column and row, and it is compared
// with touch points that have the shift already removed.
const CCRect kFirstHit{25, 535, 110, 151};
constexpr CCPoint kGeneralAt{75, 648};
constexpr CCPoint kPutBackAt{73, 650};
// Used for each general's node, and again for the small image inside that node.
constexpr float kGeneralScale = 0.81f;
constexpr int kDraggedZ = 200;
constexpr int kStarFont = 1900;
constexpr int kPowerFont = 3500;
constexpr int kTeamBagFormation = 4;
constexpr int kFormationDialogMode = 5;
constexpr ccColor3B kCountRed{202, 40, 10};

// The fixed layout; a moves with the tall screen's extra height, s with 5/7 of it.
constexpr NodeRow kFixedByA[] = {
    frameNode("UI_button_new_bz0015.png").at(320, 745),
};
// Placed in init with an offset of m_shift.
constexpr NodeRow kFixedByS[] = {
    frameNode("UI_button_new_bz0000.png").anchored(0, 0).at(400, 650),
    frameNode("UI_button_new_bz0001.png").anchored(0, 0).at(425, 657),
    frameNode("UI_button_new_bz0010.png").anchored(0, 0).at(431, 480),
    frameNode("UI_button_new_bz0000.png").anchored(0, 0).at(400, 370),
    frameNode("UI_button_new_bz0002.png").anchored(0, 0).at(425, 377),
};
// Three plates at the heights in kRowY, plus one low plate. init scales each plate to 0.95 of its
// width.
constexpr NodeRow kRowPlates[] = {
    frameNode("UI_button_new_wjxq0006.png").anchored(0, 0).at(390, 320),
    frameNode("UI_button_new_wjxq0006.png").anchored(0, 0).at(390, 275),
    frameNode("UI_button_new_wjxq0006.png").anchored(0, 0).at(390, 230),
    frameNode("UI_button_new_wjxq0006.png").anchored(0, 0).at(20, 146),
};
// These heights match kRowY, so each caption sits on its plate beside that row's bonus.
constexpr NodeRow kRowCaptions[] = {
    textLabel(26, "前军:").inTypeface(kLiSuFont).fitted().anchored(0, 0).at(397, 320).coloured(kTextBlack),
    textLabel(26, "中军:").inTypeface(kLiSuFont).fitted().anchored(0, 0).at(397, 275).coloured(kTextBlack),
    textLabel(26, "后军:").inTypeface(kLiSuFont).fitted().anchored(0, 0).at(397, 230).coloured(kTextBlack),
};
// A nine-slice panel: its frame, cap insets, size and lower-left position before the shift.
struct Panel {
    const char* frame;
    CCRect insets;
    CCSize size;
    CCPoint at;
};
const Panel kPanelsByS[] = {
    {"UI_button_new_haoyou005.png", {0, 30, 75, 1}, {620, 75}, {15, 125}},
    {"UI_button_new_wjxq0009.png", {11, 11, 248, 36}, {255, 490}, {380, 220}},
    {"UI_button_new_bz0000.png", {0, 30, 75, 1}, {217, 193}, {394, 445}},
};
// The button's y is moved by the full offset a. The formation button's y is moved by m_shift. Both
// offsets are cut to whole points first.
constexpr CGameMenuHelper::_tMenuItem kCloseButton = {.normal = "UI_button_gonggao_004.png",
                                                      .selected = "UI_button_gonggao_004_1.png",
                                                      .x = 611,
                                                      .y = 747,
                                                      .scale = 0.7f,
                                                      .tag = CzhengFaStaticLayer::kTagClose};
constexpr CGameMenuHelper::_tMenuItem kFormationButton = {.normal = "UI_button_new_bz0011.png",
                                                          .selected = "UI_button_new_bz0011.png",
                                                          .x = 508,
                                                          .y = 556,
                                                          .tag = CzhengFaStaticLayer::kTagFormation};

// The grid, per position, from the front-left position.
constexpr NodeRow kBase = frameNode("UI_button_new_bz0013.png").anchored(0, 0).at(18, 550);
// Has no frame of its own. buildGrid names the open or closed frame for each position.
constexpr NodeRow kCover = frameNode(nullptr).anchored(0, 0).at(20, 595);
constexpr NodeRow kAddMark = frameNode("UI_button_new_bz0004.png").anchored(0, 0).at(37, 565);
// buildGrid names the frame by row: rows 0, 1 and 2 take frames 5, 6 and 7.
constexpr NodeRow kRowMark = frameNode(nullptr).anchored(0, 0).at(37, 625);
// A general's node and what it holds.
constexpr NodeRow kCentred = emptyNode().anchored(0.5f, 0.5f);
constexpr NodeRow kGeneralBack = frameNode("UI_button_new_duiwu003.png");
constexpr NodeRow kGeneralName = emptyNode().anchored(0.5f, 0.5f).at(0, -90).scaled(kGeneralScale);
// The counts, the row bonuses and the formation card.
constexpr NodeRow kCount = textLabel(25).inTypeface(kYaHeiFont).anchored(0, 0).at(190, 142).coloured(kCountRed);
constexpr NodeRow kCountPlate = frameNode("UI_button_new_bz0008.png").anchored(0, 0).at(30, 148);
constexpr NodeRow kPower = emptyNode().at(470, 140).zOrder(1);
constexpr NodeRow kPowerPlate = frameNode("UI_button_new_bz0014.png").anchored(0, 0).at(320, 132);
constexpr float kRowY[] = {320, 275, 230};
// The y of 0 is filled in by passing the row's kRowY height plus the shift as the offset.
constexpr NodeRow kBonusName = textLabel(26).inTypeface(kLiSuFont).fitted().anchored(0, 0).at(460, 0).coloured(kTextBlack);
constexpr NodeRow kBonusValue = textLabel(26).inTypeface(kYaHeiFont).anchored(1, 0).at(610, 0).coloured(kTextBlack);
constexpr NodeRow kFormationPicture = emptyNode().anchored(0.5f, 0.5f).at(508, 556).scaled(0.68f);
constexpr NodeRow kFormationRing = emptyNode().anchored(0.5f, 0.5f).at(508, 556).scaled(0.81f);
constexpr NodeRow kFormationName = emptyNode().anchored(0.5f, 0).at(512, 470);
constexpr NodeRow kFormationPlate = frameNode("UI_button_new_duiwu018.png").anchored(0.5f, 0).at(531, 512).scaled(0.8f);
// Shows the formation card's level in the digits font on the plate above it.
constexpr NodeRow kFormationLevel = textLabel(15).inTypeface(kDigitsFont).anchored(0.5f, 0).at(532, 514);

// Offset of a position from position 0. The column is p % 3 and the row is p / 3, and rows go
// downward. Example: p = 7 gives column 1 and row 2, so the offset is (120, -334).
CCPoint cell(int position) {
    return CCPoint(kGridStepX * (position % kColumns), -kGridStepY * (position / kColumns));
}

// The team limit, taken from the player's info; it is compared with both the store's count and
// placedGenerals.
int teamLimit() { return GameInfo::getInstance()->getPlayerInfo().warrios; }

// The generals the scene's lineup record holds.
int placedGenerals(gameScene* scene) {
    int count = 0;
    for (int p = 0; p < CzhengFaStaticLayer::kPositions && scene; ++p)
        if (scene->onChangeGeneralTouch(p) != 0) ++count;
    return count;
}

CCSprite* ring(int star) {
    // The ring frame is chosen by starRank of the star.
    return CSpriteManage::createSprite(formatted("UI_button_bbjn000%d.png", starRank(star)).c_str());
}

}  // namespace

CzhengFaStaticLayer* CzhengFaStaticLayer::create() { return createNode<CzhengFaStaticLayer>(); }

bool CzhengFaStaticLayer::init() {
    if (!CCLayer::init()) return false;
    // a is the extra height of a tall screen. The background grows by a, and the top bar and close
    // button move up by all of it.
    const float a = GameInfo::getAdaptOffsetX(1.0f);
    m_shift = a * 5 / 7;
    placeMade(this, nineSlice("UI_button_sctck002.png", CCRect(0, 130, 639, 1), CCSize(643, 665 + a)),
              emptyNode().at(0, 113));
    placeNodes(this, kFixedByA, {0, a});
    for (const Panel& panel : kPanelsByS)
        placeMade(this, nineSlice(panel.frame, panel.insets, panel.size), emptyNode().at(panel.at.x, panel.at.y + m_shift));
    placeNodes(this, kFixedByS, {0, m_shift});
    m_title = placeMade(this, CTeamInfoTittleSimple::create(), emptyNode());
    // The title must exist before reflushGeneral, which refreshes it.
    if (!m_title) return false;
    m_title->build();
    for (const NodeRow& plate : kRowPlates)
        if (CCSprite* sprite = placeNode<CCSprite>(this, plate, {0, m_shift})) sprite->setScaleX(0.95f);
    placeNodes(this, kRowCaptions, {0, m_shift});
    CGameMenuHelper builder;
    builder.addItem(kCloseButton, this, menu_selector(CzhengFaStaticLayer::menuCallback),
                    {0, static_cast<float>(static_cast<int>(a))});
    builder.addItem(kFormationButton, this, menu_selector(CzhengFaStaticLayer::menuCallback),
                    {0, static_cast<float>(static_cast<int>(m_shift))});
    m_menu = builder.createMenu(this);
    // Every part that depends on the store goes on this layer at z 100, so one removeAllChildren
    // in reflushGeneral clears them without touching the fixed art.
    m_cards = CCLayer::create();
    addChild(m_cards, 100);
    reflushGeneral();
    return true;
}

void CzhengFaStaticLayer::onEnter() {
    CGameMenuHelper::registerTouch(this);
    CCLayer::onEnter();
}

void CzhengFaStaticLayer::onExit() {
    // The cards layer is cleaned up before the touch delegate is removed.
    m_cards->cleanup();
    CGameMenuHelper::removeTouchDelegate(this);
    CCLayer::onExit();
}

CCNode* CzhengFaStaticLayer::getGeneralNode(int slot) const {
    // Slots outside the list, including -1 for an empty position, answer null.
    return slot >= 0 && slot < static_cast<int>(m_generals.size()) ? m_generals[static_cast<size_t>(slot)] : nullptr;
}

void CzhengFaStaticLayer::reflushGeneral() {
    m_cards->removeAllChildrenWithCleanup(true);
    m_generals.clear();
    const FormationCardEx& formation = GameInfo::getInstance()->getCurrentFormationCard();
    // The formation card stores its open flags by position number, so pos[0] is not read here.
    for (int p = 0; p < kPositions; ++p) m_open[p] = formation.pos[p + 1];
    m_title->refresh();
    // buildGrid must run before buildGenerals. It sets m_addMarks, which buildGenerals hides under
    // each placed general.
    buildGrid();
    buildGenerals();
    buildCounts();
    buildRowBonuses();
    buildFormation();
}

void CzhengFaStaticLayer::buildGrid() {
    // The add marks appear only while the store holds fewer generals than the team limit.
    const bool roomLeft = static_cast<int>(GameInfo::getInstance()->getBattleCardCount()) < teamLimit();
    for (int p = 0; p < kPositions; ++p) {
        const CCPoint at(cell(p).x, cell(p).y + m_shift);
        placeNode(m_cards, kBase.tagged(p), at);
        placeNode(m_cards, kCover.named(isOpen(p) ? "UI_button_new_bz0011.png" : "UI_button_new_bz0012.png").tagged(p), at);
        m_addMarks[p] = nullptr;
        if (!isOpen(p)) continue;
        // With no room left, the mark stays null, so buildGenerals has nothing to hide.
        if (roomLeft) m_addMarks[p] = placeNode(m_cards, kAddMark, at);
        placeNode(m_cards, kRowMark.named(formatted("UI_button_new_bz000%d.png", p / kColumns + 5).c_str()), at);
    }
}

void CzhengFaStaticLayer::buildGenerals() {
    // Positions with no general keep -1. The taps, drags and fillLineup rely on this value.
    std::fill(std::begin(m_slotAt), std::end(m_slotAt), -1);
    GameInfo* store = GameInfo::getInstance();
    const unsigned slots = store->getBattleCardCount();
    // One node entry per store slot. A slot whose position number is outside 1 to 9 keeps a null
    // node and draws nothing.
    m_generals.assign(slots, nullptr);
    for (unsigned i = 0; i < slots; ++i) {
        // pos_formation is the position number, so subtracting 1 gives p. Example: 5 gives p = 4,
        // which is the middle of the middle row.
        const int p = store->getBattleCardInfo().getBattleComposeByIndex(i).general.pos_formation - 1;
        if (p < 0 || p >= kPositions) continue;
        m_slotAt[p] = static_cast<int32_t>(i);
        GeneralCardEx general;
        store->getGeneralInBattleByIndex(general, i);
        CCNode* node = CCNode::create();
        node->setScale(kGeneralScale);
        // The node is centred on kGeneralAt plus the cell's offset. putBack uses kPutBackAt
        // instead.
        node->setPosition(CCPoint(kGeneralAt.x + cell(p).x, kGeneralAt.y + cell(p).y + m_shift));
        m_cards->addChild(node);
        placeNode(node, kGeneralBack);
        placeMade(node, scriptImage(general.general_small_image), kCentred.scaled(kGeneralScale));
        placeMade(node, ring(general.star), kCentred);
        placeMade(node, C3SEffect::getInstance()->createForCard(general.tid), kCentred);
        // The font id is kStarFont offset by the general's star, so the name's style follows its
        // star.
        placeMade(node, CLAbelMgr::getInstance()->createLabel(general.name, kStarFont + general.star), kGeneralName);
        m_generals[i] = node;
        if (m_addMarks[p]) m_addMarks[p]->setVisible(false);
    }
}

void CzhengFaStaticLayer::buildCounts() {
    const CCPoint shift(0, m_shift);
    // Count against limit. Example: 3 generals with a limit of 5 show "3/5".
    const std::string count = formatted("%u/%d", GameInfo::getInstance()->getBattleCardCount(), teamLimit());
    placeNode(m_cards, kCount, shift, count.c_str());
    placeNode(m_cards, kCountPlate, shift);
    const std::string power = formatted("%d", GameInfo::getInstance()->getPlayerInfo().allpower);
    placeMade(m_cards, CLAbelMgr::getInstance()->createLabel(power.c_str(), kPowerFont), kPower.anchored(0, 0), shift);
    placeNode(m_cards, kPowerPlate, shift);
}

void CzhengFaStaticLayer::buildRowBonuses() {
    const FormationCardEx& f = GameInfo::getInstance()->getCurrentFormationCard();
    const int kinds[] = {f.row1type1, f.row2type1, f.row3type1};
    const int values[] = {f.row1type1value, f.row2type1value, f.row3type1value};
    for (int row = 0; row < 3; ++row) {
        const CCPoint at(0, kRowY[row] + m_shift);
        placeNode(m_cards, kBonusName, at, formatted("%s", formationAttributeName(kinds[row])).c_str());
        // Example: 12 shows "+12.0%". The width of 4 pads 5 to "+ 5.0%".
        placeNode(m_cards, kBonusValue, at, formatted("+%4.1f%%", static_cast<double>(values[row])).c_str());
    }
}

void CzhengFaStaticLayer::buildFormation() {
    const FormationCardEx& f = GameInfo::getInstance()->getCurrentFormationCard();
    const CCPoint shift(0, m_shift);
    placeMade(m_cards, scriptImage(f.small_image), kFormationPicture, shift);
    placeMade(m_cards, ring(f.star), kFormationRing, shift);
    placeMade(m_cards, CLAbelMgr::getInstance()->createLabel(f.name, kStarFont + f.star), kFormationName, shift);
    placeNode(m_cards, kFormationPlate, shift);
    placeNode(m_cards, kFormationLevel, shift, formatted("%d", f.level).c_str());
}

void CzhengFaStaticLayer::menuCallback(CCObject* sender) {
    gameScene* scene = gameScene::getCurrentScene();
    if (!scene) return;
    switch (static_cast<CCNode*>(sender)->getTag()) {
        case kTagClose: scene->onBackPage(); break;
        case kTagFormation:
            // The team bag is set to 4 before the formation card's dialog opens in mode 5.
            GameInfo::getInstance()->setTeamBag(kTeamBagFormation);
            scene->showFormationCardDlg(&GameInfo::getInstance()->getCurrentFormationCard(), kFormationDialogMode);
            break;
        default: break;
    }
}

// ---- touches ----

int CzhengFaStaticLayer::positionAt(const CCPoint& point) {
    for (int p = 0; p < kPositions; ++p) {
        // x steps by kHitStepX per column; y follows the cell's row. Example: (150, 400) misses
        // positions 0 to 3 and falls in position 4's area of x 147–257 and y 368–519. Points in
        // the gaps between areas answer -1.
        const CCRect hit(kFirstHit.origin.x + kHitStepX * (p % kColumns), kFirstHit.origin.y + cell(p).y,
                         kFirstHit.size.width, kFirstHit.size.height);
        if (hit.containsPoint(point)) return p;
    }
    return -1;
}

CCPoint CzhengFaStaticLayer::gridPoint(CCTouch* touch) {
    const CCPoint local = convertTouchToNodeSpace(touch);
    // Removing m_shift lets positionAt compare the point with hit areas laid out before the shift.
    return CCPoint(local.x, local.y - m_shift);
}

void CzhengFaStaticLayer::fillLineup() {
    GameInfo* store = GameInfo::getInstance();
    for (int p = 0; p < kPositions; ++p) {
        const GeneralInBattle& g = store->getBattleCardInfo().getBattleComposeByIndex(
            m_slotAt[p] >= 0 ? static_cast<unsigned>(m_slotAt[p]) : store->getBattleCardCount()).general;
        // The lineup is filled in order of position, the layout the server request takes.
        m_lineup[p] = GENERAL_POS{g.gid, g.pos_index};
    }
}

bool CzhengFaStaticLayer::ccTouchBegan(CCTouch* touch, CCEvent*) {
    setTouchBeganPoint(touch->getLocation());
    fillLineup();
    m_moved = false;
    const int p = positionAt(gridPoint(touch));
    // Returning false outside the grid means this touch gets no move or end calls.
    if (p < 0) return false;
    GameInfo* store = GameInfo::getInstance();
    store->clearSelectedCard();
    if (isOpen(p)) store->setTeamBag(1);
    // m_dragSlot is -1 on an empty position, which stops any drag. m_dragPosition holds the
    // position number, p + 1.
    m_dragSlot = m_slotAt[p];
    m_dragPosition = p + 1;
    return true;
}

void CzhengFaStaticLayer::ccTouchMoved(CCTouch* touch, CCEvent*) {
    // Nothing moves until the touch goes kDragDistance from where it began, so a small wobble
    // still counts as a tap.
    if (!isTouchMoved(touch->getLocation(), kDragDistance) || m_dragSlot < 0) return;
    m_moved = true;
    if (CCNode* held = getGeneralNode(m_dragSlot)) {
        // The node follows the finger in the cards layer's space. z 200 draws it above the other
        // generals.
        held->setPosition(m_cards->convertTouchToNodeSpace(touch));
        held->setZOrder(kDraggedZ);
    }
}

void CzhengFaStaticLayer::ccTouchEnded(CCTouch* touch, CCEvent*) {
    const int p = positionAt(gridPoint(touch));
    if (!m_moved) {
        if (p >= 0) tapPosition(p);
        return;
    }
    if (m_dragSlot < 0) return;
    // The node returns to its own position first. The screen shows the new lineup only after the
    // scene hands it the new team.
    putBack();
    if (p >= 0) dropOn(p);
}

// A cancelled drag puts the general back and asks for nothing.
void CzhengFaStaticLayer::ccTouchCancelled(CCTouch*, CCEvent*) {
    if (m_moved && m_dragSlot >= 0) putBack();
    m_moved = false;
}

void CzhengFaStaticLayer::putBack() {
    CCNode* held = getGeneralNode(m_dragSlot);
    // A general dragged from a position with no number, or a node that has gone, is left where it
    // is.
    if (!held || m_dragPosition < 1) return;
    const int p = m_dragPosition - 1;
    held->setPosition(CCPoint(kPutBackAt.x + cell(p).x, kPutBackAt.y + cell(p).y + m_shift));
    held->setZOrder(0);
}

void CzhengFaStaticLayer::tapPosition(int p) {
    GameInfo* store = GameInfo::getInstance();
    gameScene* scene = gameScene::getCurrentScene();
    store->clearSelectedCard();
    // The selected card is cleared even when a tap on a closed position does nothing else.
    if (!isOpen(p) || !scene) return;
    scene->playEffect("button.mp3");
    store->setTeamBag(1);
    const int slot = m_slotAt[p];
    if (slot >= 0) {
        GeneralCardEx general;
        store->getGeneralInBattleByIndex(general, static_cast<unsigned>(slot));
        scene->showGeneralCardDlg(&general, 1);
        // The selection is reset to 0 and -1 before the position number and slot are set.
        store->setFormationSelectIndex(0);
        store->setFormationSelectPos(-1);
        store->setFormationSelectIndex(p + 1);
        store->setFormationSelectPos(slot);
        return;
    }
    // Counts the scene's record rather than the store's, so the full-team notice follows the
    // lineup shown.
    if (placedGenerals(scene) >= teamLimit()) {
        showNotice(g_clientErrorText[kTextTeamFull]);
        return;
    }
    store->setBagContent(bag::kGenerals);
    // Opens the bag on generals, filtered by kind 1. The selected position is recorded with no
    // slot (-1).
    store->setBagFilter(bag::kFilterKind, 1);
    scene->onBagSelect(bag::kGenerals);
    store->setFormationSelectIndex(0);
    store->setFormationSelectPos(-1);
    store->setFormationSelectIndex(p + 1);
    store->setFormationSelectPos(-1);
}

void CzhengFaStaticLayer::dropOn(int p) {
    GameInfo* store = GameInfo::getInstance();
    store->clearSelectedCard();
    store->setTeamBag(1);
    // Swaps the target's entry with the origin's. Example: a drag from p = 0 to an empty p = 4
    // moves the empty slot's values to position 0.
    std::swap(m_lineup[p], m_lineup[m_dragPosition - 1]);
    const int placed = placedGenerals(gameScene::getCurrentScene());
    // Over the limit, nothing is sent and no message is shown.
    if (placed > teamLimit()) return;
    if (placed < 1) {
        CCMessageBox(g_clientErrorText[kTextCannotTakeOff], "提示");
        return;
    }
    // The drop is sent even onto a closed position: the server decides.
    gameScene::beginRequest()->snToChangeGeneralInBattleNew(m_lineup);
}

CzhengFaButtonLayer* CzhengFaButtonLayer::create() { return createNode<CzhengFaButtonLayer>(); }
