/*
 * Lays out and drives a menu of item nodes. The menu fills the window and is centred on it, so
 * items are positioned relative to the window's centre. Touches arrive one by one at the menu
 * handler priority and are swallowed: ccTouchBegan claims a touch only when it lands on a visible,
 * enabled item, ccTouchMoved moves the highlight to whichever item is under the finger, and
 * ccTouchEnded activates the item still selected. m_eState keeps one touch tracked at a time, and
 * onExit and removeChild drop the selected item. The align methods set each child's position
 * directly from its content size.
 */
#include "CCMenu.h"

#include "CCArray.h"
#include "CCDirector.h"
#include "CCTouch.h"
#include "CCTouchDispatcher.h"

#include <algorithm>
#include <cstdarg>

namespace cocos2d {

namespace {
constexpr float kDefaultPadding = 5;

// Collects values until the first zero, including the first argument: (2, 3, 0) gives {2, 3}, and
// a first value of 0 gives an empty list. The caller's list must end with 0.
std::vector<unsigned int> zeroTerminated(unsigned int first, va_list args) {
    std::vector<unsigned int> counts;
    for (unsigned int n = first; n; n = va_arg(args, unsigned int)) counts.push_back(n);
    return counts;
}

// Items placed in lines (rows, or columns when transposed) of the given
// counts; lines spread evenly across the window's other axis and stacked
// with 5 points between them, centred on the menu's origin.
void alignInLines(CCArray* children, const std::vector<unsigned int>& counts, bool transposed) {
    if (!children) return;
    auto along = [&](const CCSize& s) { return transposed ? s.width : s.height; };
    // Starts at -5, so n complete lines get n-1 gaps: rows whose tallest items are 40 and 30 total
    // 40 + 5 + 30 = 75. An unfinished last line adds nothing, and items beyond the counts are
    // ignored.
    float total = -5;
    {
        size_t line = 0;
        unsigned int used = 0;
        float lineSize = 0;
        for (unsigned int i = 0; i < children->count() && line < counts.size(); ++i) {
            lineSize = std::max(lineSize, along(static_cast<CCNode*>(children->objectAtIndex(i))->getContentSize()));
            if (++used >= counts[line]) {
                total += lineSize + 5;
                used = 0;
                lineSize = 0;
                ++line;
            }
        }
    }
    CCSize win = CCDirector::sharedDirector()->getWinSize();
    float span = transposed ? win.height : win.width;
    size_t line = 0;
    unsigned int used = 0, lineCount = 0;
    float step = 0, across = 0, lineSize = 0;
    // Rows start half the total above the origin and go downward; columns start half the total to
    // the left and go rightward.
    float pos = transposed ? -total / 2 : total / 2;
    for (unsigned int i = 0; i < children->count() && line < counts.size(); ++i) {
        auto* child = static_cast<CCNode*>(children->objectAtIndex(i));
        if (lineCount == 0) {
            lineCount = counts[line];
            // A line of n items splits its span into n + 1 steps: a 480-wide window with 3 items
            // gives step 120 and x values -120, 0 and 120. Transposed lines run from the top down.
            step = span / (1 + lineCount);
            across = transposed ? span - step : step;
        }
        float size = along(child->getContentSize());
        lineSize = std::max(lineSize, size);
        // Items in a column share a left edge at pos; items in a row share a top edge at pos.
        if (transposed) child->setPosition(ccp(pos + size / 2, across - span / 2));
        else child->setPosition(ccp(across - span / 2, pos - size / 2));
        across += transposed ? -step : step;
        if (++used >= lineCount) {
            pos += transposed ? lineSize + 5 : -(lineSize + 5);
            used = 0;
            lineCount = 0;
            lineSize = 0;
            ++line;
        }
    }
}
} // namespace

CCMenu* CCMenu::create() { return createWithArray(nullptr); }

CCMenu* CCMenu::create(CCMenuItem* item, ...) {
    CCArray* items = CCArray::create();
    va_list args;
    va_start(args, item);
    // The list ends at the first null, so callers must pass a null last.
    for (CCMenuItem* i = item; i; i = va_arg(args, CCMenuItem*)) items->addObject(i);
    va_end(args);
    return createWithArray(items);
}

CCMenu* CCMenu::createWithItem(CCMenuItem* item) { return create(item, nullptr); }

CCMenu* CCMenu::createWithArray(CCArray* items) {
    CCMenu* menu = new CCMenu();
    // A failed init deletes the object directly, because it has not been autoreleased yet.
    if (!menu->initWithArray(items)) {
        delete menu;
        return nullptr;
    }
    menu->autorelease();
    return menu;
}

bool CCMenu::init() { return initWithArray(nullptr); }

bool CCMenu::initWithArray(CCArray* items) {
    if (!CCLayerRGBA::init()) return false;
    setTouchPriority(kCCMenuHandlerPriority);
    // Touches arrive one by one at the menu handler priority.
    setTouchMode(kCCTouchesOneByOne);
    setTouchEnabled(true);
    m_bEnabled = true;
    // A menu fills the window and sits at its centre; its items are placed
    // relative to that centre.
    CCSize win = CCDirector::sharedDirector()->getWinSize();
    // With the anchor ignored, the position places the menu's own origin, so an item at (0, 0)
    // lands at the window's centre.
    ignoreAnchorPointForPosition(true);
    setAnchorPoint(ccp(0.5f, 0.5f));
    setContentSize(win);
    setPosition(ccp(win.width / 2, win.height / 2));
    if (items) {
        // Each item's z order is its index in the array.
        for (unsigned int z = 0; z < items->count(); ++z)
            addChild(static_cast<CCMenuItem*>(items->objectAtIndex(z)), static_cast<int>(z));
    }
    m_pSelectedItem = nullptr;
    m_eState = kCCMenuStateWaiting;
    // Colour and opacity set on the menu pass to its items.
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    return true;
}

void CCMenu::addChild(CCNode* child) { CCLayerRGBA::addChild(child); }
void CCMenu::addChild(CCNode* child, int zOrder) { CCLayerRGBA::addChild(child, zOrder); }
void CCMenu::addChild(CCNode* child, int zOrder, int tag) { CCLayerRGBA::addChild(child, zOrder, tag); }

void CCMenu::removeChild(CCNode* child, bool cleanup) {
    // Forgetting the selection keeps later touch events from reaching a removed item.
    if (child == m_pSelectedItem) m_pSelectedItem = nullptr;
    CCLayerRGBA::removeChild(child, cleanup);
}

void CCMenu::setHandlerPriority(int priority) {
    // Changes the priority of the existing registration directly.
    CCDirector::sharedDirector()->getTouchDispatcher()->setPriority(priority, this);
}

void CCMenu::registerWithTouchDispatcher() {
    // Passing true swallows claimed touches, so handlers with a lower priority never see them.
    CCDirector::sharedDirector()->getTouchDispatcher()->addTargetedDelegate(this, getTouchPriority(), true);
}

void CCMenu::onExit() {
    // Leaving while a touch is tracked removes the highlight and returns to waiting, so the menu
    // accepts touches when it enters again.
    if (m_eState == kCCMenuStateTrackingTouch) {
        if (m_pSelectedItem) {
            m_pSelectedItem->unselected();
            m_pSelectedItem = nullptr;
        }
        m_eState = kCCMenuStateWaiting;
    }
    CCLayerRGBA::onExit();
}

CCMenuItem* CCMenu::itemForTouch(CCTouch* touch) {
    CCPoint location = touch->getLocation();
    CCArray* children = getChildren();
    if (!children) return nullptr;
    // Items are tested in child order and the first hit wins. Non-item children, hidden items and
    // disabled items are skipped.
    for (unsigned int i = 0; i < children->count(); ++i) {
        auto* item = dynamic_cast<CCMenuItem*>(children->objectAtIndex(i));
        if (!item || !item->isVisible() || !item->isEnabled()) continue;
        CCPoint local = item->convertToNodeSpace(location);
        CCRect r = item->rect();
        // With its origin zeroed, the item's rectangle is compared in the item's own coordinates.
        r.origin = CCPointZero;
        if (r.containsPoint(local)) return item;
    }
    return nullptr;
}

bool CCMenu::ccTouchBegan(CCTouch* touch, CCEvent*) {
    if (m_eState != kCCMenuStateWaiting || !isVisible() || !m_bEnabled) return false;
    // A hidden ancestor also refuses the touch, so it is not swallowed.
    for (CCNode* c = getParent(); c; c = c->getParent())
        if (!c->isVisible()) return false;
    m_pSelectedItem = itemForTouch(touch);
    if (!m_pSelectedItem) return false;
    m_eState = kCCMenuStateTrackingTouch;
    m_pSelectedItem->selected();
    return true;
}

void CCMenu::ccTouchMoved(CCTouch* touch, CCEvent*) {
    if (m_eState != kCCMenuStateTrackingTouch) return;
    CCMenuItem* current = itemForTouch(touch);
    // Moving off every item leaves nothing selected, and ending the touch then activates nothing.
    if (current == m_pSelectedItem) return;
    if (m_pSelectedItem) m_pSelectedItem->unselected();
    m_pSelectedItem = current;
    if (m_pSelectedItem) m_pSelectedItem->selected();
}

void CCMenu::ccTouchEnded(CCTouch*, CCEvent*) {
    if (m_eState != kCCMenuStateTrackingTouch) return;
    // The state returns to waiting first: an activation may remove this
    // menu or start another touch sequence.
    m_eState = kCCMenuStateWaiting;
    if (CCMenuItem* item = m_pSelectedItem) {
        // The item is retained across unselected and activate so that it outlives its own removal
        // from the menu during them.
        item->retain();
        item->unselected();
        item->activate();
        item->release();
    }
}

void CCMenu::ccTouchCancelled(CCTouch*, CCEvent*) {
    if (m_eState != kCCMenuStateTrackingTouch) return;
    // A cancel removes the highlight without activating.
    if (m_pSelectedItem) m_pSelectedItem->unselected();
    m_eState = kCCMenuStateWaiting;
}

void CCMenu::alignItemsVertically() { alignItemsVerticallyWithPadding(kDefaultPadding); }

void CCMenu::alignItemsVerticallyWithPadding(float padding) {
    CCArray* children = getChildren();
    if (!children) return;
    // Starts at -padding so n items get n-1 gaps, using scaled heights: heights 40 and 60 with
    // padding 5 total 105, giving centres at 32.5 and -22.5.
    float height = -padding;
    for (unsigned int i = 0; i < children->count(); ++i) {
        auto* c = static_cast<CCNode*>(children->objectAtIndex(i));
        height += c->getContentSize().height * c->getScaleY() + padding;
    }
    float y = height / 2.0f;
    for (unsigned int i = 0; i < children->count(); ++i) {
        auto* c = static_cast<CCNode*>(children->objectAtIndex(i));
        float h = c->getContentSize().height * c->getScaleY();
        c->setPosition(ccp(0, y - h / 2.0f));
        y -= h + padding;
    }
}

void CCMenu::alignItemsHorizontally() { alignItemsHorizontallyWithPadding(kDefaultPadding); }

void CCMenu::alignItemsHorizontallyWithPadding(float padding) {
    CCArray* children = getChildren();
    if (!children) return;
    float width = -padding;
    for (unsigned int i = 0; i < children->count(); ++i) {
        auto* c = static_cast<CCNode*>(children->objectAtIndex(i));
        width += c->getContentSize().width * c->getScaleX() + padding;
    }
    // Items run left to right from half the total width left of the origin.
    float x = -width / 2.0f;
    for (unsigned int i = 0; i < children->count(); ++i) {
        auto* c = static_cast<CCNode*>(children->objectAtIndex(i));
        float w = c->getContentSize().width * c->getScaleX();
        c->setPosition(ccp(x + w / 2.0f, 0));
        x += w + padding;
    }
}

void CCMenu::alignItemsInColumns(unsigned int columns, ...) {
    va_list args;
    va_start(args, columns);
    // The counts are items per row, ended by a 0.
    auto rows = zeroTerminated(columns, args);
    va_end(args);
    alignItemsInColumnsWithArray(rows);
}

void CCMenu::alignItemsInColumnsWithArray(const std::vector<unsigned int>& rows) {
    alignInLines(getChildren(), rows, false);
}

void CCMenu::alignItemsInRows(unsigned int rows, ...) {
    va_list args;
    va_start(args, rows);
    auto columns = zeroTerminated(rows, args);
    va_end(args);
    // The counts are items per column, ended by a 0.
    alignItemsInRowsWithArray(columns);
}

void CCMenu::alignItemsInRowsWithArray(const std::vector<unsigned int>& columns) {
    alignInLines(getChildren(), columns, true);
}

} // namespace cocos2d
