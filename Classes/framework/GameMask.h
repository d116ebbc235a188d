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

    int getWidth() const { return m_width; }
    int getHeight() const { return m_height; }
    void setHeight(int height) { m_height = height; }

private:
    int m_width = 0;
    int m_height = 0;
};

#endif
