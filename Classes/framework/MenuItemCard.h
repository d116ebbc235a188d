#ifndef VELKOR_FRAMEWORK_MENUITEMCARD_H
#define VELKOR_FRAMEWORK_MENUITEMCARD_H

// Menu items that draw their own content instead of one image per state:
// the small formation grid, the item dressed after creation, and the card
// image that greys out while disabled. Image names are sprite frames unless
// a name says file; files come through the sprite factory.

#include "CCMenuItem.h"

namespace cocos2d {
class CCLabelTTF;
class CCSprite;
}

namespace velkor {

struct NodeRow;

// Three by three cells on a frame.
class CMiniLineup : public cocos2d::CCMenuItem {
public:
    static CMiniLineup* create(cocos2d::CCObject* target, cocos2d::SEL_MenuHandler selector);
    ~CMiniLineup() override = default;
    virtual bool init(cocos2d::CCObject* target, cocos2d::SEL_MenuHandler selector);
    cocos2d::CCSprite* getCell(int row, int column) const { return cells[row][column]; }

private:
    cocos2d::CCSprite* cells[3][3] = {};
};

// An item whose images and caption one of the dressings sets. It shows no
// change of its own while pressed.
class CCanSetMenu : public cocos2d::CCMenuItem {
public:
    static CCanSetMenu* create(cocos2d::CCObject* target, cocos2d::SEL_MenuHandler selector);
    ~CCanSetMenu() override = default;
    virtual bool init(cocos2d::CCObject* target, cocos2d::SEL_MenuHandler selector);

    void setFileImages(const char* normalFile, const char* pressedFile);
    void setFrameNameImages(const char* normalFrame, const char* pressedFrame);
    void setImagesWithText(const char* normalFrame, const char* pressedFrame, const char* caption);
    void setIconFileImages(const char* iconFile, const char* backFrame, const char* pressedFrame, const char* caption);
    void setIconFrameNameImages(const char* iconFrame, const char* backFrame, const char* pressedFrame,
                                const char* caption);

    cocos2d::CCSprite* getImage() const { return image; }
    cocos2d::CCSprite* getBackImage() const { return backImage; }
    cocos2d::CCLabelTTF* getCaptionLabel() const { return captionLabel; }

private:
    void setPair(const NodeRow& normal, const NodeRow& pressed);
    void setIconImages(const NodeRow& icon, const char* backFrame, const char* pressedFrame, const char* caption);

    cocos2d::CCSprite* image = nullptr;
    cocos2d::CCSprite* backImage = nullptr;
    cocos2d::CCLabelTTF* captionLabel = nullptr;
};

// One card image; disabling tints it grey and enabling gives back the exact
// tint it had.
class CCMenuItemCard : public cocos2d::CCMenuItem {
public:
    static CCMenuItemCard* create(cocos2d::CCNode* image, cocos2d::CCObject* target,
                                  cocos2d::SEL_MenuHandler selector);
    ~CCMenuItemCard() override = default;
    bool initWithImage(cocos2d::CCNode* image, cocos2d::CCObject* target, cocos2d::SEL_MenuHandler selector);

    void activate() override;
    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;
    virtual const cocos2d::ccColor3B& getDisabledColor() { return disabledColor; }
    virtual void setDisabledColor(const cocos2d::ccColor3B& color) { disabledColor = color; }
    virtual cocos2d::CCNode* getImage() { return cardImage; }
    // Null only removes the shown image.
    virtual void setImage(cocos2d::CCNode* image);

private:
    cocos2d::ccColor3B disabledColor{126, 126, 126};
    cocos2d::CCNode* cardImage = nullptr;
    cocos2d::ccColor3B savedColor{255, 255, 255};
};

}  // namespace velkor

#endif
