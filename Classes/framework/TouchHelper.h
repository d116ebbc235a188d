#ifndef VELKOR_FRAMEWORK_TOUCHHELPER_H
#define VELKOR_FRAMEWORK_TOUCHHELPER_H

// An invisible tap area laid over a picture: add it to the picture at (0, 0)
// with the picture's size. A tap is a touch that begins inside, never moves
// 20 design units from its start and ends inside (and inside the valid
// rectangle, in world coordinates, when one with a non-zero size is set).

#include "CCNode.h"
#include "CCTouchDelegateProtocol.h"

class CTouchHelper : public cocos2d::CCTargetedTouchDelegate, public cocos2d::CCNode {
public:
    static CTouchHelper* create();
    ~CTouchHelper() override = default;

    bool ccTouchBegan(cocos2d::CCTouch* touch, cocos2d::CCEvent* event) override;
    void ccTouchMoved(cocos2d::CCTouch* touch, cocos2d::CCEvent* event) override;
    void ccTouchEnded(cocos2d::CCTouch* touch, cocos2d::CCEvent* event) override;
    bool init() override;
    void onEnter() override;
    void onExit() override;
    // Called first on every move; screens override it to follow the finger.
    virtual void onTouchMoved(cocos2d::CCTouch*) {}

    void setTouchSize(const cocos2d::CCSize& size) { touchSize = size; }
    // A null target leaves the previous one in place.
    void setTarget(cocos2d::CCObject* target, cocos2d::SEL_CallFuncN selector, const cocos2d::CCRect& valid);
    // 1 takes the priority the control rule gives the picture's parent; any
    // other value is the priority itself.
    void setTouchLevel(int level) { touchLevel = level; }

private:
    bool inTapArea(cocos2d::CCTouch* touch);

    int touchLevel = 1;
    bool moved = false;
    cocos2d::CCSize touchSize{0, 0};
    cocos2d::CCRect validRect{0, 0, 0, 0};
    cocos2d::CCObject* target = nullptr;
    cocos2d::SEL_CallFuncN selector = nullptr;
};

#endif
