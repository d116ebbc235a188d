/*
 * Shows the player's material cards as a single scrolling row of framed icons. initWithTarget
 * builds the strip and a CScrollMoveMenuWithLR window, sets up a CShowResult grid as one row, and
 * calls refresh. refresh fills the grid from GameInfo's material cards and scrolls the selected
 * item into view. The frame of each icon carries a CTouchHelper tagged with the item's 1-based
 * index. A touch on it goes through onItemArea to the target and selector given at creation, or to
 * onItemTouched when no target was given.
 */
#include "cards/RobberyTittle.h"

#include "CCLabelTTF.h"
#include "CCSprite.h"
#include "cards/CardArt.h"
#include "cards/GameCardBig.h"
#include "data/GameInfo.h"
#include "framework/CreateNode.h"
#include "framework/NodeRow.h"
#include "framework/ScrollMoveMenu.h"
#include "framework/ShowResult.h"
#include "framework/SpriteManage.h"
#include "framework/TouchHelper.h"

using namespace cocos2d;

namespace velkor {

namespace {

constexpr float kItemRow = 132;
constexpr CCPoint kWindowAt{38, 12};
constexpr CCSize kWindow{560, 132};
constexpr CCPoint kFirstItem{68, 67};
constexpr float kFirstVisibleX = 70;
constexpr float kLastVisibleX = 491;
constexpr int kScrollAttempts = 32;
constexpr float kCardScale = 0.83f;

constexpr NodeRow kStrip = frameNode("UI_button_new_duiwu005.png").anchored(0, 0);
constexpr NodeRow kFrame = frameNode("UI_button_new_duiwu003.png").zOrder(-1);
constexpr NodeRow kPicture = emptyNode().anchored(0.5f, 0.5f);
constexpr NodeRow kPlate = frameNode("UI_button_new_yueka007.png").at(0, -40);
constexpr NodeRow kName = textLabel(20).at(0, -38);

}  // namespace

CRobberyTittle* CRobberyTittle::create(CCObject* target, SEL_MenuHandler selector) {
    return createNodeWith<CRobberyTittle>(&CRobberyTittle::initWithTarget, target, selector);
}

bool CRobberyTittle::initWithTarget(CCObject* target, SEL_MenuHandler selector) {
    if (!CCNode::init()) return false;
    // With no target, the node handles its own touches through onItemTouched, and any selector
    // given is ignored.
    m_target = target ? target : this;
    m_selector = target ? selector : menu_selector(CRobberyTittle::onItemTouched);
    // m_offsetY shifts the strip, the window and the touch rect up by the adaptive offset.
    m_offsetY = GameInfo::getAdaptOffsetX(1.0f);
    placeNode(this, kStrip, {0, m_offsetY});
    m_scroll = CScrollMoveMenuWithLR::create(kWindow, nullptr);
    m_scroll->setPosition(CCPoint(kWindowAt.x, kWindowAt.y + m_offsetY));
    m_scroll->setMoveStep(kItemStep, false);
    addChild(m_scroll);
    updateTouchRect();
    m_grid = CShowResult::create();
    m_grid->setIconScale(1.0f);
    m_grid->setItemSpacing(CCPoint(kItemStep, kItemRow));
    // A column count of 100 keeps up to 100 items on one row for the horizontal scroll.
    m_grid->setColumnCount(100);
    m_grid->setShowLabel(false);
    m_grid->setStartPosition(kFirstItem);
    m_grid->setTouchCallback(m_target, m_selector, m_touchRect);
    m_grid->setTagType(CShowResult::kTagFromOwner);
    refresh();
    selectItem(0);
    return true;
}

void CRobberyTittle::updateTouchRect() {
    // The rect is taken in world space from the window's corner, so it is recomputed on each
    // refresh to follow where the strip now stands.
    const CCPoint world = convertToWorldSpace(CCPoint(kWindowAt.x, kWindowAt.y + m_offsetY));
    m_touchRect = CCRect(world.x, world.y, kWindow.width, kWindow.height);
}

void CRobberyTittle::refresh() {
    m_grid->clear();
    updateTouchRect();
    const std::vector<MaterialCard>& cards = GameInfo::getInstance()->getMaterialCardVec();
    for (std::size_t i = 0; i < cards.size(); ++i) {
        const MaterialCard& card = cards[i];
        CCNode* item = CCNode::create();
        item->setAnchorPoint(CCPoint(0, 0));
        CCSprite* frame = placeNode<CCSprite>(item, kFrame);
        // The frame is kept as the item's user object.
        if (frame) item->setUserObject(frame);
        const int kind = card.values[1];
        // Generals and formations are drawn at 0.83 scale, other kinds at full size; values[1]
        // holds the kind, and values[3] feeds the star badge below.
        placeMade(item, scriptImage(card.image), kPicture.scaled(kind == kCardGeneral || kind == kCardFormation ? kCardScale : 1));
        placeMade(item, CSpriteManage::createSprite(formatted("UI_button_bbjn000%d.png", starRank(card.values[3])).c_str()),
                  kPicture);
        placeNode(item, kPlate);
        placeNode(item, kName, {}, card.name);
        if (frame) {
            CTouchHelper* area = CTouchHelper::create();
            area->setTouchSize(frame->getTextureRect().size);
            // Area tags are 1-based item indices, so the handler sees index + 1.
            area->setTag(static_cast<int>(i) + 1);
            area->setTarget(this, callfuncN_selector(CRobberyTittle::onItemArea), m_touchRect);
            frame->addChild(area);
        }
        m_grid->addItemNode(item, 1);
    }
    // The content is one step wide per card, so scrolling ends at the last card.
    m_scroll->setContent(m_grid, CCSize(kItemStep * static_cast<float>(cards.size()), kItemRow));
    scrollToItem(m_selected);
}

void CRobberyTittle::onItemArea(CCNode* area) {
    if (m_target && m_selector) (m_target->*m_selector)(area);
}

void CRobberyTittle::selectItem(int index) {
    m_selected = index;
    m_grid->selectItem(index, -1);
}

void CRobberyTittle::scrollToItem(int index) {
    // Moves one item step at a time until the item's on-screen x lies in [70, 491): at 40 the row
    // shifts right by a step, and at 500 it shifts left. The cap of 32 steps ends the loop for an
    // index the window can never bring into range.
    for (int attempt = 0; attempt < kScrollAttempts; ++attempt) {
        const int x = static_cast<int>(m_grid->getItemPosition(index).x + m_scroll->getContentOffset().x);
        if (x < kFirstVisibleX) moveBy(kItemStep);
        else if (x >= kLastVisibleX) moveBy(-kItemStep);
        else return;
    }
}

// The content is moved directly, and then the scroll menu is told that its content changed.
void CRobberyTittle::moveBy(float dx) {
    m_scroll->getView()->moveX(dx);
    m_scroll->onContentChanged();
}

void CRobberyTittle::scrollToStart() { m_scroll->scrollToStart(); }

int CRobberyTittle::getScrollOffsetX() { return static_cast<int>(m_scroll->getContentOffset().x); }

// Ignores senders whose tag is not kTagFromOwner; otherwise it raises the tag of the sender's user
// object by one.
void CRobberyTittle::onItemTouched(CCObject* sender) {
    auto* node = static_cast<CCNode*>(sender);
    if (node->getTag() != CShowResult::kTagFromOwner) return;
    if (auto* answer = dynamic_cast<CCNode*>(node->getUserObject())) answer->setTag(answer->getTag() + 1);
}

}  // namespace velkor
