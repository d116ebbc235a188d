#ifndef VELKOR_ENGINE_CCSCENE_H
#define VELKOR_ENGINE_CCSCENE_H

#include "CCNode.h"

namespace cocos2d {

// The root of what the director runs; it fills the window and is anchored at its centre.
class CCScene : public CCNode {
public:
    CCScene();
    CREATE_FUNC(CCScene);
    bool init() override;
    // True for scenes that animate from one scene to another; the director
    // then leaves the enter and exit calls of the scenes to the transition.
    virtual bool isTransition() const { return false; }
};

} // namespace cocos2d

#endif
