#ifndef VELKOR_FRAMEWORK_LOADINFO_H
#define VELKOR_FRAMEWORK_LOADINFO_H

// One lineup slot of the formation screens. An empty slot plays a looping
// animation; filling it (card, count, background) stops the animation, and
// clearing or unlocking it starts the animation again.

#include "CCMenuItem.h"

namespace cocos2d {
class CCAnimation;
class CCLabelBMFont;
class CCLabelTTF;
class CCSprite;
}

namespace velkor {

class CLoadInfo : public cocos2d::CCMenuItem {
public:
    // `image` is a sprite frame drawn over the slot, or null.
    static CLoadInfo* create(cocos2d::CCObject* target, cocos2d::SEL_MenuHandler selector, const char* image,
                             bool animate);
    ~CLoadInfo() override = default;
    virtual bool init(cocos2d::CCObject* target, cocos2d::SEL_MenuHandler selector, const char* image, bool animate);

    // The third argument has no effect; `altFont` picks the second caption font set.
    void setCard(const char* caption, int index, bool, bool altFont);
    void setCount(int n);
    // The glows sit on the count badge, so callers set the count first.
    void showSuitEffect(bool show);
    void show3SEffect(int tid);
    void setBackground(const char* file, bool small);
    void setLocked(bool locked, int unlockLevel);
    void clear();
    void showEmptyAnimation();

    cocos2d::CCSprite* getIconSprite() const { return iconSprite; }
    cocos2d::CCLabelBMFont* getCaptionLabel() const { return captionLabel; }
    cocos2d::CCSprite* getLockSprite() const { return lockSprite; }
    cocos2d::CCSprite* getCountBadge() const { return countBadge; }
    cocos2d::CCLabelTTF* getCountLabel() const { return countLabel; }
    cocos2d::CCSprite* getEmptySprite() const { return emptySprite; }

private:
    void stopEmptyAnimation();

    cocos2d::CCNode* cardHolder = nullptr;
    cocos2d::CCSprite* iconSprite = nullptr;
    cocos2d::CCSprite* lockSprite = nullptr;
    cocos2d::CCSprite* lockBack = nullptr;
    cocos2d::CCSprite* countBadge = nullptr;
    cocos2d::CCSprite* backSprite = nullptr;
    cocos2d::CCLabelTTF* countLabel = nullptr;
    cocos2d::CCLabelBMFont* captionLabel = nullptr;
    cocos2d::CCAnimation* emptyAnimation = nullptr;
    cocos2d::CCSprite* emptySprite = nullptr;
};

}  // namespace velkor

#endif
