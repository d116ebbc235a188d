#include "framework/SpriteManage.h"


#include "CCAction.h"
#include "CCAnimation.h"
#include "CCSpriteFrame.h"
#include <cstdio>
#include "CCImage.h"
#include "CCRenderTexture.h"
#include "CCSprite.h"
#include "CCSpriteFrameCache.h"
#include "CCTexture2D.h"
#include "CCTextureCache.h"
#include "framework/CreateNode.h"

using namespace cocos2d;

CSpriteManage* CSpriteManage::getInstance() {
    static CSpriteManage* instance = [] {
        CSpriteManage* manage = CSpriteManage::create();
        manage->retain();
        return manage;
    }();
    return instance;
}

CCSprite* CSpriteManage::createSprite(const char* file) {
    if (!file) return nullptr;
    CCTextureCache* cache = CCTextureCache::sharedTextureCache();
    CCTexture2D* texture = cache->addImage(file);
    // A missing file gives no sprite, not the cache's stand-in picture.
    if (!texture || cache->isPlaceholder(texture)) return nullptr;
    CCSprite* sprite = CCSprite::createWithTexture(texture);
    if (!sprite) return nullptr;
    getInstance()->textureNames_.insert(file);
    return sprite;
}

void CSpriteManage::purgeTextures() {
    std::set<std::string>& names = getInstance()->textureNames_;
    for (const std::string& name : names) CCTextureCache::sharedTextureCache()->removeTextureForKey(name.c_str());
    names.clear();
}

void CSpriteManage::greyPixels(unsigned char* rgba, std::size_t pixels) {
    for (std::size_t i = 0; i < pixels; ++i) {
        unsigned char* p = rgba + i * 4;
        const auto grey = static_cast<unsigned char>(0.2 * p[0] + 0.4 * p[1] + 0.3 * p[2]);
        p[0] = p[1] = p[2] = grey;
    }
}

CCSprite* CSpriteManage::createGreySprite(CCSprite* sprite) {
    if (!sprite) return nullptr;
    const CCPoint anchor = sprite->getAnchorPoint();
    sprite->setAnchorPoint(CCPoint(0, 0));
    const CCSize size = sprite->getContentSize();
    CCRenderTexture* target = CCRenderTexture::create(static_cast<int>(size.width), static_cast<int>(size.height));
    if (!target) {
        sprite->setAnchorPoint(anchor);
        return nullptr;
    }
    target->begin();
    sprite->visit();
    target->end();
    sprite->setAnchorPoint(anchor);

    CCImage* image = target->newCCImage(true);
    if (!image) return nullptr;
    greyPixels(image->getData(), static_cast<std::size_t>(image->getWidth()) * image->getHeight());
    auto* texture = new CCTexture2D();
    CCSprite* grey = nullptr;
    if (texture->initWithImage(image)) grey = CCSprite::createWithTexture(texture);
    texture->release();
    image->release();
    return grey;
}

namespace velkor {

void CSpriteFramesHelper::addFrames(const char* plist, const char* texture) {
    plistFiles_.push_back(plist);
    textureFiles_.push_back(texture);
}

bool CSpriteFramesHelper::load(int index, bool) {
    if (index < 0 || index >= static_cast<int>(plistFiles_.size()) || index >= static_cast<int>(textureFiles_.size()))
        return false;
    if (CCTextureCache::sharedTextureCache()->textureForKey(textureFiles_[index])) return true;
    CCSpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(plistFiles_[index], textureFiles_[index]);
    loadedPlists_.push_back(plistFiles_[index]);
    loadedTextures_.push_back(textureFiles_[index]);
    return true;
}

bool CSpriteFramesHelper::loadAll(bool unused) {
    for (int i = 0; load(i, unused); ++i) {
    }
    return false;
}

void CSpriteFramesHelper::unloadAll(bool forgetQueue) {
    for (const char* plist : loadedPlists_) CCSpriteFrameCache::sharedSpriteFrameCache()->removeSpriteFramesFromFile(plist);
    for (const char* texture : loadedTextures_) CCTextureCache::sharedTextureCache()->removeTextureForKey(texture);
    loadedPlists_.clear();
    loadedTextures_.clear();
    if (!forgetQueue) return;
    plistFiles_.clear();
    textureFiles_.clear();
}

}  // namespace velkor

// ---- follower sprite ----

CSuperSprite* CSuperSprite::createWithSpriteFrameName(const char* name) {
    return createWithSpriteFrame(CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(name));
}

CSuperSprite* CSuperSprite::createWithSpriteFrame(CCSpriteFrame* frame) {
    if (!frame) return nullptr;
    return velkor::createNodeWith<CSuperSprite>(&CSuperSprite::initWithSpriteFrame, frame);
}

void CSuperSprite::update(float) {
    if (follower) follower->setPosition(getPosition());
}

void CSuperSprite::onExit() {
    update(0);
    CCSprite::onExit();
}

// ---- fading layer ----

bool CCMyLayerRGBA::init() {
    if (!CCLayerRGBA::init()) return false;
    _displayedOpacity = _realOpacity = 255;
    _displayedColor = _realColor = ccWHITE;
    _cascadeOpacityEnabled = _cascadeColorEnabled = false;
    return true;
}

void CCMyLayerRGBA::runActionOnChildren(CCNode* node, CCAction* action) {
    if (!node || !action) return;
    if (node->getChildrenCount() == 0) {
        node->runAction(static_cast<CCAction*>(action->copy()->autorelease()));
        return;
    }
    CCArray* children = node->getChildren();
    for (unsigned i = 0; i < children->count(); ++i)
        runActionOnChildren(static_cast<CCNode*>(children->objectAtIndex(i)), action);
}

CCSprite* createAnimationSprite(CCAnimation*& animation, const char* format, int count, float delay) {
    animation = nullptr;
    CCSpriteFrameCache* cache = CCSpriteFrameCache::sharedSpriteFrameCache();
    CCArray* frames = CCArray::create();
    char name[128];
    for (int i = 1; i <= count; ++i) {
        std::snprintf(name, sizeof name, format, i);
        if (CCSpriteFrame* frame = cache->spriteFrameByName(name)) frames->addObject(frame);
    }
    if (frames->count() > 0) animation = CCAnimation::createWithSpriteFrames(frames, delay);
    std::snprintf(name, sizeof name, format, 1);
    return CCSprite::createWithSpriteFrameName(name);
}
