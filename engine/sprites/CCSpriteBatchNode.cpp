/*
 * Holds sprites that all draw from one texture and admits nothing else. setTexture stores the
 * texture and picks the blend function. addChild checks each sprite's texture against the batch's
 * before passing it to CCNode and marking the sprite with this batch, and every removal path
 * clears that mark. The capacity argument is accepted but never used.
 */
#include "CCSpriteBatchNode.h"

#include "CCSprite.h"
#include "CCTextureCache.h"

namespace cocos2d {

// Drops the reference that setTexture took through ccAssignRetained.
CCSpriteBatchNode::~CCSpriteBatchNode() { CC_SAFE_RELEASE(m_pobTexture); }

CCSpriteBatchNode* CCSpriteBatchNode::createWithTexture(CCTexture2D* tex, unsigned int capacity) {
    return ccCreate<CCSpriteBatchNode>([&](CCSpriteBatchNode* b) { return b->initWithTexture(tex, capacity); });
}

CCSpriteBatchNode* CCSpriteBatchNode::create(const char* fileImage, unsigned int capacity) {
    return ccCreate<CCSpriteBatchNode>([&](CCSpriteBatchNode* b) { return b->initWithFile(fileImage, capacity); });
}

bool CCSpriteBatchNode::initWithTexture(CCTexture2D* tex, unsigned int) {
    setTexture(tex);
    return true;
}

bool CCSpriteBatchNode::initWithFile(const char* fileImage, unsigned int capacity) {
    return initWithTexture(CCTextureCache::sharedTextureCache()->addImage(fileImage), capacity);
}

// The batch starts on a new, empty texture object, and the local reference is dropped at once.
// What keeps the texture alive afterwards is the reference setTexture took.
bool CCSpriteBatchNode::init() {
    CCTexture2D* empty = new CCTexture2D();
    initWithTexture(empty, 0);
    empty->release();
    return true;
}

void CCSpriteBatchNode::setTexture(CCTexture2D* texture) {
    ccAssignRetained(m_pobTexture, texture);
    // A null texture, or one without premultiplied alpha, gets plain alpha blending. Otherwise the
    // blend function stays as it was.
    if (!m_pobTexture || !m_pobTexture->hasPremultipliedAlpha()) m_blendFunc = {GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA};
}

void CCSpriteBatchNode::addChild(CCNode* child, int zOrder, int tag) {
    CCSprite* sprite = dynamic_cast<CCSprite*>(child);
    if (!sprite) {
        CCLog("cocos2d: CCSpriteBatchNode only supports CCSprites as children; child refused");
        return;
    }
    CCTexture2D* t = sprite->getTexture();
    // Without its sheet a batch holds the stand-ins of the sheet's frames,
    // each drawn as its own labelled box.
    CCTextureCache* cache = CCTextureCache::sharedTextureCache();
    // Sprites whose texture has another GL name are still accepted when the texture cache calls
    // both textures placeholders, so a batch without its sheet can take sprites whose frames also
    // fell back.
    const bool standIns = cache->isPlaceholder(t) && cache->isPlaceholder(m_pobTexture);
    if (!t || !m_pobTexture || (t->getName() != m_pobTexture->getName() && !standIns)) {
        CCLog("cocos2d: CCSpriteBatchNode: a sprite with another texture cannot be added; child refused");
        return;
    }
    CCNode::addChild(child, zOrder, tag);
    sprite->setBatchNode(this);
}

void CCSpriteBatchNode::removeChild(CCNode* child, bool cleanup) {
    if (CCSprite* sprite = dynamic_cast<CCSprite*>(child)) {
        // Only a sprite that really is a child loses its batch pointer, so removing some other
        // batch's sprite leaves that sprite's mark alone.
        if (m_pChildren && m_pChildren->containsObject(child)) sprite->setBatchNode(0);
    }
    CCNode::removeChild(child, cleanup);
}

void CCSpriteBatchNode::removeChildAtIndex(unsigned int index, bool doCleanup) {
    if (m_pChildren && index < m_pChildren->count())
        removeChild(static_cast<CCNode*>(m_pChildren->objectAtIndex(index)), doCleanup);
}

void CCSpriteBatchNode::removeAllChildrenWithCleanup(bool doCleanup) {
    CCObject* child = 0;
    // The static_cast relies on addChild admitting only sprites.
    CCARRAY_FOREACH(m_pChildren, child) static_cast<CCSprite*>(child)->setBatchNode(0);
    CCNode::removeAllChildrenWithCleanup(doCleanup);
}

} // namespace cocos2d
