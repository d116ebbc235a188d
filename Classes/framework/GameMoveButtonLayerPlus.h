#ifndef VELKOR_FRAMEWORK_GAMEMOVEBUTTONLAYERPLUS_H
#define VELKOR_FRAMEWORK_GAMEMOVEBUTTONLAYERPLUS_H

// A clipped horizontal strip of buttons that slides under the finger (at
// twice its speed) or by its arrow buttons, easing half the remaining way per
// frame and snapping to whole steps when the finger lifts. Offsets are the x
// of the moving menu: 0 shows the first button at the left edge, negative
// values scroll toward later buttons, down to visible width - content width.

#include "CCTouchDelegateProtocol.h"
#include "framework/GameMask.h"

namespace cocos2d {
class CCMenuItem;
}

namespace velkor {
class CGameMenuHelper;
class MoveLayerMenu;
}

class CGameMoveButtonLayerPlus : public CGameMask, public cocos2d::CCTouchDelegate {
public:
    static CGameMoveButtonLayerPlus* create(int width, int height);
    bool initWithSize(int width, int height) override;
    bool ccTouchBegan(cocos2d::CCTouch* touch, cocos2d::CCEvent* event) override;
    void ccTouchMoved(cocos2d::CCTouch* touch, cocos2d::CCEvent* event) override;
    void ccTouchEnded(cocos2d::CCTouch* touch, cocos2d::CCEvent* event) override;
    virtual void onTouchDown(const cocos2d::CCPoint&) {}
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

    // Lays the builder's buttons `step` apart and puts them in the moving menu.
    bool addButtons(velkor::CGameMenuHelper& builder, unsigned step);
    bool canMoveRight() const { return minOffset() < targetOffset; }
    bool canMoveLeft() const { return targetOffset < 0; }
    void moveLeft();
    void moveRight();
    // The first arrow is enabled while the strip can move toward later
    // buttons, the second while it can move toward earlier ones.
    void setArrows(cocos2d::CCMenuItem* first, cocos2d::CCMenuItem* second);
    void setAline(bool align) { this->align = align; }
    velkor::MoveLayerMenu* getMoveLayer() const { return moveMenu; }
    int getCurrentOffset() const { return currentOffset; }
    int getTargetOffset() const { return targetOffset; }
    int getContentWidth() const { return contentWidth; }

private:
    int minOffset() const { return visibleWidth - contentWidth; }
    void jumpTo(int offset);

    int width = 0, height = 0;
    int currentOffset = 0;
    int targetOffset = 0;
    int visibleWidth = 0;
    int contentWidth = 0;
    int buttonWidth = 0;
    int step = 0;
    float touchX = 0;
    cocos2d::CCMenuItem* firstArrow = nullptr;
    cocos2d::CCMenuItem* secondArrow = nullptr;
    velkor::MoveLayerMenu* moveMenu = nullptr;
    bool align = true;
};

#endif
