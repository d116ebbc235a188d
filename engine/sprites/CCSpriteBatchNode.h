#ifndef VELKOR_ENGINE_CCSPRITEBATCHNODE_H
#define VELKOR_ENGINE_CCSPRITEBATCHNODE_H

#include "CCNode.h"
#include "CCProtocols.h"

namespace cocos2d {

class CCSprite;
class CCTexture2D;

#define kDefaultSpriteBatchCapacity 29

// A parent for sprites that share one texture. Children with another texture
// (or that are not sprites) are refused with a log line. The renderer draws
// consecutive quads of one texture in one call, so the batch needs no atlas
// of its own.
class CCSpriteBatchNode : public CCNode, public CCTextureProtocol {
public:
    ~CCSpriteBatchNode();
    static CCSpriteBatchNode* createWithTexture(CCTexture2D* tex, unsigned int capacity = kDefaultSpriteBatchCapacity);
    static CCSpriteBatchNode* create(const char* fileImage, unsigned int capacity = kDefaultSpriteBatchCapacity);
    bool initWithTexture(CCTexture2D* tex, unsigned int capacity);
    bool initWithFile(const char* fileImage, unsigned int capacity);
    bool init() override;

    CCTexture2D* getTexture() override { return m_pobTexture; }
    void setTexture(CCTexture2D* texture) override;
    void setBlendFunc(ccBlendFunc blendFunc) override { m_blendFunc = blendFunc; }
    ccBlendFunc getBlendFunc() override { return m_blendFunc; }

    void addChild(CCNode* child) override { addChild(child, child->getZOrder(), child->getTag()); }
    void addChild(CCNode* child, int zOrder) override { addChild(child, zOrder, child->getTag()); }
    void addChild(CCNode* child, int zOrder, int tag) override;
    void removeChild(CCNode* child, bool cleanup) override;
    void removeChildAtIndex(unsigned int index, bool doCleanup);
    void removeAllChildrenWithCleanup(bool doCleanup) override;

private:
    CCTexture2D* m_pobTexture = 0;
    ccBlendFunc m_blendFunc = {CC_BLEND_SRC, CC_BLEND_DST};
};

} // namespace cocos2d

#endif
