/*
 * Menu items that a menu presses, releases and activates, with subclasses that show a text or
 * colour node, a set of state images, or one of several sub-items. Each class's create functions
 * build the item through the shared createWith helper, which runs an init method and then
 * autoreleases the result. The item's enabled and selected flags are set by the menu, and every
 * subclass reacts to those changes by changing scale, colour or which child is visible. Activation
 * reaches the target's handler through CCMenuItem::activate, which does nothing while the item is
 * disabled.
 */
#include "CCMenuItem.h"

#include "CCActionInterval.h"
#include "CCArray.h"
#include "CCSprite.h"
#include "CCSpriteFrame.h"

#include <cstdarg>

namespace cocos2d {

namespace {
// Tags of an item's own children and actions.
constexpr int kZoomActionTag = 0xc0c05002;
constexpr int kNormalTag = 0x1;
constexpr int kSelectedTag = 0x2;
constexpr int kDisableTag = 0x3;
constexpr int kCurrentItem = 0xc0c05001;

// new, init, autorelease; null when init fails.
template <class T, class Base, class... Init, class... Args>
T* createWith(bool (Base::*init)(Init...), Args... args) {
    T* item = new T();
    if (!(item->*init)(args...)) {
        delete item;
        return nullptr;
    }
    item->autorelease();
    return item;
}
} // namespace

// ---- CCMenuItem

CCMenuItem* CCMenuItem::create() { return create(nullptr, nullptr); }

CCMenuItem* CCMenuItem::create(CCObject* target, SEL_MenuHandler selector) {
    return createWith<CCMenuItem>(&CCMenuItem::initWithTarget, target, selector);
}

bool CCMenuItem::initWithTarget(CCObject* target, SEL_MenuHandler selector) {
    setAnchorPoint(ccp(0.5f, 0.5f));
    m_pListener = target;
    m_pfnSelector = selector;
    m_bEnabled = true;
    m_bSelected = false;
    return true;
}

// With the default anchor (0.5, 0.5), position (100, 50) and size (40, 20), this gives the box
// (80, 40, 40, 20).
CCRect CCMenuItem::rect() {
    const CCPoint& p = getPosition();
    const CCPoint& a = getAnchorPoint();
    const CCSize& s = getContentSize();
    return CCRect(p.x - s.width * a.x, p.y - s.height * a.y, s.width, s.height);
}

// It needs both a listener and a selector. A disabled item never calls its handler.
void CCMenuItem::activate() {
    if (m_bEnabled && m_pListener && m_pfnSelector) (m_pListener->*m_pfnSelector)(this);
}

void CCMenuItem::selected() { m_bSelected = true; }
void CCMenuItem::unselected() { m_bSelected = false; }
bool CCMenuItem::isEnabled() { return m_bEnabled; }
void CCMenuItem::setEnabled(bool enabled) { m_bEnabled = enabled; }
bool CCMenuItem::isSelected() { return m_bSelected; }

void CCMenuItem::setTarget(CCObject* target, SEL_MenuHandler selector) {
    m_pListener = target;
    m_pfnSelector = selector;
}

// ---- CCMenuItemLabel

CCMenuItemLabel* CCMenuItemLabel::create(CCNode* label, CCObject* target, SEL_MenuHandler selector) {
    return createWith<CCMenuItemLabel>(&CCMenuItemLabel::initWithLabel, label, target, selector);
}

CCMenuItemLabel* CCMenuItemLabel::create(CCNode* label) { return create(label, nullptr, nullptr); }

bool CCMenuItemLabel::initWithLabel(CCNode* label, CCObject* target, SEL_MenuHandler selector) {
    CCMenuItem::initWithTarget(target, selector);
    m_fOriginalScale = 1.0f;
    m_tColorBackup = ccWHITE;
    setDisabledColor(ccc3(126, 126, 126));
    setLabel(label);
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    return true;
}

// The new label is added before the old one is removed. Its anchor is set to (0, 0) so that it
// fills the item's box from the origin, and the item takes the label's size. A null label only
// removes the old one and keeps the current size.
void CCMenuItemLabel::setLabel(CCNode* label) {
    if (label) {
        addChild(label);
        label->setAnchorPoint(ccp(0, 0));
        setContentSize(label->getContentSize());
    }
    if (m_pLabel) removeChild(m_pLabel, true);
    m_pLabel = label;
}

// This only works for labels that implement CCLabelProtocol and does nothing for other nodes. The
// size is read again because new text can change the label's width.
void CCMenuItemLabel::setString(const char* text) {
    if (auto* l = dynamic_cast<CCLabelProtocol*>(m_pLabel)) {
        l->setString(text);
        setContentSize(m_pLabel->getContentSize());
    }
}

// Running actions are stopped and the scale from before the press is restored, so the handler sees
// the item at its normal size.
void CCMenuItemLabel::activate() {
    if (!m_bEnabled) return;
    stopAllActions();
    setScale(m_fOriginalScale);
    CCMenuItem::activate();
}

// If a zoom is already running, the scale recorded earlier is kept, because the current scale is
// partway through an animation. Otherwise the current scale becomes the one to return to. At scale
// 1 the item grows to 1.2 over 0.1 seconds.
void CCMenuItemLabel::selected() {
    if (!m_bEnabled) return;
    CCMenuItem::selected();
    if (CCAction* zoom = getActionByTag(kZoomActionTag)) stopAction(zoom);
    else m_fOriginalScale = getScale();
    CCAction* zoom = CCScaleTo::create(0.1f, m_fOriginalScale * 1.2f);
    zoom->setTag(kZoomActionTag);
    runAction(zoom);
}

// The item shrinks back to the scale recorded at the press over 0.1 seconds. Any zoom still
// growing is stopped first.
void CCMenuItemLabel::unselected() {
    if (!m_bEnabled) return;
    CCMenuItem::unselected();
    stopActionByTag(kZoomActionTag);
    CCAction* zoom = CCScaleTo::create(0.1f, m_fOriginalScale);
    zoom->setTag(kZoomActionTag);
    runAction(zoom);
}

// The colour changes only when the enabled state actually changes. The label's own colour is saved
// when the item is disabled and restored when it is enabled again. A label without CCRGBAProtocol
// only has its flag changed.
void CCMenuItemLabel::setEnabled(bool enabled) {
    if (m_bEnabled != enabled) {
        if (auto* rgba = dynamic_cast<CCRGBAProtocol*>(m_pLabel)) {
            if (!enabled) {
                m_tColorBackup = rgba->getColor();
                rgba->setColor(m_tDisabledColor);
            } else {
                rgba->setColor(m_tColorBackup);
            }
        }
    }
    CCMenuItem::setEnabled(enabled);
}

// ---- CCMenuItemSprite

CCMenuItemSprite* CCMenuItemSprite::create(CCNode* normal, CCNode* selected, CCNode* disabled) {
    return create(normal, selected, disabled, nullptr, nullptr);
}

CCMenuItemSprite* CCMenuItemSprite::create(CCNode* normal, CCNode* selected, CCObject* target,
                                           SEL_MenuHandler selector) {
    return create(normal, selected, nullptr, target, selector);
}

CCMenuItemSprite* CCMenuItemSprite::create(CCNode* normal, CCNode* selected, CCNode* disabled, CCObject* target,
                                           SEL_MenuHandler selector) {
    return createWith<CCMenuItemSprite>(&CCMenuItemSprite::initWithNormalSprite, normal, selected, disabled, target, selector);
}

bool CCMenuItemSprite::initWithNormalSprite(CCNode* normal, CCNode* selected, CCNode* disabled, CCObject* target,
                                            SEL_MenuHandler selector) {
    CCMenuItem::initWithTarget(target, selector);
    setNormalImage(normal);
    setSelectedImage(selected);
    setDisabledImage(disabled);
    if (m_pNormalImage) setContentSize(m_pNormalImage->getContentSize());
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    return true;
}

// Passing the image already in the slot does nothing. Otherwise the new node becomes a tagged
// child anchored at (0, 0), the old one is removed with cleanup, and visibility is recomputed for
// the current enabled state.
void CCMenuItemSprite::replaceImage(CCNode*& slot, CCNode* image, int tag) {
    if (image == slot) return;
    if (image) {
        addChild(image, 0, tag);
        image->setAnchorPoint(ccp(0, 0));
    }
    if (slot) removeChild(slot, true);
    slot = image;
    updateImagesVisibility();
}

void CCMenuItemSprite::setNormalImage(CCNode* image) {
    replaceImage(m_pNormalImage, image, kNormalTag);
    // Only the normal image sets the item's size. The pressed and disabled images are drawn at the
    // same origin whatever their size.
    if (m_pNormalImage) setContentSize(m_pNormalImage->getContentSize());
}

void CCMenuItemSprite::setSelectedImage(CCNode* image) { replaceImage(m_pSelectedImage, image, kSelectedTag); }

void CCMenuItemSprite::setDisabledImage(CCNode* image) { replaceImage(m_pDisabledImage, image, kDisableTag); }

// Without a normal image only the flag changes. With no pressed image the normal image stays
// visible while the item is pressed.
void CCMenuItemSprite::selected() {
    CCMenuItem::selected();
    if (!m_pNormalImage) return;
    if (m_pDisabledImage) m_pDisabledImage->setVisible(false);
    if (m_pSelectedImage) {
        m_pNormalImage->setVisible(false);
        m_pSelectedImage->setVisible(true);
    } else {
        m_pNormalImage->setVisible(true);
    }
}

// The normal image is shown again, and the pressed and disabled images are hidden.
void CCMenuItemSprite::unselected() {
    CCMenuItem::unselected();
    if (!m_pNormalImage) return;
    m_pNormalImage->setVisible(true);
    if (m_pSelectedImage) m_pSelectedImage->setVisible(false);
    if (m_pDisabledImage) m_pDisabledImage->setVisible(false);
}

void CCMenuItemSprite::setEnabled(bool enabled) {
    if (m_bEnabled == enabled) return;
    CCMenuItem::setEnabled(enabled);
    updateImagesVisibility();
}

// The disabled image is shown only when the item is disabled and a disabled image exists. In every
// other case the normal image is shown. The pressed image is always hidden here, so replacing an
// image while the item is pressed shows the normal one.
void CCMenuItemSprite::updateImagesVisibility() {
    bool showDisabled = !m_bEnabled && m_pDisabledImage;
    if (m_pNormalImage) m_pNormalImage->setVisible(!showDisabled);
    if (m_pSelectedImage) m_pSelectedImage->setVisible(false);
    if (m_pDisabledImage) m_pDisabledImage->setVisible(showDisabled);
}

// ---- CCMenuItemImage

CCMenuItemImage* CCMenuItemImage::create() {
    CCMenuItemImage* item = new CCMenuItemImage();
    if (!item->init()) {
        delete item;
        return nullptr;
    }
    item->autorelease();
    return item;
}

bool CCMenuItemImage::init() { return initWithNormalImage(nullptr, nullptr, nullptr, nullptr, nullptr); }

CCMenuItemImage* CCMenuItemImage::create(const char* normal, const char* selected) {
    return create(normal, selected, nullptr, nullptr, nullptr);
}

CCMenuItemImage* CCMenuItemImage::create(const char* normal, const char* selected, const char* disabled) {
    return create(normal, selected, disabled, nullptr, nullptr);
}

CCMenuItemImage* CCMenuItemImage::create(const char* normal, const char* selected, CCObject* target,
                                         SEL_MenuHandler selector) {
    return create(normal, selected, nullptr, target, selector);
}

CCMenuItemImage* CCMenuItemImage::create(const char* normal, const char* selected, const char* disabled,
                                         CCObject* target, SEL_MenuHandler selector) {
    return createWith<CCMenuItemImage>(&CCMenuItemImage::initWithNormalImage, normal, selected, disabled, target, selector);
}

bool CCMenuItemImage::initWithNormalImage(const char* normal, const char* selected, const char* disabled,
                                          CCObject* target, SEL_MenuHandler selector) {
    // A null file name gives a null node, so that image slot stays empty.
    auto sprite = [](const char* file) -> CCNode* { return file ? CCSprite::create(file) : nullptr; };
    return initWithNormalSprite(sprite(normal), sprite(selected), sprite(disabled), target, selector);
}

// Each frame setter wraps the frame in a new sprite and sends it through replaceImage, which
// replaces the slot's current node.
void CCMenuItemImage::setNormalSpriteFrame(CCSpriteFrame* frame) {
    setNormalImage(CCSprite::createWithSpriteFrame(frame));
}

void CCMenuItemImage::setSelectedSpriteFrame(CCSpriteFrame* frame) {
    setSelectedImage(CCSprite::createWithSpriteFrame(frame));
}

void CCMenuItemImage::setDisabledSpriteFrame(CCSpriteFrame* frame) {
    setDisabledImage(CCSprite::createWithSpriteFrame(frame));
}

// ---- CCMenuItemToggle

CCMenuItemToggle::CCMenuItemToggle() = default;

// This releases the sub-item array that init or setSubItems retained.
CCMenuItemToggle::~CCMenuItemToggle() { CC_SAFE_RELEASE(m_pSubItems); }

CCMenuItemToggle* CCMenuItemToggle::createWithTarget(CCObject* target, SEL_MenuHandler selector,
                                                     CCMenuItem* item, ...) {
    CCArray* items = CCArray::create();
    va_list args;
    va_start(args, item);
    // Collection stops at the first null pointer. The temporary array is autoreleased, and init
    // copies its items into the toggle's own array.
    for (CCMenuItem* i = item; i; i = va_arg(args, CCMenuItem*)) items->addObject(i);
    va_end(args);
    return createWithTarget(target, selector, items);
}

CCMenuItemToggle* CCMenuItemToggle::createWithTarget(CCObject* target, SEL_MenuHandler selector, CCArray* items) {
    return createWith<CCMenuItemToggle>(&CCMenuItemToggle::initWithTargetAndItems, target, selector, items);
}

CCMenuItemToggle* CCMenuItemToggle::create(CCMenuItem* item) {
    return createWith<CCMenuItemToggle>(&CCMenuItemToggle::initWithItem, item);
}

CCMenuItemToggle* CCMenuItemToggle::create() { return create(nullptr); }

bool CCMenuItemToggle::initWithTargetAndItems(CCObject* target, SEL_MenuHandler selector, CCArray* items) {
    CCMenuItem::initWithTarget(target, selector);
    m_pSubItems = CCArray::create();
    m_pSubItems->retain();
    if (items) m_pSubItems->addObjectsFromArray(items);
    // UINT_MAX means nothing is selected. Setting it here keeps setSelectedIndex(0) from being
    // skipped as a repeat of the current index. With no items the index stays UINT_MAX until
    // addSubItem selects the first one.
    m_uSelectedIndex = UINT_MAX;
    setSelectedIndex(0);
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    return true;
}

bool CCMenuItemToggle::initWithItem(CCMenuItem* item) {
    CCArray* items = CCArray::create();
    if (item) items->addObject(item);
    return initWithTargetAndItems(nullptr, nullptr, items);
}

void CCMenuItemToggle::addSubItem(CCMenuItem* item) {
    m_pSubItems->addObject(item);
    if (m_uSelectedIndex == UINT_MAX) setSelectedIndex(0);
}

void CCMenuItemToggle::setSubItems(CCArray* items) {
    // The new array is retained before the old one is released, so passing the array already held
    // does not free it.
    CC_SAFE_RETAIN(items);
    CC_SAFE_RELEASE(m_pSubItems);
    m_pSubItems = items;
}

CCMenuItem* CCMenuItemToggle::selectedItem() {
    // The check also returns null for the UINT_MAX "no selection" index.
    if (!m_pSubItems || m_uSelectedIndex >= m_pSubItems->count()) return nullptr;
    return static_cast<CCMenuItem*>(m_pSubItems->objectAtIndex(m_uSelectedIndex));
}

// An out-of-range index or a repeat of the current index is ignored. The previous sub-item is
// detached without cleanup, so it keeps its actions for when it is shown again. The new sub-item
// is centred in a toggle that takes its size.
void CCMenuItemToggle::setSelectedIndex(unsigned int index) {
    if (index == m_uSelectedIndex || !m_pSubItems || index >= m_pSubItems->count()) return;
    m_uSelectedIndex = index;
    if (CCNode* current = getChildByTag(kCurrentItem)) current->removeFromParentAndCleanup(false);
    CCMenuItem* item = selectedItem();
    addChild(item, 0, kCurrentItem);
    const CCSize& s = item->getContentSize();
    setContentSize(s);
    item->setPosition(ccp(s.width / 2, s.height / 2));
}

// The index advances before the handler runs, so the handler sees the new choice. For example,
// with 3 sub-items index 2 wraps to (2+1)%3 = 0.
void CCMenuItemToggle::activate() {
    if (m_bEnabled && m_pSubItems && m_pSubItems->count() > 0)
        setSelectedIndex((m_uSelectedIndex + 1) % m_pSubItems->count());
    CCMenuItem::activate();
}

// Press and release are passed on to the shown sub-item, so it gives its own visual feedback.
void CCMenuItemToggle::selected() {
    CCMenuItem::selected();
    if (CCMenuItem* item = selectedItem()) item->selected();
}

void CCMenuItemToggle::unselected() {
    CCMenuItem::unselected();
    if (CCMenuItem* item = selectedItem()) item->unselected();
}

// A change of the enabled state is applied to every sub-item, including those not shown.
void CCMenuItemToggle::setEnabled(bool enabled) {
    if (m_bEnabled == enabled) return;
    CCMenuItem::setEnabled(enabled);
    if (!m_pSubItems) return;
    for (unsigned int i = 0; i < m_pSubItems->count(); ++i)
        static_cast<CCMenuItem*>(m_pSubItems->objectAtIndex(i))->setEnabled(enabled);
}

} // namespace cocos2d
