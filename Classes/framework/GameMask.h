#ifndef VELKOR_FRAMEWORK_GAMEMASK_H
#define VELKOR_FRAMEWORK_GAMEMASK_H

// A node that clips itself and its children to its clip rectangle with the
// graphics scissor test (lists, button strips, the marquee). Only the origin
// follows the parents' transform; the clip size is in design units. The
// scissor state is not saved: a mask inside a mask replaces the outer box.

#include "CCNode.h"

class CGameMask : public cocos2d::CCNode {
public:
    static CGameMask* create(int width, int height);
    virtual bool initWithSize(int width, int height);
    void visit() override;

    int getWidth() const { return width_; }
    int getHeight() const { return height_; }
    void setHeight(int height) { height_ = height; }

private:
    int width_ = 0;
    int height_ = 0;
};

#endif
