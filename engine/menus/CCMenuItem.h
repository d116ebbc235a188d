#ifndef VELKOR_ENGINE_CCMENUITEM_H
#define VELKOR_ENGINE_CCMENUITEM_H

#include "CCNode.h"
#include "CCProtocols.h"

namespace cocos2d {

class CCArray;
class CCSpriteFrame;

// A button of a CCMenu: the menu presses (selected), releases (unselected)
// and activates it; activation calls the target's menu handler with the item.
class CCMenuItem : public CCNodeRGBA {
public:
    CCMenuItem() = default;
    ~CCMenuItem() override = default;
    static CCMenuItem* create();
    static CCMenuItem* create(CCObject* target, SEL_MenuHandler selector);
    bool initWithTarget(CCObject* target, SEL_MenuHandler selector);

    // The item's box in its parent's space (position minus anchor times size).
    CCRect rect();
    virtual void activate();
    virtual void selected();
    virtual void unselected();
    virtual bool isEnabled();
    virtual void setEnabled(bool enabled);
    virtual bool isSelected();
    void setTarget(CCObject* target, SEL_MenuHandler selector);

protected:
    bool m_bSelected = false;
    bool m_bEnabled = false;
    CCObject* m_pListener = nullptr;
    SEL_MenuHandler m_pfnSelector = nullptr;
};

// An item showing any node with a colour (a label or a sprite): it zooms to
// 1.2 times its scale while pressed and takes the disabled colour while off.
class CCMenuItemLabel : public CCMenuItem {
public:
    static CCMenuItemLabel* create(CCNode* label, CCObject* target, SEL_MenuHandler selector);
    static CCMenuItemLabel* create(CCNode* label);
    bool initWithLabel(CCNode* label, CCObject* target, SEL_MenuHandler selector);

    void setString(const char* text);
    CCNode* getLabel() { return m_pLabel; }
    void setLabel(CCNode* label);
    const ccColor3B& getDisabledColor() { return m_tDisabledColor; }
    void setDisabledColor(const ccColor3B& color) { m_tDisabledColor = color; }

    void activate() override;
    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;

protected:
    ccColor3B m_tColorBackup{255, 255, 255};
    float m_fOriginalScale = 1.0f;
    ccColor3B m_tDisabledColor{126, 126, 126};
    CCNode* m_pLabel = nullptr;
};

// An item with a normal, a pressed and a disabled image (any nodes); the
// state decides which one shows. Without a pressed image the normal one
// stays while pressed; without a disabled image the normal one shows.
class CCMenuItemSprite : public CCMenuItem {
public:
    static CCMenuItemSprite* create(CCNode* normal, CCNode* selected, CCNode* disabled = nullptr);
    static CCMenuItemSprite* create(CCNode* normal, CCNode* selected, CCObject* target, SEL_MenuHandler selector);
    static CCMenuItemSprite* create(CCNode* normal, CCNode* selected, CCNode* disabled, CCObject* target,
                                    SEL_MenuHandler selector);
    bool initWithNormalSprite(CCNode* normal, CCNode* selected, CCNode* disabled, CCObject* target,
                              SEL_MenuHandler selector);

    CCNode* getNormalImage() { return m_pNormalImage; }
    void setNormalImage(CCNode* image);
    CCNode* getSelectedImage() { return m_pSelectedImage; }
    void setSelectedImage(CCNode* image);
    CCNode* getDisabledImage() { return m_pDisabledImage; }
    void setDisabledImage(CCNode* image);

    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;

protected:
    virtual void updateImagesVisibility();
    void replaceImage(CCNode*& slot, CCNode* image, int tag);

    CCNode* m_pNormalImage = nullptr;
    CCNode* m_pSelectedImage = nullptr;
    CCNode* m_pDisabledImage = nullptr;
};

// A sprite item made from image files or sprite frames.
class CCMenuItemImage : public CCMenuItemSprite {
public:
    static CCMenuItemImage* create();
    static CCMenuItemImage* create(const char* normal, const char* selected);
    static CCMenuItemImage* create(const char* normal, const char* selected, const char* disabled);
    static CCMenuItemImage* create(const char* normal, const char* selected, CCObject* target,
                                   SEL_MenuHandler selector);
    static CCMenuItemImage* create(const char* normal, const char* selected, const char* disabled,
                                   CCObject* target, SEL_MenuHandler selector);
    bool init();
    bool initWithNormalImage(const char* normal, const char* selected, const char* disabled, CCObject* target,
                             SEL_MenuHandler selector);
    void setNormalSpriteFrame(CCSpriteFrame* frame);
    void setSelectedSpriteFrame(CCSpriteFrame* frame);
    void setDisabledSpriteFrame(CCSpriteFrame* frame);
};

// An item that cycles through sub-items on activation, showing the current one.
class CCMenuItemToggle : public CCMenuItem {
public:
    CCMenuItemToggle();
    ~CCMenuItemToggle() override;
    // The sub-items end with a null pointer.
    static CCMenuItemToggle* createWithTarget(CCObject* target, SEL_MenuHandler selector, CCMenuItem* item, ...);
    static CCMenuItemToggle* createWithTarget(CCObject* target, SEL_MenuHandler selector, CCArray* items);
    static CCMenuItemToggle* create(CCMenuItem* item);
    static CCMenuItemToggle* create();
    bool initWithItem(CCMenuItem* item);
    void addSubItem(CCMenuItem* item);

    CCMenuItem* selectedItem();
    unsigned int getSelectedIndex() { return m_uSelectedIndex; }
    void setSelectedIndex(unsigned int index);
    CCArray* getSubItems() { return m_pSubItems; }
    void setSubItems(CCArray* items);

    void activate() override;
    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;

protected:
    bool initWithTargetAndItems(CCObject* target, SEL_MenuHandler selector, CCArray* items);

    unsigned int m_uSelectedIndex = UINT_MAX;
    CCArray* m_pSubItems = nullptr;
};

} // namespace cocos2d

#endif
