/*
 * Loads sprites from image files and sprite sheets, makes greyed copies of sprites, and holds a
 * few small node helpers. CSpriteManage is a retained singleton whose only state is the set of
 * file names createSprite loaded, and purgeTextures later drops each of them from the texture
 * cache. Sheets go through CSpriteFramesHelper: addFrames queues plist and texture names, load
 * adds them to the frame cache and counts a hold in one map shared by all loaders, and unloadAll
 * gives the holds back. A sheet is removed only when its count reaches zero.
 */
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

#include <algorithm>
#include <cstring>
#include <map>
#include <string_view>

using namespace cocos2d;

// The lambda runs once, on the first call; the retain keeps the autoreleased node from being freed
// at the end of that frame.
CSpriteManage* CSpriteManage::getInstance() {
    static CSpriteManage* instance = [] {
        CSpriteManage* manage = CSpriteManage::create();
        manage->retain();
        return manage;
    }();
    return instance;
}

CCSprite* CSpriteManage::createSprite(const char* file) {
    // Names come from scripts and the server: none reaches outside the resources.
    if (!velkor::isPlainResourceName(file)) return nullptr;
    CCTextureCache* cache = CCTextureCache::sharedTextureCache();
    CCTexture2D* texture = cache->addImage(file);
    // A missing file gives no sprite (callers look for another picture or
    // leave the place empty), unless the placeholder table lists it: art a
    // screen is laid out around, such as a background, shows its labelled
    // box as a missing frame does.
    if (!texture || (cache->isPlaceholder(texture) && !cache->isPlaceholderListed(file))) return nullptr;
    CCSprite* sprite = CCSprite::createWithTexture(texture);
    if (!sprite) return nullptr;
    // Only names that produced a sprite are recorded, so purgeTextures removes just textures this
    // factory loaded; the set keeps one entry per name however often it is loaded.
    getInstance()->m_textureNames.insert(file);
    return sprite;
}

void CSpriteManage::purgeTextures() {
    std::set<std::string>& names = getInstance()->m_textureNames;
    // Dropping the cache entry does not free a texture that a live sprite still retains; it only
    // stops later loads from reusing it.
    for (const std::string& name : names) CCTextureCache::sharedTextureCache()->removeTextureForKey(name.c_str());
    names.clear();
}

void CSpriteManage::greyPixels(unsigned char* rgba, std::size_t pixels) {
    for (std::size_t i = 0; i < pixels; ++i) {
        unsigned char* p = rgba + i * 4;
        // Example: (100, 200, 50) gives 20 + 80 + 15 = 115. The largest possible sum, 0.9 × 255 =
        // 229.5, truncates to 229, so the cast never wraps. Byte 3, the alpha, is left alone.
        const auto grey = static_cast<unsigned char>(0.2 * p[0] + 0.4 * p[1] + 0.3 * p[2]);
        p[0] = p[1] = p[2] = grey;
    }
}

CCSprite* CSpriteManage::createGreySprite(CCSprite* sprite) {
    if (!sprite) return nullptr;
    const CCPoint anchor = sprite->getAnchorPoint();
    // The anchor is switched to (0, 0) only for the draw and is put back on every path, including
    // a failed render-texture create.
    sprite->setAnchorPoint(CCPoint(0, 0));
    const CCSize size = sprite->getContentSize();
    // The size is truncated to whole pixels, so 63.7 × 40.2 becomes 63 × 40.
    CCRenderTexture* target = CCRenderTexture::create(static_cast<int>(size.width), static_cast<int>(size.height));
    if (!target) {
        sprite->setAnchorPoint(anchor);
        return nullptr;
    }
    target->begin();
    sprite->visit();
    target->end();
    sprite->setAnchorPoint(anchor);

    // newCCImage hands back an image this method owns and must release; true asks for the rows
    // flipped, since a render texture is stored bottom-up.
    CCImage* image = target->newCCImage(true);
    if (!image) return nullptr;
    // Width × height pixels of four bytes each, in the RGBA layout greyPixels walks.
    greyPixels(image->getData(), static_cast<std::size_t>(image->getWidth()) * image->getHeight());
    auto* texture = new CCTexture2D();
    CCSprite* grey = nullptr;
    if (texture->initWithImage(image)) grey = CCSprite::createWithTexture(texture);
    // The new sprite retained the texture, so dropping this reference leaves the sprite as its
    // owner; when init failed, this release frees the texture.
    texture->release();
    image->release();
    return grey;
}

namespace velkor {

bool isPlainResourceName(const char* name) {
    // Null, empty and absolute names fail at once; the loop then looks at each segment between
    // slashes or backslashes.
    if (!name || !*name || name[0] == '/') return false;
    const std::string_view text(name);
    std::size_t start = 0;
    // The loop runs while start <= size, so the segment after a trailing separator is checked too.
    // Example: "ui/../a.png" yields "ui" and then "..", and fails; "ui/a..png" passes, since only
    // an exact ".." segment counts.
    while (start <= text.size()) {
        const std::size_t cut = std::min(text.find_first_of("/\\", start), text.size());
        if (text.substr(start, cut - start) == "..") return false;
        start = cut + 1;
    }
    return true;
}

void CSpriteFramesHelper::addFrames(const char* plist, const char* texture) {
    // Only the pointers are stored, not copies, so both strings must stay alive while this helper
    // can still load or unload them.
    m_plistFiles.push_back(plist);
    m_textureFiles.push_back(texture);
}

namespace {

// How many loaders hold each sheet, by texture name. A sheet leaves the
// caches when its last holder lets go: a screen that enters before the one it
// replaces leaves (a transition) keeps the sheets both use.
std::map<std::string, int>& sheetHolders() {
    // A function-local static, so every loader shares one map, built on first use.
    static std::map<std::string, int> holders;
    return holders;
}

}  // namespace

bool CSpriteFramesHelper::load(int index, bool) {
    // Both queues are bounds-checked, so when their lengths differ the queue ends at the shorter
    // one.
    if (index < 0 || index >= static_cast<int>(m_plistFiles.size()) || index >= static_cast<int>(m_textureFiles.size()))
        return false;
    const char* plist = m_plistFiles[index];
    const char* texture = m_textureFiles[index];
    // Frames are read only when the texture is not cached yet, so a sheet that is already loaded
    // is not read again.
    const bool cached = CCTextureCache::sharedTextureCache()->textureForKey(texture) != nullptr;
    if (!cached) CCSpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(plist, texture);
    const bool held = std::find_if(m_loadedTextures.begin(), m_loadedTextures.end(),
                                   [&](const char* t) { return std::strcmp(t, texture) == 0; }) != m_loadedTextures.end();
    if (held) return true;
    std::map<std::string, int>& holders = sheetHolders();
    const auto it = holders.find(texture);
    // A sheet cached by something other than a loader stays that owner's.
    if (cached && it == holders.end()) return true;
    // operator[] makes a missing entry at zero, so a first hold gives 1. Only sheets counted here
    // enter the loaded lists that unloadAll walks.
    ++holders[texture];
    m_loadedPlists.push_back(plist);
    m_loadedTextures.push_back(texture);
    return true;
}

bool CSpriteFramesHelper::loadAll(bool unused) {
    // Calls load with 0, 1, 2 and so on until it reports an index past the queue; the result is
    // false in every case.
    for (int i = 0; load(i, unused); ++i) {
    }
    return false;
}

void CSpriteFramesHelper::unloadAll(bool forgetQueue) {
    std::map<std::string, int>& holders = sheetHolders();
    for (std::size_t i = 0; i < m_loadedTextures.size(); ++i) {
        const auto it = holders.find(m_loadedTextures[i]);
        // Example: screens A and B both hold a sheet, so its count is 2. A's unload drops it to 1
        // and skips it; B's unload reaches 0, erases the entry and removes the frames and the
        // texture. A recorded sheet with no entry is removed at once.
        if (it != holders.end() && --it->second > 0) continue;
        if (it != holders.end()) holders.erase(it);
        CCSpriteFrameCache::sharedSpriteFrameCache()->removeSpriteFramesFromFile(m_loadedPlists[i]);
        CCTextureCache::sharedTextureCache()->removeTextureForKey(m_loadedTextures[i]);
    }
    // The loaded lists are emptied on every call, so a second unloadAll gives nothing back twice;
    // the queue stays for a later load unless forgetQueue is set.
    m_loadedPlists.clear();
    m_loadedTextures.clear();
    if (!forgetQueue) return;
    m_plistFiles.clear();
    m_textureFiles.clear();
}

}  // namespace velkor

// ---- follower sprite ----

CSuperSprite* CSuperSprite::createWithSpriteFrameName(const char* name) {
    // An unknown frame name gives a null frame, which createWithSpriteFrame turns into a null
    // result.
    return createWithSpriteFrame(CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(name));
}

CSuperSprite* CSuperSprite::createWithSpriteFrame(CCSpriteFrame* frame) {
    if (!frame) return nullptr;
    return velkor::createNodeWith<CSuperSprite>(&CSuperSprite::initWithSpriteFrame, frame);
}

void CSuperSprite::update(float) {
    // Coordinates are copied as they are, so the two nodes only meet on screen when their parents
    // share a coordinate space.
    if (follower) follower->setPosition(getPosition());
}

void CSuperSprite::onExit() {
    // One last copy before CCSprite::onExit leaves the follower at the sprite's final position.
    update(0);
    CCSprite::onExit();
}

// ---- fading layer ----

bool CCMyLayerRGBA::init() {
    if (!CCLayerRGBA::init()) return false;
    // Full opacity, white, and no cascading: opacity or colour actions run on the layer itself do
    // not reach its children.
    _displayedOpacity = _realOpacity = 255;
    _displayedColor = _realColor = ccWHITE;
    _cascadeOpacityEnabled = _cascadeColorEnabled = false;
    return true;
}

void CCMyLayerRGBA::runActionOnChildren(CCNode* node, CCAction* action) {
    if (!node || !action) return;
    if (node->getChildrenCount() == 0) {
        // Each leaf gets its own copy because an action drives one target at a time. autorelease
        // balances copy, and runAction keeps the copy alive while it runs. The caller's action is
        // never run itself.
        node->runAction(static_cast<CCAction*>(action->copy()->autorelease()));
        return;
    }
    CCArray* children = node->getChildren();
    for (unsigned i = 0; i < children->count(); ++i)
        runActionOnChildren(static_cast<CCNode*>(children->objectAtIndex(i)), action);
}

CCSprite* createAnimationSprite(CCAnimation*& animation, const char* format, int count, float delay) {
    // Cleared first, so the caller sees null when no frame is found, including when count is 0 or
    // less.
    animation = nullptr;
    CCSpriteFrameCache* cache = CCSpriteFrameCache::sharedSpriteFrameCache();
    CCArray* frames = CCArray::create();
    char name[128];
    for (int i = 1; i <= count; ++i) {
        // format must take one int, and snprintf cuts a name longer than 127 characters. Missing
        // frames are skipped, so the animation can have fewer than count frames.
        std::snprintf(name, sizeof name, format, i);
        if (CCSpriteFrame* frame = cache->spriteFrameByName(name)) frames->addObject(frame);
    }
    // createWithSpriteFrames gives an autoreleased animation; a caller keeping it beyond this
    // frame must retain it.
    if (frames->count() > 0) animation = CCAnimation::createWithSpriteFrames(frames, delay);
    // The sprite uses the frame numbered 1, whichever frames the animation kept.
    std::snprintf(name, sizeof name, format, 1);
    return CCSprite::createWithSpriteFrameName(name);
}
