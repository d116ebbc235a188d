#include "framework/MenuItemCard.h"

#include "CCLabelTTF.h"
#include "CCSprite.h"
#include "framework/SpriteManage.h"
#include "framework/UIConstants.h"

using namespace cocos2d;

namespace velkor {

namespace {

CCSprite* frame(const char* name) { return name ? CCSprite::createWithSpriteFrameName(name) : nullptr; }

CCSprite* file(const char* name) { return name ? CSpriteManage::createSprite(name) : nullptr; }

// Adds `node` (when there is one) with the anchor at the position.
template <class Node>
Node* place(CCNode* parent, Node* node, const CCPoint& anchor, const CCPoint& at, int z = 0, int tag = -1) {
    if (!node) return nullptr;
    node->setAnchorPoint(anchor);
    node->setPosition(at);
    parent->addChild(node, z, tag);
    return node;
}

CCLabelTTF* caption(const char* text, float size) { return CCLabelTTF::create(text ? text : "", kDefaultFont, size); }

template <class Item>
Item* createItem(CCObject* target, SEL_MenuHandler selector) {
    auto* item = new Item();
    item->init(target, selector);
    item->autorelease();
    return item;
}

}  // namespace

// ---- formation grid ----

CMiniLineup* CMiniLineup::create(CCObject* target, SEL_MenuHandler selector) {
    return createItem<CMiniLineup>(target, selector);
}

bool CMiniLineup::init(CCObject* target, SEL_MenuHandler selector) {
    if (!initWithTarget(target, selector)) return false;
    CCSprite* back = place(this, frame("UI_button_dwzx000.png"), CCPoint(0, 0), CCPoint(0, 0));
    place(this, frame("UI_button_dwzx005.png"), CCPoint(0, 0), CCPoint(0, 0), 1);
    if (back) setContentSize(back->getContentSize());
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            cells[r][c] = place(this, frame("UI_button_dwzx001.png"), CCPoint(0, 0),
                                CCPoint(static_cast<float>(2 + 38 * c), static_cast<float>(2 + 38 * r)));
    return true;
}

// ---- dressed item ----

CCanSetMenu* CCanSetMenu::create(CCObject* target, SEL_MenuHandler selector) {
    return createItem<CCanSetMenu>(target, selector);
}

bool CCanSetMenu::init(CCObject* target, SEL_MenuHandler selector) {
    if (!initWithTarget(target, selector)) return false;
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    return true;
}

void CCanSetMenu::setPair(CCSprite* normal, CCSprite* pressed) {
    image = place(this, normal, CCPoint(0, 0), CCPoint(0, 0));
    backImage = place(this, pressed, CCPoint(0, 0), CCPoint(0, 0));
    if (backImage) setContentSize(backImage->getContentSize());
}

void CCanSetMenu::setFileImages(const char* normalFile, const char* pressedFile) {
    setPair(file(normalFile), file(pressedFile));
}

void CCanSetMenu::setFrameNameImages(const char* normalFrame, const char* pressedFrame) {
    setPair(frame(normalFrame), frame(pressedFrame));
}

void CCanSetMenu::setImagesWithText(const char* normalFrame, const char* pressedFrame, const char* text) {
    const CCPoint centre(0.5f, 0.5f);
    image = place(this, frame(normalFrame), centre, CCPoint(65, 90));
    backImage = place(this, frame(pressedFrame), centre, CCPoint(65, 90));
    if (backImage) setContentSize(backImage->getContentSize());
    captionLabel = place(this, caption(text, 25), centre, CCPoint(65, 20));
}

void CCanSetMenu::setIconFileImages(const char* iconFile, const char* backFrame, const char* pressedFrame,
                                    const char* text) {
    setIconImages(file(iconFile), backFrame, pressedFrame, text);
}

void CCanSetMenu::setIconFrameNameImages(const char* iconFrame, const char* backFrame, const char* pressedFrame,
                                         const char* text) {
    setIconImages(frame(iconFrame), backFrame, pressedFrame, text);
}

void CCanSetMenu::setIconImages(CCSprite* icon, const char* backFrame, const char* pressedFrame, const char* text) {
    backImage = place(this, frame(backFrame), CCPoint(0, 0), CCPoint(0, 0), -2, 100);
    const CCSize size = backImage ? backImage->getContentSize() : CCSize(0, 0);
    if (CCSprite* pressed = place(this, frame(pressedFrame), CCPoint(0, 0), CCPoint(0, 0), -1, 101))
        pressed->setVisible(false);
    image = place(this, icon, CCPoint(0.5f, 0.5f), CCPoint(size.width / 2, size.height / 2), 0, 102);
    place(this, frame("UI_button_new_yueka007.png"), CCPoint(0.5f, 0), CCPoint(size.width / 2, 10), 1);
    captionLabel = place(this, caption(text, 20), CCPoint(0.5f, 0), CCPoint(size.width / 2, 13), 2, 103);
    setContentSize(size);
}

// ---- card image ----

CCMenuItemCard* CCMenuItemCard::create(CCNode* image, CCObject* target, SEL_MenuHandler selector) {
    auto* item = new CCMenuItemCard();
    item->initWithImage(image, target, selector);
    item->autorelease();
    return item;
}

bool CCMenuItemCard::initWithImage(CCNode* image, CCObject* target, SEL_MenuHandler selector) {
    initWithTarget(target, selector);
    savedColor = ccc3(255, 255, 255);
    setDisabledColor(ccc3(126, 126, 126));
    setImage(image);
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    return true;
}

void CCMenuItemCard::setImage(CCNode* image) {
    if (image == cardImage) return;
    if (image) {
        image->setAnchorPoint(CCPoint(0, 0));
        addChild(image);
        setContentSize(image->getContentSize());
    }
    if (cardImage) removeChild(cardImage, true);
    cardImage = image;
}

void CCMenuItemCard::setEnabled(bool enabled) {
    if (enabled != m_bEnabled) {
        if (auto* tinted = dynamic_cast<CCRGBAProtocol*>(cardImage)) {
            if (!enabled) {
                savedColor = tinted->getColor();
                tinted->setColor(disabledColor);
            } else {
                tinted->setColor(savedColor);
            }
        }
    }
    CCMenuItem::setEnabled(enabled);
}

void CCMenuItemCard::activate() {
    if (!m_bEnabled) return;
    stopAllActions();
    CCMenuItem::activate();
}

void CCMenuItemCard::selected() {
    if (m_bEnabled) CCMenuItem::selected();
}

void CCMenuItemCard::unselected() {
    if (m_bEnabled) CCMenuItem::unselected();
}

}  // namespace velkor
