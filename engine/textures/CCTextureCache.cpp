/*
 * Keeps textures in a dictionary keyed by full path, and answers a name it cannot load with a
 * placeholder drawn by PlaceholderArt. addImage looks a path up, loads it through load (the PVR
 * loader or CCImage) and otherwise falls back to placeholderTexture. Placeholders live in their
 * own map and id set, outside the dictionary, so of the remove methods only removeUnusedTextures
 * drops them. addImageAsync loads at once and defers only the callback, which deliverAsync runs
 * from the scheduler.
 */
#include "CCTextureCache.h"

#include <cstring>

#include "CCDirector.h"
#include "CCFileUtils.h"
#include "CCImage.h"
#include "CCScheduler.h"
#include "PlaceholderArt.h"

namespace cocos2d {

static CCTextureCache* s_sharedTextureCache = 0;

CCTextureCache* CCTextureCache::sharedTextureCache() {
    if (!s_sharedTextureCache) s_sharedTextureCache = new CCTextureCache();
    return s_sharedTextureCache;
}

// Releases the shared cache and nulls the pointer, so the next sharedTextureCache call builds a
// fresh one.
void CCTextureCache::purgeSharedTextureCache() { CC_SAFE_RELEASE_NULL(s_sharedTextureCache); }

CCTextureCache::CCTextureCache() : m_pTextures(new CCDictionary()) {}

CCTextureCache::~CCTextureCache() {
    // Undoes the retains that addImageAsync took for requests not yet delivered.
    for (AsyncRequest& r : m_async) {
        r.texture->release();
        r.target->release();
    }
    CC_SAFE_RELEASE(m_pTextures);
    for (auto& named : m_placeholders) named.second->release();
}

static bool endsWith(const std::string& s, const char* suffix) {
    const size_t n = std::strlen(suffix);
    // The comparison is case-sensitive, so a name ending in ".PVR" goes through CCImage.
    return s.size() >= n && s.compare(s.size() - n, n, suffix) == 0;
}

// The table is read once, on the first missing name.
PlaceholderArt& CCTextureCache::placeholderArt() {
    if (!m_placeholderArt) m_placeholderArt = std::make_unique<PlaceholderArt>(PlaceholderArt::loadTable());
    return *m_placeholderArt;
}

bool CCTextureCache::isPlaceholderListed(const std::string& name) { return placeholderArt().lists(name); }

CCTexture2D* CCTextureCache::placeholderTexture(const std::string& name) {
    auto known = m_placeholders.find(name);
    if (known != m_placeholders.end()) return known->second;
    const PlaceholderArt::Bitmap box = placeholderArt().draw(name);
    CCTexture2D* texture = new CCTexture2D();
    texture->initWithData(box.rgba.data(), kCCTexture2DPixelFormat_RGBA8888, box.width, box.height,
                          CCSize(box.width, box.height));
    // Placeholder art is marked premultiplied, overriding the false that initWithData sets; the
    // map keeps the reference from new.
    texture->setPremultipliedAlpha(true);
    m_placeholders.emplace(name, texture);
    m_placeholderIds.insert(texture->m_uID);
    return texture;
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
    // The dictionary retains the texture, and dropping the reference from new leaves it as the
    // only owner. The returned pointer stays valid only while the entry stays in the cache.
    texture->release();
    return texture;
}

CCTexture2D* CCTextureCache::addImage(const char* path) {
    // A null or empty path maps to the placeholder named "".
    if (!path || !*path) return placeholderTexture();
    const std::string fullpath = CCFileUtils::sharedFileUtils()->fullPathForFilename(path);
    if (CCTexture2D* t = static_cast<CCTexture2D*>(m_pTextures->objectForKey(fullpath))) return t;
    if (CCTexture2D* t = load(fullpath)) return t;
    // insert reports a path as new only once, so each missing full path is logged once.
    // Placeholders never enter the dictionary, so each call for a missing file checks the file
    // system again.
    if (m_reportedMissing.insert(fullpath).second)
        CCLog("cocos2d: Couldn't add image:%s in CCTextureCache; a placeholder stands in", path);
    return placeholderTexture(path);
}

void CCTextureCache::addImageAsync(const char* path, CCObject* target, SEL_CallFuncO selector) {
    CCTexture2D* texture = addImage(path);
    if (!target || !selector) return;
    // The scheduler is asked only when the queue was empty, so one schedule serves every queued
    // request; interval 0 runs deliverAsync on the next tick.
    if (m_async.empty())
        CCDirector::sharedDirector()->getScheduler()->scheduleSelector(
            schedule_selector(CCTextureCache::deliverAsync), this, 0, false);
    texture->retain();
    target->retain();
    m_async.push_back(AsyncRequest{texture, target, selector});
}

void CCTextureCache::deliverAsync(float) {
    std::vector<AsyncRequest> ready;
    // The queue is taken and the selector unscheduled before any callback runs. A callback that
    // calls addImageAsync then finds an empty queue and schedules again, instead of having its
    // schedule undone.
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
    // Without a key the texture is only autoreleased and not cached; with one, the dictionary
    // holds it too.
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
        // A count of 1 means only the dictionary holds the texture. Keys are gathered first and
        // removed after the walk, so the dictionary is not changed while CCDICT_FOREACH iterates
        // it.
        if (e->getObject()->retainCount() == 1) unused.push_back(e->getStrKey());
    }
    for (const std::string& key : unused) {
        CCLog("cocos2d: CCTextureCache: removing unused texture: %s", key.c_str());
        m_pTextures->removeObjectForKey(key);
    }
    for (auto it = m_placeholders.begin(); it != m_placeholders.end();) {
        // Placeholders follow the same rule, with the map holding their one reference; the id is
        // erased before the release, so isPlaceholder stops matching the texture.
        if (it->second->retainCount() > 1) {
            ++it;
            continue;
        }
        m_placeholderIds.erase(it->second->m_uID);
        it->second->release();
        it = m_placeholders.erase(it);
    }
}

void CCTextureCache::removeTexture(CCTexture2D* texture) {
    if (!texture) return;
    // Every key that maps to the texture is removed, since one texture can be stored under several
    // keys.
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
        // For example, 256 x 256 RGBA8888 is 256 * 256 * 32 / 8 = 262144 bytes, or 256 KB.
        // Placeholders are outside the dictionary and are not counted.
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
