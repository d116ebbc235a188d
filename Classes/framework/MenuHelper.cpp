/*
 * Turns _tMenuItem descriptions into cocos2d menu items, collects them in a retained array, and
 * wraps them in a menu whose touch priority comes from where its parent sits. addItem builds the
 * normal, selected and disabled images with their captions, icons and marks. It then makes the
 * item kind chosen by item.type and may attach a CNumTips badge that registers with the installed
 * CTipsRegistry. The create*Menu and initMenu calls hand the collected array to a menu.
 * getTouchPriority walks the parent chain: the dialog back layer, a list row or neither. The
 * file-level tracker keeps one touch start and moved flag for the whole program.
 */
#include "framework/MenuHelper.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "CCDirector.h"
#include "CCLabelBMFont.h"
#include "CCLabelTTF.h"
#include "CCScale9Sprite.h"
#include "CCSprite.h"
#include "CCTouch.h"
#include "CCTouchDispatcher.h"
#include "framework/CreateNode.h"
#include "framework/GameDlgBase.h"
#include "framework/LabelMgr.h"
#include "framework/ListItem.h"
#include "framework/MenuItemCard.h"
#include "framework/PoolMenu.h"
#include "framework/SpriteManage.h"
#include "framework/UIConstants.h"
#include "gamescene.h"

using namespace cocos2d;

namespace velkor {

namespace {

// Set by install. A badge stores the registry that was installed when it registered, and on
// destruction it unregisters only if that same registry is still installed.
CTipsRegistry* s_tipsRegistry = nullptr;
// Shared by every caller of the tracker functions below. setTouchBeganPoint must run at the start
// of each touch, or isTouchMoved keeps the previous touch's answer.
bool s_touchMoved = false;
CCPoint s_touchBeganPoint(0, 0);

// The item at `index`, or null for -1 and any index past the items.
CCMenuItem* itemAt(CCArray* items, int index) {
    // Negative and past-the-end indexes both give null, which the menu builders read as "select
    // nothing".
    if (index < 0 || index >= static_cast<int>(items->count())) return nullptr;
    return static_cast<CCMenuItem*>(items->objectAtIndex(static_cast<unsigned>(index)));
}

void playButtonSound(const char* file) {
    // With no current scene the tap is silent.
    if (gameScene* scene = gameScene::getCurrentScene()) scene->playEffect(file);
}

CCSprite* frameSprite(const char* name, bool flipX) {
    if (!name) return nullptr;
    CCSprite* sprite = CCSprite::createWithSpriteFrameName(name);
    if (sprite && flipX) sprite->setFlipX(true);
    return sprite;
}

CCPoint centreOf(CCSprite* sprite) {
    // The texture rect size is the unscaled size, so children placed at this point sit at the
    // image's centre however the image is scaled.
    const CCSize size = sprite->getTextureRect().size;
    return CCPoint(size.width / 2, size.height / 2);
}

// The caption of one image; fontIndex outside 0-10 means none on it.
void addCaption(CCSprite* image, const CGameMenuHelper::_tMenuItem& item, int fontIndex) {
    // fontIndex reads kFontIds, so only 0 to 10 are looked up; any other index, or an empty or
    // null text, adds no caption.
    if (!item.text || !*item.text || fontIndex < 0 || fontIndex > 10) return;
    CCLabelBMFont* label = CLAbelMgr::getInstance()->createLabel(item.text, CGameMenuHelper::kFontIds[fontIndex]);
    if (!label) return;
    const bool defaultOffset = item.textOffset.x == 0 && item.textOffset.y == 0;
    // An offset of exactly (0, 0) means "default", so the caption sits 2 right and 3 up from the
    // centre. For example, an image 100 x 40 puts it at (52, 23).
    const CCPoint offset = defaultOffset ? CCPoint(2, 3) : item.textOffset;
    const CCPoint centre = centreOf(image);
    label->setPosition(CCPoint(centre.x + offset.x, centre.y + offset.y));
    label->setScale(item.textScale);
    image->addChild(label);
}

void addIcon(CCSprite* image, const char* icon, const CCPoint& centre) {
    if (!icon) return;
    if (CCSprite* sprite = CCSprite::createWithSpriteFrameName(icon)) {
        sprite->setPosition(centre);
        image->addChild(sprite);
    }
}

// The item of the kinds 3 to 7, dressed from the sub images and caption.
CCanSetMenu* dressedItem(const CGameMenuHelper::_tMenuItem& d) {
    // Only types 3 to 7 reach here. Each type calls a different image setter on the same
    // CCanSetMenu.
    CCanSetMenu* item = CCanSetMenu::create(d.target, d.selector);
    switch (d.type) {
        case 3: item->setFileImages(d.subImage1, d.subImage2); break;
        case 4: item->setIconFileImages(d.subImage1, d.subImage2, d.subImage3, d.subText); break;
        case 5: item->setIconFrameNameImages(d.subImage1, d.subImage2, d.subImage3, d.subText); break;
        case 6: item->setFrameNameImages(d.subImage1, d.subImage2); break;
        case 7: item->setImagesWithText(d.subImage1, d.subImage2, d.subText); break;
    }
    return item;
}

}  // namespace

// ---- menus ----

CGameMenu* CGameMenu::create(int priority) {
    // The menu is initialised with its items when the builder makes it.
    return createNodeWith<CGameMenu>([&](CGameMenu* menu) {
        // The priority is stored now and read when the menu registers with the touch dispatcher,
        // where it swallows the touches it claims.
        menu->m_priority = priority;
        return true;
    });
}

void CGameMenu::registerWithTouchDispatcher() {
    CCDirector::sharedDirector()->getTouchDispatcher()->addTargetedDelegate(this, m_priority, true);
}

CGameLimitSlidingMenu* CGameLimitSlidingMenu::create(int priority) {
    return createNodeWith<CGameLimitSlidingMenu>([&](CGameLimitSlidingMenu* menu) {
        menu->m_priority = priority;
        return true;
    });
}

void CGameLimitSlidingMenu::registerWithTouchDispatcher() {
    CCDirector::sharedDirector()->getTouchDispatcher()->addTargetedDelegate(this, m_priority, true);
}

bool CGameLimitSlidingMenu::ccTouchBegan(CCTouch* touch, CCEvent* event) {
    // Each touch starts unmoved from its own start point.
    m_touchStart = touch->getLocation();
    m_moved = false;
    return CCMenu::ccTouchBegan(touch, event);
}

void CGameLimitSlidingMenu::ccTouchMoved(CCTouch* touch, CCEvent* event) {
    // Only horizontal travel counts: more than 5 points, for example from x 100 to x 106, marks
    // the touch as a slide; a vertical drag never does.
    if (std::fabs(touch->getLocation().x - m_touchStart.x) > 5) m_moved = true;
    CCMenu::ccTouchMoved(touch, event);
}

void CGameLimitSlidingMenu::ccTouchEnded(CCTouch* touch, CCEvent* event) {
    if (!m_moved) {
        CCMenu::ccTouchEnded(touch, event);
        return;
    }
    // After a slide the selection is dropped without activating it, and the state goes back to
    // waiting, since CCMenu accepts a new touch only in that state.
    if (m_pSelectedItem) m_pSelectedItem->unselected();
    m_pSelectedItem = nullptr;
    m_eState = kCCMenuStateWaiting;
}

// ---- items ----

CGMenuItemSprite* CGMenuItemSprite::create(CCNode* normal, CCNode* selected, CCObject* target,
                                           SEL_MenuHandler selector) {
    // The two-image form builds the item with no disabled image.
    return create(normal, selected, nullptr, target, selector);
}

CGMenuItemSprite* CGMenuItemSprite::create(CCNode* normal, CCNode* selected, CCNode* disabled, CCObject* target,
                                           SEL_MenuHandler selector) {
    return createNodeWith<CGMenuItemSprite>(&CGMenuItemSprite::initWithNormalSprite, normal, selected, disabled, target,
                                            selector);
}

void CGMenuItemSprite::setSound(const char* file) {
    // The file name is copied into the fixed buffer, cut short if too long; a null name stores an
    // empty string.
    std::snprintf(m_sound, sizeof m_sound, "%s", file ? file : "");
}

void CGMenuItemSprite::activate() {
    // The sound starts before the item's handler runs.
    playButtonSound(m_sound);
    CCMenuItemSprite::activate();
}

CGMenuItemLabel* CGMenuItemLabel::create(CCNode* label, CCObject* target, SEL_MenuHandler selector) {
    return createNodeWith<CGMenuItemLabel>(&CGMenuItemLabel::initWithLabel, label, target, selector);
}

void CGMenuItemLabel::activate() {
    // Label items play "button.mp3" and have no per-item sound.
    playButtonSound("button.mp3");
    CCMenuItemLabel::activate();
}

CGMenuItemToggle* CGMenuItemToggle::create(CCObject* target, SEL_MenuHandler selector, CCArray* items) {
    return createNodeWith<CGMenuItemToggle>(&CGMenuItemToggle::initWithTargetAndItems, target, selector, items);
}

void CGMenuItemToggle::activate() {
    // With activation turned off, a tap neither switches the shown state nor calls the handler.
    if (m_activateEnabled) CCMenuItemToggle::activate();
}

// The shown sub-item keeps its look: only the toggle's own state changes.
void CGMenuItemToggle::selected() { CCMenuItem::selected(); }
void CGMenuItemToggle::unselected() { CCMenuItem::unselected(); }

// ---- badge ----

void CTipsRegistry::install(CTipsRegistry* registry) { s_tipsRegistry = registry; }

CTipsRegistry* CTipsRegistry::get() { return s_tipsRegistry; }

CNumTips::~CNumTips() {
    // A badge made while another registry was installed does not call the current one.
    if (m_registry && m_registry == s_tipsRegistry) m_registry->unregisterTip(this);
}

void CNumTips::registerAs(unsigned id) {
    // With no registry installed, the badge stays unregistered and keeps a null registry.
    m_registry = s_tipsRegistry;
    if (m_registry) m_registry->registerTip(id, this);
}

bool CNumTips::init() {
    if (!CCNode::init()) return false;
    // The badge image and the digits share a container placed at the image's centre, so both stay
    // centred when the image is resized.
    m_container = CCNode::create();
    addChild(m_container);
    m_badge = extension::CCScale9Sprite::createWithSpriteFrameName("UI_button_sy019.png");
    if (m_badge) {
        m_badge->setAnchorPoint(CCPoint(0.5f, 0.5f));
        m_container->addChild(m_badge);
    }
    m_label = CCLabelTTF::create("", kDigitsFont, 18);
    m_label->setAnchorPoint(CCPoint(0.5f, 0.5f));
    m_container->addChild(m_label);
    if (m_badge) {
        const CCSize size = m_badge->getContentSize();
        m_container->setPosition(CCPoint(size.width / 2, size.height / 2));
    }
    return true;
}

void CNumTips::setNumber(int n) {
    // Setting the same number skips the redraw. Negative numbers are stored as 0, which hides the
    // badge.
    if (n == m_count) return;
    m_count = n < 0 ? 0 : n;
    refresh();
}

void CNumTips::refresh() {
    // Zero hides the badge and leaves its last text and size unchanged.
    if (m_count < 1) {
        setVisible(false);
        return;
    }
    // A plain badge shows only its image: the digits and the resizing are skipped.
    if (!m_plain) {
        char text[16];
        std::snprintf(text, sizeof text, "%d", m_count);
        m_label->setString(text);
        const CCSize label = m_label->getContentSize();
        // Narrow text makes a square badge and wider text a wider one. Label 10 x 20 gives 24 x
        // 24; label 30 x 20 gives 38 x 24.
        const CCSize size(label.width < label.height ? label.height + 4 : label.width + 8, label.height + 4);
        if (m_badge) m_badge->setContentSize(size);
        m_container->setPosition(CCPoint(size.width / 2, size.height / 2));
        setContentSize(size);
    }
    setVisible(true);
}

// ---- builder ----

CGameMenuHelper::CGameMenuHelper() : m_items(CCArray::create()) { m_items->retain(); }

CGameMenuHelper::~CGameMenuHelper() { m_items->release(); }

bool CGameMenuHelper::addItem(_tMenuItem& item) {
    CCSprite* normal = frameSprite(item.normal, item.flipX);
    CCPoint normalCentre(0, 0);
    if (normal) {
        normal->setScale(item.imageScale);
        normal->setAnchorPoint(CCPoint(0.5f, 0.5f));
        // Only the normal image takes imageScale. normalCentre also places the icons on the
        // selected and disabled images, and it stays (0, 0) when there is no normal image.
        normalCentre = centreOf(normal);
        if (item.normalNode) {
            const CCPoint at = item.normalNode->getPosition();
            // A node left at (0, 0) is centred; any other position is kept.
            if (at.x == 0 && at.y == 0) item.normalNode->setPosition(normalCentre);
            normal->addChild(item.normalNode);
        }
        addCaption(normal, item, item.normalFont);
        addIcon(normal, item.icon, normalCentre);
    }
    CCSprite* selected = frameSprite(item.selected, item.flipX);
    if (selected) {
        selected->setAnchorPoint(CCPoint(0.5f, 0.5f));
        if (item.selectedNode) {
            // The selected node is always centred, whatever position it had.
            item.selectedNode->setPosition(centreOf(selected));
            selected->addChild(item.selectedNode);
        }
        addCaption(selected, item, item.selectedFont);
        addIcon(selected, item.selectedIcon ? item.selectedIcon : item.icon, normalCentre);
    }
    CCSprite* disabled = frameSprite(item.disabled, item.flipX);
    if (disabled) {
        disabled->setAnchorPoint(CCPoint(0.5f, 0.5f));
        if (item.disabledNode) {
            const CCPoint at = item.disabledNode->getPosition();
            const CCPoint centre = centreOf(disabled);
            // A disabled node left at (0, 0) goes 2 points right of centre.
            if (at.x == 0 && at.y == 0) item.disabledNode->setPosition(CCPoint(centre.x + 2, centre.y));
            disabled->addChild(item.disabledNode);
        }
        addCaption(disabled, item, item.disabledFont);
        addIcon(disabled, item.disabledIcon ? item.disabledIcon : item.icon, normalCentre);
    }
    // The mark is drawn only on the selected image, at markX and markY in that image's space.
    if (item.mark && selected) {
        if (CCSprite* mark = CCSprite::createWithSpriteFrameName(item.mark)) {
            mark->setAnchorPoint(CCPoint(0.5f, 0.5f));
            mark->setPosition(CCPoint(item.markX, item.markY));
            selected->addChild(mark);
        }
    }

    CCMenuItem* built = nullptr;
    // Type 1 uses the normal sprite as a label item. Type 2 ignores all the images. Types 3 to 7
    // are dressed from the sub images. Any other type makes a sprite item with up to three images
    // and its own sound.
    switch (item.type) {
        case 1: built = CGMenuItemLabel::create(normal, item.target, item.selector); break;
        case 2: built = CMiniLineup::create(item.target, item.selector); break;
        case 3:
        case 4:
        case 5:
        case 6:
        case 7: built = dressedItem(item); break;
        default: {
            CGMenuItemSprite* sprite = CGMenuItemSprite::create(normal, selected, disabled, item.target, item.selector);
            if (sprite && item.sound) sprite->setSound(item.sound);
            built = sprite;
        }
    }
    // When no item could be built, the description is still re-initialised and the call still
    // returns true.
    if (!built) {
        item.init();
        return true;
    }

    // The badge shares markX and markY with the mark. It goes on the normal image when there is
    // one, otherwise on the item. It registers only for a non-zero id.
    if (item.showTips) {
        if (CNumTips* tips = CNumTips::create()) {
            tips->setPosition(CCPoint(item.markX, item.markY));
            tips->setAnchorPoint(CCPoint(0.5f, 0.5f));
            tips->setPlain(item.tipsPlain);
            if (item.tipsId != 0) tips->registerAs(static_cast<unsigned>(item.tipsId));
            if (normal) normal->addChild(tips);
            else built->addChild(tips);
        }
    }
    // Tag 0 leaves the item's default tag.
    if (item.tag != 0) built->setTag(item.tag);
    built->setEnabled(item.enabled);
    built->setAnchorPoint(CCPoint(item.anchorX, item.anchorY));
    built->setPosition(CCPoint(static_cast<float>(item.x), static_cast<float>(item.y)));
    built->setRotation(static_cast<float>(item.rotation));
    // Scale is applied only below 0.9: 0.8 shrinks the item, while 0.95 or 1 leaves it at full
    // size.
    if (static_cast<double>(item.scale) < 0.9) built->setScale(item.scale);
    m_items->addObject(built);
    // The caller's description is re-initialised after each add, which is why it is taken by
    // non-const reference.
    item.init();
    return true;
}

bool CGameMenuHelper::addItem(const _tMenuItem& item, CCObject* target, SEL_MenuHandler selector,
                              const CCPoint& offset) {
    // A copy is bound, so the caller's const description is never changed. The offset is added as
    // floats and truncated back to int: x 10 plus 0.7 gives 10.
    _tMenuItem bound = item;
    bound.target = target;
    bound.selector = selector;
    bound.x = static_cast<int>(static_cast<float>(item.x) + offset.x);
    bound.y = static_cast<int>(static_cast<float>(item.y) + offset.y);
    return addItem(bound);
}

void CGameMenuHelper::addItems(std::span<const _tMenuItem> items, CCObject* target, SEL_MenuHandler selector,
                               const CCPoint& offset) {
    // The per-item results are not checked.
    for (const _tMenuItem& item : items) addItem(item, target, selector, offset);
}

bool CGameMenuHelper::addCardItem(_tMenuItem& item) {
    // Card images load by file name and anchor at their bottom-left, unlike the centred frame
    // images above.
    CCSprite* image = item.normal ? CSpriteManage::createSprite(item.normal) : nullptr;
    if (image) {
        image->setScale(item.imageScale);
        image->setAnchorPoint(CCPoint(0, 0));
    }
    CCMenuItemCard* card = CCMenuItemCard::create(image, item.target, item.selector);
    if (item.tag != 0) card->setTag(item.tag);
    card->setPosition(CCPoint(static_cast<float>(item.x), static_cast<float>(item.y)));
    card->setRotation(static_cast<float>(item.rotation));
    item.init();
    m_items->addObject(card);
    return true;
}

CGMenuItemToggle* CGameMenuHelper::addToggleItem(_tMenuItem& item, bool activate) {
    CCArray* states = CCArray::create();
    // The states are normal then selected. A frame that fails to load is skipped, leaving the
    // toggle with fewer states.
    for (const char* name : {item.normal, item.selected}) {
        if (CCSprite* sprite = frameSprite(name, false)) states->addObject(CCMenuItemLabel::create(sprite));
    }
    CGMenuItemToggle* toggle = CGMenuItemToggle::create(item.target, item.selector, states);
    if (toggle) {
        toggle->setPosition(CCPoint(static_cast<float>(item.x), static_cast<float>(item.y)));
        toggle->setActivate(activate);
        // Unlike addItem, the tag is set even when it is 0.
        toggle->setTag(item.tag);
        m_items->addObject(toggle);
    }
    item.init();
    return toggle;
}

bool CGameMenuHelper::addMenuItem(CCMenuItem* item) {
    // A null item is skipped, and the call reports true either way.
    if (item) m_items->addObject(item);
    return true;
}

CGameMenu* CGameMenuHelper::createMenu(CCNode* parent) {
    CGameMenu* menu = CGameMenu::create(getTouchPriority(parent));
    menu->initWithArray(m_items);
    // The menu sits at z 1 and at the parent's origin, so item x and y are in the parent's space.
    if (parent) parent->addChild(menu, 1);
    menu->setPosition(CCPoint(0, 0));
    return menu;
}

CGameLimitSlidingMenu* CGameMenuHelper::createLimitSlidingMenu(CCNode* parent) {
    // One more than a plain menu at the same level, and a higher number is served later by the
    // dispatcher.
    CGameLimitSlidingMenu* menu = CGameLimitSlidingMenu::create(getTouchPriority(parent) + 1);
    menu->initWithArray(m_items);
    if (parent) parent->addChild(menu, 1);
    menu->setPosition(CCPoint(0, 0));
    return menu;
}

CRadioMenu* CGameMenuHelper::createRadioMenu(CCNode* parent, int selectedIndex) {
    CRadioMenu* menu = CRadioMenu::create(getTouchPriority(parent));
    if (!menu) return nullptr;
    menu->initWithArray(m_items);
    if (parent) parent->addChild(menu, 1);
    // An index of -1 or past the items leaves the menu with no selected item.
    if (CCMenuItem* item = itemAt(m_items, selectedIndex)) menu->setSelectedItem(item);
    menu->setPosition(CCPoint(0, 0));
    return menu;
}

bool CGameMenuHelper::initMenu(CCMenu* menu, int selectedIndex) {
    const bool ok = menu->initWithArray(m_items);
    CCMenuItem* item = itemAt(m_items, selectedIndex);
    if (!item) return ok;
    // A radio menu keeps its own selection. A plain menu gets every item unselected and then the
    // chosen one selected.
    if (auto* radio = dynamic_cast<CRadioMenu*>(menu)) {
        radio->setSelectedItem(item);
        return ok;
    }
    for (unsigned i = 0; i < m_items->count(); ++i) static_cast<CCMenuItem*>(m_items->objectAtIndex(i))->unselected();
    item->selected();
    return ok;
}

// ---- touch priority ----

int CGameMenuHelper::getTouchPriority(CCNode* node) {
    // Each dialog level is 10 apart. For level 2: inside a back layer gives -20, inside a list row
    // -21, elsewhere -22. The nearest match going up wins, so a row inside a dialog gets the row
    // value. Lower numbers are served first, so rows come before their dialog's back layer.
    const int level = CGameDlgBase::getTouchLevel();
    for (; node; node = node->getParent()) {
        if (dynamic_cast<CGameDlgBase::CDlgBack*>(node)) return -10 * level;
        if (dynamic_cast<IListItem*>(node)) return -10 * level - 1;
    }
    return -10 * level - 2;
}

void CGameMenuHelper::addTouchDelegate(CCTouchDelegate* delegate, CCNode* node, bool swallow) {
    // The node sets the priority; the delegate is what gets registered.
    CCDirector::sharedDirector()->getTouchDispatcher()->addTargetedDelegate(delegate, getTouchPriority(node), swallow);
}

// registerTouch never swallows; registerTouchSwallow leaves that to the caller.
void CGameMenuHelper::registerTouch(CCLayer* layer) { addTouchDelegate(layer, layer, false); }

void CGameMenuHelper::registerTouchSwallow(CCLayer* layer, bool swallow) { addTouchDelegate(layer, layer, swallow); }

void CGameMenuHelper::removeTouchDelegate(CCTouchDelegate* delegate) {
    CCDirector::sharedDirector()->getTouchDispatcher()->removeDelegate(delegate);
}

// ---- tracker ----

void setTouchBeganPoint(const CCPoint& point) {
    // Starting a touch clears the moved flag and sets the point that distances are measured from.
    s_touchMoved = false;
    s_touchBeganPoint = point;
}

bool isTouchMoved(const CCPoint& point, int distance) {
    // Once a touch has moved, it counts as moved until the next touch starts, even if it returns
    // to its start.
    if (s_touchMoved) return true;
    const float dx = point.x - s_touchBeganPoint.x;
    const float dy = point.y - s_touchBeganPoint.y;
    // The distance is straight-line: from (0, 0) to (3, 4) is 5. That counts as moved for distance
    // 5 but not for distance 6.
    if (std::sqrt(dx * dx + dy * dy) < static_cast<float>(distance)) return false;
    s_touchMoved = true;
    return true;
}

CCPoint getTouchMovedOffset(const CCPoint& point) {
    // The offset is measured from the last began point and does not depend on the moved flag.
    return CCPoint(point.x - s_touchBeganPoint.x, point.y - s_touchBeganPoint.y);
}

}  // namespace velkor
