#ifndef VELKOR_ENGINE_CCCLIPPINGNODE_H
#define VELKOR_ENGINE_CCCLIPPINGNODE_H

#include "CCNode.h"

namespace cocos2d {

// Draws its children only where its stencil node draws (or only where it
// does not, when inverted), through one bit of the stencil buffer per level
// of nesting. A stencil pixel counts when its alpha is above the alpha
// threshold; at the threshold 1 (the default) every drawn pixel counts.
// The stencil is drawn in this node's space and not shown.
class CCClippingNode : public CCNode {
public:
    ~CCClippingNode() override;
    static CCClippingNode* create();
    static CCClippingNode* create(CCNode* stencil);
    bool init() override;
    virtual bool init(CCNode* stencil);

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;
    void onExit() override;
    void visit() override;

    CCNode* getStencil() const { return m_pStencil; }
    void setStencil(CCNode* stencil);
    GLfloat getAlphaThreshold() const { return m_fAlphaThreshold; }
    void setAlphaThreshold(GLfloat threshold) { m_fAlphaThreshold = threshold; }
    bool isInverted() const { return m_bInverted; }
    void setInverted(bool inverted) { m_bInverted = inverted; }

protected:
    CCNode* m_pStencil = nullptr;
    GLfloat m_fAlphaThreshold = 1;
    bool m_bInverted = false;
};

} // namespace cocos2d

#endif
