/*
 * Wraps a horizontal CScrollViewMoveX in a layer whose own container node holds one content node
 * at a time. setMoveStep turns on stepping, and with it on, scrollBy rounds a move so the content
 * rests on a whole multiple of the step. The arrow variant routes the view's touch-end callback to
 * onScrollEnded, which refreshes the arrows, decides whether the release may glide and then snaps.
 * Its arrow buttons move the content one step and are enabled according to the edge state that
 * moveX returns.
 */
#include "framework/CreateNode.h"
#include "framework/ScrollMoveMenu.h"

#include "CCMenu.h"
#include "CCMenuItem.h"
#include "framework/MenuHelper.h"

using namespace cocos2d;
using namespace cocos2d::extension;

namespace {

enum ArrowTag { kArrowBack = 1, kArrowOn = 2 };

}  // namespace

// The container is created with a reference of its own that the destructor releases, so it
// outlives every content swap.
CScrollMoveMenu::CScrollMoveMenu() : m_pContainer(new CCNode()) { m_pContainer->init(); }

CScrollMoveMenu::~CScrollMoveMenu() { m_pContainer->release(); }

bool CScrollMoveMenu::initWithViewSize(const CCSize& viewSize, CCNode* content, const CCSize& contentSize) {
    if (!CCLayer::init()) return false;
    m_pView = CScrollViewMoveX::create(viewSize, nullptr);
    if (!m_pView) return false;
    m_pView->setAnchorPoint(ccp(0, 0));
    m_pView->setDirection(kCCScrollViewDirectionHorizontal);
    m_pView->setContainer(m_pContainer);
    m_pView->setTouchEnabled(true);
    addChild(m_pView);
    if (content) setContent(content, contentSize);
    return true;
}

void CScrollMoveMenu::setMoveStep(float step, bool unit) {
    // Stepping is on only for a positive step; unit = true forces the step to 1 whatever value is
    // passed.
    m_stepping = step > 0;
    m_step = unit ? 1.0f : step;
}

void CScrollMoveMenu::setScrollContentSize(const CCSize& size) { m_pView->setContentSize(size); }

// Replacing the content takes the old node out first, so a second call
// shows the new node rather than leaving the view empty.
void CScrollMoveMenu::setContent(CCNode* content, const CCSize& size) {
    if (m_pContent && m_pContent != content) {
        m_pContent->removeFromParent();
        m_pContent = nullptr;
    }
    if (!m_pContent && content) {
        m_pContent = content;
        m_pContainer->addChild(content);
    }
    m_pView->setContentSize(size);
    onContentChanged();
}

CCPoint CScrollMoveMenu::getContentOffset() { return m_pView->getContentOffset(); }

int CScrollMoveMenu::scrollBy(float dx) {
    if (m_stepping && !m_pView->isGlide()) {
        // d is how far the content would sit from the start, and r is its remainder past the last
        // whole step. For step 126, offset -300 and dx 0: d = 300, r = 48, which is at most 63, so
        // dx becomes 48 and the offset -252. At offset -320, r = 68, so dx becomes -58 and the
        // offset -378. moveX may then add a fling on top.
        const float d = -(dx + m_pView->getContentOffset().x);
        const float r = d - static_cast<float>(static_cast<int>(d / m_step)) * m_step;
        if (r > m_step / 2)
            dx -= m_step - r;
        else
            dx += r;
    } else if (dx == 0) {
        // When not stepping, a zero move returns 0 (kNoScroll) without touching the view.
        return 0;
    }
    m_pView->setPosition(ccp(0, 0));
    return m_pView->moveX(dx);
}

void CScrollMoveMenu::scrollToStart() { m_pView->setContentOffset(ccp(0, m_pView->getContentOffset().y), false); }

void CScrollMoveMenu::setScrollCallback(CCObject* target, SEL_CallFuncO selector) {
    m_pView->setTouchEndedCallback(target, selector);
}

// ---- with arrows ----

CScrollMoveMenuWithLR* CScrollMoveMenuWithLR::create(const CCSize& viewSize, CCNode* content) {
    return velkor::createNodeWith<CScrollMoveMenuWithLR>(&CScrollMoveMenuWithLR::initWithLR, viewSize, content);
}

bool CScrollMoveMenuWithLR::initWithLR(const CCSize& viewSize, CCNode* content) {
    if (!initWithViewSize(viewSize, content, CCSizeZero)) return false;
    // The view holds a single touch-end target, so a later setScrollCallback would replace this
    // handler.
    m_pView->setTouchEndedCallback(this, callfuncO_selector(CScrollMoveMenuWithLR::onScrollEnded));
    createArrows();
    return true;
}

void CScrollMoveMenuWithLR::createArrows() {
    if (m_pArrowMenu) return;
    const float viewWidth = m_pView->getViewSize().width;
    struct Arrow { int tag; bool flip; int x; };
    // The arrows sit 14 units outside each side of the view; the left one is the same image
    // flipped.
    const Arrow arrows[] = {{kArrowBack, true, -14}, {kArrowOn, false, static_cast<int>(viewWidth + 14)}};
    velkor::CGameMenuHelper helper;
    velkor::CGameMenuHelper::_tMenuItem item;
    for (const Arrow& a : arrows) {
        item.init();
        item.normal = "UI_button_new_duiwu016.png";
        item.selected = "UI_button_new_duiwu016_1.png";
        item.disabled = "UI_button_new_duiwu016_2.png";
        item.flipX = a.flip;
        item.x = a.x;
        item.y = 0;
        item.tag = a.tag;
        item.target = this;
        item.selector = menu_selector(CScrollMoveMenuWithLR::onArrow);
        helper.addItem(item);
    }
    m_pArrowMenu = helper.createMenu(this);
    if (m_pArrowMenu) m_pArrowMenu->setPosition(ccp(0, m_pView->getViewSize().height / 2));
}

void CScrollMoveMenuWithLR::onArrow(CCObject* sender) {
    int state = CScrollViewMoveX::kBetween;
    switch (static_cast<CCNode*>(sender)->getTag()) {
        // Back moves the content by +step, toward offset 0, the start; on moves it by -step,
        // toward the end.
        case kArrowBack: state = m_pView->moveX(m_step); break;
        case kArrowOn: state = m_pView->moveX(-m_step); break;
        default: break;
    }
    updateArrows(state);
}

void CScrollMoveMenuWithLR::updateArrows(int state) {
    if (!m_pArrowMenu) return;
    auto* back = dynamic_cast<CCMenuItem*>(m_pArrowMenu->getChildByTag(kArrowBack));
    auto* on = dynamic_cast<CCMenuItem*>(m_pArrowMenu->getChildByTag(kArrowOn));
    if (!back || !on) return;
    // Each arrow is disabled when there is nowhere to go its way, and both are disabled when the
    // content cannot scroll.
    back->setEnabled(state != CScrollViewMoveX::kAtStart && state != CScrollViewMoveX::kNoScroll);
    on->setEnabled(state != CScrollViewMoveX::kAtEnd && state != CScrollViewMoveX::kNoScroll);
}

void CScrollMoveMenuWithLR::onContentChanged() { updateArrows(m_pView->getEdgeState(m_pView->getContentOffset().x)); }

void CScrollMoveMenuWithLR::onScrollEnded(CCObject*) {
    const int state = m_pView->getEdgeState(m_pView->getContentOffset().x);
    updateArrows(state);
    // The view calls this before the base touch-end reads m_glide, so a release between the ends
    // gets no glide and is snapped instead; at an edge, glide stays on and scrollBy(0) does
    // nothing. Without setMoveStep, scrollBy(0) never snaps.
    m_pView->setGlide(state != CScrollViewMoveX::kBetween);
    scrollBy(0);
    // Refreshes the arrows again after the snap may have moved the content to an edge.
    onContentChanged();
}
