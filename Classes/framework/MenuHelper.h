#ifndef VELKOR_FRAMEWORK_MENUHELPER_H
#define VELKOR_FRAMEWORK_MENUHELPER_H

// The builder through which screens make their buttons: one descriptor per
// button, added, then the collected items wrapped in a menu on a parent. A
// screen writes its buttons as a constexpr table of descriptors and adds
// them with one call that binds the target and selector (and moves them by
// the screen's offset); what a button does is the screen's switch on its tag:
//
//   constexpr CGameMenuHelper::_tMenuItem kButtons[] = {
//       {.normal = "btn_ok.png", .selected = "btn_ok_1.png", .x = 320, .y = 270, .tag = kTagOk},
//   };
//   builder.addItems(kButtons, this, menu_selector(CMyDialog::onButton));
//
// A descriptor filled in place is reset after its add, so nothing carries
// over to the next button. The builder also holds the touch-priority rule every control
// registers with, and the shared tracker that tells a tap from a drag.
//
// Touch priority (lower numbers are asked first), with L the touch level:
// a dialog back layer -10 L, a control inside a list row -10 L - 1, any
// other control -10 L - 2.

#include <span>

#include "CCArray.h"
#include "CCMenu.h"
#include "CCMenuItem.h"
#include "framework/GameAdapt.h"

namespace cocos2d {
class CCLabelTTF;
class CCTouchDelegate;
namespace extension {
class CCScale9Sprite;
}
}

namespace velkor {

class CRadioMenu;

class CGameMenu : public cocos2d::CCMenu {
public:
    static CGameMenu* create(int priority);
    void registerWithTouchDispatcher() override;
    int getPriority() const { return m_priority; }

private:
    int m_priority = 0;
};

// A menu inside a horizontally scrolling area: a press that slides more than
// five points sideways activates nothing.
class CGameLimitSlidingMenu : public cocos2d::CCMenu {
public:
    static CGameLimitSlidingMenu* create(int priority);
    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(cocos2d::CCTouch* touch, cocos2d::CCEvent* event) override;
    void ccTouchMoved(cocos2d::CCTouch* touch, cocos2d::CCEvent* event) override;
    void ccTouchEnded(cocos2d::CCTouch* touch, cocos2d::CCEvent* event) override;
    int getPriority() const { return m_priority; }

private:
    int m_priority = 0;
    bool m_moved = false;
    cocos2d::CCPoint m_touchStart;
};

class CGMenuItemSprite : public cocos2d::CCMenuItemSprite {
public:
    static CGMenuItemSprite* create(cocos2d::CCNode* normal, cocos2d::CCNode* selected, cocos2d::CCObject* target,
                                    cocos2d::SEL_MenuHandler selector);
    static CGMenuItemSprite* create(cocos2d::CCNode* normal, cocos2d::CCNode* selected, cocos2d::CCNode* disabled,
                                    cocos2d::CCObject* target, cocos2d::SEL_MenuHandler selector);
    void setSound(const char* file);
    const char* getSound() const { return m_sound; }
    void activate() override;

private:
    char m_sound[1024] = "button.mp3";
};

class CGMenuItemLabel : public cocos2d::CCMenuItemLabel {
public:
    static CGMenuItemLabel* create(cocos2d::CCNode* label, cocos2d::CCObject* target, cocos2d::SEL_MenuHandler selector);
    void activate() override;
};

// Switches only while activation is enabled; otherwise a tap does nothing.
class CGMenuItemToggle : public cocos2d::CCMenuItemToggle {
public:
    static CGMenuItemToggle* create(cocos2d::CCObject* target, cocos2d::SEL_MenuHandler selector,
                                    cocos2d::CCArray* items);
    void setActivate(bool enabled) { m_activateEnabled = enabled; }
    void activate() override;
    void selected() override;
    void unselected() override;

private:
    bool m_activateEnabled = false;
};

class CNumTips;

// The manager that refreshes badges by id; the badge manager installs itself.
// A badge unregisters itself when it is freed, so no later refresh reaches a
// badge whose screen has gone.
class CTipsRegistry {
public:
    virtual ~CTipsRegistry() = default;
    virtual void registerTip(unsigned id, CNumTips* badge) = 0;
    virtual void unregisterTip(CNumTips* badge) = 0;

    // Not owned; null when no badge manager is installed.
    static void install(CTipsRegistry* registry);
    static CTipsRegistry* get();
};

// A red badge with a number; hidden while the number is below 1. A plain
// badge shows the mark without digits.
class CNumTips : public cocos2d::CCNode {
public:
    CREATE_FUNC(CNumTips);
    ~CNumTips() override;
    bool init() override;
    // Registers with the installed badge manager under the id.
    void registerAs(unsigned id);
    void setNumber(int n);
    void setPlain(bool plain) { m_plain = plain; }
    int getNumber() const { return m_count; }
    cocos2d::CCLabelTTF* getLabel() const { return m_label; }

private:
    void refresh();

    int m_count = -1;
    bool m_plain = false;
    CTipsRegistry* m_registry = nullptr;
    cocos2d::CCNode* m_container = nullptr;
    cocos2d::CCLabelTTF* m_label = nullptr;
    cocos2d::extension::CCScale9Sprite* m_badge = nullptr;
};

class CGameMenuHelper : public CUncopyable {
public:
    struct _tMenuItem {
        void init() { *this = _tMenuItem(); }

        int type = 0;
        const char* normal = nullptr;
        const char* selected = nullptr;
        const char* mark = nullptr;
        const char* disabled = nullptr;
        const char* text = nullptr;
        const char* showTips = nullptr;
        const char* subImage1 = nullptr;
        const char* subImage2 = nullptr;
        const char* subImage3 = nullptr;
        const char* subText = nullptr;
        const char* sound = nullptr;
        const char* icon = nullptr;
        const char* selectedIcon = nullptr;
        const char* disabledIcon = nullptr;
        cocos2d::CCPoint textOffset{0, 0};  // (0, 0) stands for (2, 3)
        int x = 0, y = 0;
        float anchorX = 0.5f, anchorY = 0.5f;
        float scale = 1.0f;  // applied only below 0.9
        float textScale = 1.0f;
        float imageScale = 1.0f;
        int rotation = 0;
        bool flipX = false;
        float markX = 0, markY = 0;
        int normalFont = -1;
        int selectedFont = -1;
        int disabledFont = -1;
        bool enabled = true;
        int tag = 0;
        int tipsId = 0;
        bool tipsPlain = true;
        cocos2d::CCNode* disabledNode = nullptr;
        cocos2d::CCNode* selectedNode = nullptr;
        cocos2d::CCNode* normalNode = nullptr;
        cocos2d::CCObject* target = nullptr;
        cocos2d::SEL_MenuHandler selector = nullptr;
    };

    static constexpr int kFontIds[11] = {0, 901, 902, 1600, 4200, 6100, 1600, 4200, 1600, 2800, 2900};

    CGameMenuHelper();
    ~CGameMenuHelper();

    bool addItem(_tMenuItem& item);
    // One descriptor of a table, with the target and selector bound here and
    // its position moved by the offset.
    bool addItem(const _tMenuItem& item, cocos2d::CCObject* target, cocos2d::SEL_MenuHandler selector,
                 const cocos2d::CCPoint& offset = {});
    void addItems(std::span<const _tMenuItem> items, cocos2d::CCObject* target, cocos2d::SEL_MenuHandler selector,
                  const cocos2d::CCPoint& offset = {});
    // A card image from the file `normal`; callers set the anchor to (0, 0).
    bool addCardItem(_tMenuItem& item);
    CGMenuItemToggle* addToggleItem(_tMenuItem& item, bool activate);
    bool addMenuItem(cocos2d::CCMenuItem* item);
    cocos2d::CCArray* getItems() { return m_items; }

    CGameMenu* createMenu(cocos2d::CCNode* parent);
    CGameLimitSlidingMenu* createLimitSlidingMenu(cocos2d::CCNode* parent);
    // Selects the item at `selectedIndex` unless it is -1.
    CRadioMenu* createRadioMenu(cocos2d::CCNode* parent, int selectedIndex);
    bool initMenu(cocos2d::CCMenu* menu, int selectedIndex);

    static int getTouchPriority(cocos2d::CCNode* node);
    static void addTouchDelegate(cocos2d::CCTouchDelegate* delegate, cocos2d::CCNode* node, bool swallow);
    static void registerTouch(cocos2d::CCLayer* layer);
    static void registerTouchSwallow(cocos2d::CCLayer* layer, bool swallow);
    static void removeTouchDelegate(cocos2d::CCTouchDelegate* delegate);

private:
    cocos2d::CCArray* m_items;
};

// The touch tracker all framework touch handlers share: a touch counts as
// moved once it has gone `distance` from where it began, and stays moved
// until the next touch begins.
void setTouchBeganPoint(const cocos2d::CCPoint& point);
bool isTouchMoved(const cocos2d::CCPoint& point, int distance);
cocos2d::CCPoint getTouchMovedOffset(const cocos2d::CCPoint& point);

}  // namespace velkor

#endif
