#include "CCTextureCache.h"

#include <cstring>

#include "CCDirector.h"
#include "CCFileUtils.h"
#include "CCImage.h"
#include "CCScheduler.h"

namespace cocos2d {

static CCTextureCache* s_sharedTextureCache = 0;

CCTextureCache* CCTextureCache::sharedTextureCache() {
    if (!s_sharedTextureCache) s_sharedTextureCache = new CCTextureCache();
    return s_sharedTextureCache;
}

void CCTextureCache::purgeSharedTextureCache() { CC_SAFE_RELEASE_NULL(s_sharedTextureCache); }

CCTextureCache::CCTextureCache() : m_pTextures(new CCDictionary()) {}

CCTextureCache::~CCTextureCache() {
    for (AsyncRequest& r : m_async) {
        r.texture->release();
        r.target->release();
    }
    CC_SAFE_RELEASE(m_pTextures);
    CC_SAFE_RELEASE(m_pPlaceholder);
}

static bool endsWith(const std::string& s, const char* suffix) {
    const size_t n = std::strlen(suffix);
    return s.size() >= n && s.compare(s.size() - n, n, suffix) == 0;
}

CCTexture2D* CCTextureCache::placeholderTexture() {
    if (!m_pPlaceholder) {
        // 32x32 in 8x8 squares, premultiplied.
        unsigned char pixels[32 * 32 * 4];
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) {
                unsigned char* p = pixels + (y * 32 + x) * 4;
                const bool magenta = ((x / 8) + (y / 8)) % 2 == 0;
                p[0] = magenta ? 255 : 0;
                p[1] = 0;
                p[2] = magenta ? 255 : 0;
                p[3] = 255;
            }
        m_pPlaceholder = new CCTexture2D();
        m_pPlaceholder->initWithData(pixels, kCCTexture2DPixelFormat_RGBA8888, 32, 32, CCSize(32, 32));
        m_pPlaceholder->setPremultipliedAlpha(true);
    }
    return m_pPlaceholder;
}

CCTexture2D* CCTextureCache::load(const std::string& fullpath) {
    if (!CCFileUtils::sharedFileUtils()->isFileExist(fullpath)) return 0;
    CCTexture2D* texture = new CCTexture2D();
    bool ok;
    if (endsWith(fullpath, ".pvr") || endsWith(fullpath, ".pvr.ccz") || endsWith(fullpath, ".pvr.gz")) {
        ok = texture->initWithPVRFile(fullpath.c_str());
    } else {
        CCImage image;
        ok = image.initWithImageFileThreadSafe(fullpath.c_str()) && texture->initWithImage(&image);
    }
    if (!ok) {
        texture->release();
        return 0;
    }
    m_pTextures->setObject(texture, fullpath);
    texture->release();
    return texture;
}

CCTexture2D* CCTextureCache::addImage(const char* path) {
    if (!path || !*path) return placeholderTexture();
    const std::string fullpath = CCFileUtils::sharedFileUtils()->fullPathForFilename(path);
    if (CCTexture2D* t = static_cast<CCTexture2D*>(m_pTextures->objectForKey(fullpath))) return t;
    if (CCTexture2D* t = load(fullpath)) return t;
    if (m_reportedMissing.insert(fullpath).second)
        CCLog("cocos2d: Couldn't add image:%s in CCTextureCache; a placeholder stands in", path);
    return placeholderTexture();
}

void CCTextureCache::addImageAsync(const char* path, CCObject* target, SEL_CallFuncO selector) {
    CCTexture2D* texture = addImage(path);
    if (!target || !selector) return;
    if (m_async.empty())
        CCDirector::sharedDirector()->getScheduler()->scheduleSelector(
            schedule_selector(CCTextureCache::deliverAsync), this, 0, false);
    texture->retain();
    target->retain();
    m_async.push_back(AsyncRequest{texture, target, selector});
}

void CCTextureCache::deliverAsync(float) {
    std::vector<AsyncRequest> ready;
    ready.swap(m_async);
    CCDirector::sharedDirector()->getScheduler()->unscheduleSelector(schedule_selector(CCTextureCache::deliverAsync),
                                                                     this);
    for (AsyncRequest& r : ready) {
        (r.target->*r.selector)(r.texture);
        r.texture->release();
        r.target->release();
    }
}

CCTexture2D* CCTextureCache::addUIImage(CCImage* image, const char* key) {
    if (key)
        if (CCTexture2D* t = textureForKey(key)) return t;
    CCTexture2D* texture = new CCTexture2D();
    if (!texture->initWithImage(image)) {
        texture->release();
        return 0;
    }
    if (key) m_pTextures->setObject(texture, CCFileUtils::sharedFileUtils()->fullPathForFilename(key));
    texture->autorelease();
    return texture;
}

CCTexture2D* CCTextureCache::textureForKey(const char* key) {
    if (!key) return 0;
    return static_cast<CCTexture2D*>(
        m_pTextures->objectForKey(CCFileUtils::sharedFileUtils()->fullPathForFilename(key)));
}

void CCTextureCache::removeAllTextures() { m_pTextures->removeAllObjects(); }

void CCTextureCache::removeUnusedTextures() {
    std::vector<std::string> unused;
    CCDictElement* e = 0;
    CCDICT_FOREACH(m_pTextures, e) {
        if (e->getObject()->retainCount() == 1) unused.push_back(e->getStrKey());
    }
    for (const std::string& key : unused) {
        CCLog("cocos2d: CCTextureCache: removing unused texture: %s", key.c_str());
        m_pTextures->removeObjectForKey(key);
    }
}

void CCTextureCache::removeTexture(CCTexture2D* texture) {
    if (!texture) return;
    CCArray* keys = m_pTextures->allKeysForObject(texture);
    m_pTextures->removeObjectsForKeys(keys);
}

void CCTextureCache::removeTextureForKey(const char* textureKeyName) {
    if (!textureKeyName) return;
    m_pTextures->removeObjectForKey(CCFileUtils::sharedFileUtils()->fullPathForFilename(textureKeyName));
}

void CCTextureCache::dumpCachedTextureInfo() {
    unsigned int count = 0, totalBytes = 0;
    CCDictElement* e = 0;
    CCDICT_FOREACH(m_pTextures, e) {
        CCTexture2D* t = static_cast<CCTexture2D*>(e->getObject());
        const unsigned int bytes = t->getPixelsWide() * t->getPixelsHigh() * t->bitsPerPixelForFormat() / 8;
        totalBytes += bytes;
        ++count;
        CCLog("cocos2d: \"%s\" rc=%lu id=%lu %lu x %lu @ %ld bpp => %lu KB", e->getStrKey(),
              (unsigned long)t->retainCount(), (unsigned long)t->getName(), (unsigned long)t->getPixelsWide(),
              (unsigned long)t->getPixelsHigh(), (long)t->bitsPerPixelForFormat(), (unsigned long)bytes / 1024);
    }
    CCLog("cocos2d: CCTextureCache dumpDebugInfo: %ld textures, for %lu KB (%.2f MB)", (long)count,
          (unsigned long)totalBytes / 1024, totalBytes / (1024.0f * 1024.0f));
}

} // namespace cocos2d
