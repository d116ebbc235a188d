/*
 * Keeps a process-wide table of sprite frames by name, plus an alias table that maps extra names
 * to frame names. Sheets are read from property-list dictionaries in formats 0 to 3. The first
 * definition of a frame name wins. Plist names loaded through the single-argument
 * addSpriteFramesWithFile are remembered so they are not read twice, and that memory is cleared by
 * most removals. Missing plists and frame names share one set, so each is logged only once.
 */
#include "CCSpriteFrameCache.h"

#include <cmath>

#include "CCFileUtils.h"
#include "CCSpriteFrame.h"
#include "CCTextureCache.h"

namespace cocos2d {

// Created on first use by sharedSpriteFrameCache; purgeSharedSpriteFrameCache releases it and
// resets it to null.
static CCSpriteFrameCache* s_sharedSpriteFrameCache = 0;

CCSpriteFrameCache* CCSpriteFrameCache::sharedSpriteFrameCache() {
    if (!s_sharedSpriteFrameCache) s_sharedSpriteFrameCache = new CCSpriteFrameCache();
    return s_sharedSpriteFrameCache;
}

// After a purge, the next sharedSpriteFrameCache call builds a fresh, empty cache.
void CCSpriteFrameCache::purgeSharedSpriteFrameCache() { CC_SAFE_RELEASE_NULL(s_sharedSpriteFrameCache); }

CCSpriteFrameCache::CCSpriteFrameCache()
    : m_pSpriteFrames(new CCDictionary()), m_pSpriteFramesAliases(new CCDictionary()) {}

CCSpriteFrameCache::~CCSpriteFrameCache() {
    CC_SAFE_RELEASE(m_pSpriteFrames);
    CC_SAFE_RELEASE(m_pSpriteFramesAliases);
}

// Null when the key is absent or holds something other than a dictionary.
static CCDictionary* dictAt(CCDictionary* d, const char* key) {
    return dynamic_cast<CCDictionary*>(d->objectForKey(std::string(key)));
}

static const char* textAt(CCDictionary* d, const char* key) { return d->valueForKey(key)->getCString(); }

void CCSpriteFrameCache::addSpriteFramesWithDictionary(CCDictionary* dictionary, CCTexture2D* pobTexture) {
    CCDictionary* metadata = dictAt(dictionary, "metadata");
    CCDictionary* frames = dictAt(dictionary, "frames");
    if (!frames) return;
    // A sheet without metadata is read as format 0.
    const int format = metadata ? metadata->valueForKey("format")->intValue() : 0;
    if (format < 0 || format > 3) {
        CCLog("cocos2d: WARNING: format %d of the sprite sheet is not supported", format);
        return;
    }
    CCDictElement* e = 0;
    CCDICT_FOREACH(frames, e) {
        CCDictionary* f = dynamic_cast<CCDictionary*>(e->getObject());
        const std::string name = e->getStrKey();
        // A name that is already cached keeps its first definition, so reloading a sheet never
        // replaces frames that are in use.
        if (!f || m_pSpriteFrames->objectForKey(name)) continue;
        CCRect rect;
        CCPoint offset;
        CCSize original;
        bool rotated = false;
        switch (format) {
            case 0: {
                rect = CCRect(f->valueForKey("x")->floatValue(), f->valueForKey("y")->floatValue(),
                              f->valueForKey("width")->floatValue(), f->valueForKey("height")->floatValue());
                offset = ccp(f->valueForKey("offsetX")->floatValue(), f->valueForKey("offsetY")->floatValue());
                // Sizes may be stored negative; only their magnitude counts.
                original = CCSize(std::fabs((float)f->valueForKey("originalWidth")->intValue()),
                                  std::fabs((float)f->valueForKey("originalHeight")->intValue()));
                break;
            }
            case 1:
            case 2:
                rect = CCRectFromString(textAt(f, "frame"));
                // The rotated key is read only for format 2; format 1 frames are never rotated.
                rotated = format == 2 && f->valueForKey("rotated")->boolValue();
                offset = CCPointFromString(textAt(f, "offset"));
                original = CCSizeFromString(textAt(f, "sourceSize"));
                break;
            case 3: {
                const CCSize size = CCSizeFromString(textAt(f, "spriteSize"));
                const CCRect textureRect = CCRectFromString(textAt(f, "textureRect"));
                // Format 3 takes the origin from textureRect but the size from spriteSize.
                rect = CCRect(textureRect.origin.x, textureRect.origin.y, size.width, size.height);
                rotated = f->valueForKey("textureRotated")->boolValue();
                offset = CCPointFromString(textAt(f, "spriteOffset"));
                original = CCSizeFromString(textAt(f, "spriteSourceSize"));
                CCObject* alias = 0;
                CCARRAY_FOREACH(dynamic_cast<CCArray*>(f->objectForKey(std::string("aliases"))), alias) {
                    const std::string aliasName = static_cast<CCString*>(alias)->m_sString;
                    if (m_pSpriteFramesAliases->objectForKey(aliasName))
                        CCLog("cocos2d: WARNING: an alias with name %s already exists", aliasName.c_str());
                    // A duplicate alias is logged, then overwritten, so the last sheet to name it
                    // wins.
                    m_pSpriteFramesAliases->setObject(CCString::create(name), aliasName);
                }
                break;
            }
        }
        CCSpriteFrame* frame = new CCSpriteFrame();
        // The five-argument init takes pixel values, so the sheet's numbers are used as pixels and
        // the point values are derived from them.
        frame->initWithTexture(pobTexture, rect, rotated, offset, original);
        m_pSpriteFrames->setObject(frame, name);
        // The dictionary now holds the frame's only reference from this function.
        frame->release();
    }
}

CCDictionary* CCSpriteFrameCache::loadPlist(const char* pszPlist, std::string* fullPath) {
    CCFileUtils* fu = CCFileUtils::sharedFileUtils();
    *fullPath = fu->fullPathForFilename(pszPlist);
    CCDictionary* dict = fu->isFileExist(*fullPath) ? fu->createCCDictionaryWithContentsOfFile(*fullPath) : 0;
    // Each full path is logged only once, because insert reports whether the path was new.
    if (!dict && m_reportedMissing.insert(*fullPath).second)
        CCLog("cocos2d: CCSpriteFrameCache: cannot load the sprite sheet %s", pszPlist);
    return dict;
}

void CCSpriteFrameCache::addSpriteFramesWithFile(const char* pszPlist, CCTexture2D* pobTexture) {
    std::string fullPath;
    if (CCDictionary* dict = loadPlist(pszPlist, &fullPath)) {
        addSpriteFramesWithDictionary(dict, pobTexture);
        dict->release();
    }
}

void CCSpriteFrameCache::addSpriteFramesWithFile(const char* plist, const char* textureFileName) {
    addSpriteFramesWithFile(plist, CCTextureCache::sharedTextureCache()->addImage(textureFileName));
}

void CCSpriteFrameCache::addSpriteFramesWithFile(const char* pszPlist) {
    std::string fullPath;
    const std::string key = pszPlist ? pszPlist : "";
    // The key is the plist name exactly as passed, not its full path. Only this overload records
    // names, so the other two overloads read their file again on every call.
    if (m_loadedFileNames.count(key)) return;
    CCDictionary* dict = loadPlist(pszPlist, &fullPath);
    if (!dict) return;
    std::string texturePath;
    if (CCDictionary* metadata = dictAt(dict, "metadata")) texturePath = textAt(metadata, "textureFileName");
    if (!texturePath.empty()) {
        texturePath = CCFileUtils::sharedFileUtils()->fullPathFromRelativeFile(texturePath.c_str(), fullPath.c_str());
    } else {
        // With no textureFileName, the plist's full path loses its last extension and gains
        // ".png"; for example, ui/hud.plist becomes ui/hud.png.
        texturePath = fullPath;
        const size_t dot = texturePath.rfind('.');
        if (dot != std::string::npos) texturePath.erase(dot);
        texturePath += ".png";
    }
    addSpriteFramesWithDictionary(dict, CCTextureCache::sharedTextureCache()->addImage(texturePath.c_str()));
    m_loadedFileNames.insert(key);
    dict->release();
}

void CCSpriteFrameCache::addSpriteFrame(CCSpriteFrame* pobFrame, const char* pszFrameName) {
    if (pobFrame && pszFrameName) m_pSpriteFrames->setObject(pobFrame, std::string(pszFrameName));
}

void CCSpriteFrameCache::removeSpriteFrames() {
    m_pSpriteFrames->removeAllObjects();
    m_pSpriteFramesAliases->removeAllObjects();
    m_loadedFileNames.clear();
}

void CCSpriteFrameCache::removeUnusedSpriteFrames() {
    std::vector<std::string> unused;
    CCDictElement* e = 0;
    CCDICT_FOREACH(m_pSpriteFrames, e) {
        // A retain count of 1 means only the cache holds the frame.
        if (e->getObject()->retainCount() == 1) unused.push_back(e->getStrKey());
    }
    for (const std::string& name : unused) m_pSpriteFrames->removeObjectForKey(name);
    // Once frames are gone, forgetting the loaded plist names lets those sheets be read again.
    if (!unused.empty()) m_loadedFileNames.clear();
}

void CCSpriteFrameCache::removeSpriteFrameByName(const char* pszName) {
    if (!pszName) return;
    // If the name is an alias, the frame it points to is removed along with the alias. Any other
    // aliases of that frame stay in the alias table.
    const CCString* key = m_pSpriteFramesAliases->valueForKey(pszName);
    if (key->length() > 0) {
        m_pSpriteFrames->removeObjectForKey(key->m_sString);
        m_pSpriteFramesAliases->removeObjectForKey(pszName);
    } else {
        m_pSpriteFrames->removeObjectForKey(pszName);
    }
    m_loadedFileNames.clear();
}

void CCSpriteFrameCache::removeSpriteFramesFromFile(const char* plist) {
    std::string fullPath;
    if (CCDictionary* dict = loadPlist(plist, &fullPath)) {
        removeSpriteFramesFromDictionary(dict);
        // Erases the name as passed, which matches the key that addSpriteFramesWithFile records.
        m_loadedFileNames.erase(plist);
        dict->release();
    }
}

void CCSpriteFrameCache::removeSpriteFramesFromDictionary(CCDictionary* dictionary) {
    CCDictionary* frames = dictAt(dictionary, "frames");
    CCDictElement* e = 0;
    // Only the frames are removed; aliases from the sheet stay.
    CCDICT_FOREACH(frames, e) m_pSpriteFrames->removeObjectForKey(std::string(e->getStrKey()));
}

void CCSpriteFrameCache::removeSpriteFramesFromTexture(CCTexture2D* texture) {
    std::vector<std::string> names;
    CCDictElement* e = 0;
    CCDICT_FOREACH(m_pSpriteFrames, e) {
        // Calling getTexture on a frame made from a file name loads that texture as a side effect
        // of this comparison.
        if (static_cast<CCSpriteFrame*>(e->getObject())->getTexture() == texture) names.push_back(e->getStrKey());
    }
    for (const std::string& name : names) m_pSpriteFrames->removeObjectForKey(name);
}

CCSpriteFrame* CCSpriteFrameCache::spriteFrameByName(const char* pszName) {
    const std::string name = pszName ? pszName : "";
    // A direct name is tried first, then an alias; a null name is looked up as an empty name.
    CCSpriteFrame* frame = static_cast<CCSpriteFrame*>(m_pSpriteFrames->objectForKey(name));
    if (!frame) {
        const CCString* key = m_pSpriteFramesAliases->valueForKey(name);
        if (key->length() > 0) frame = static_cast<CCSpriteFrame*>(m_pSpriteFrames->objectForKey(key->m_sString));
    }
    if (!frame && m_reportedMissing.insert(name).second)
        CCLog("cocos2d: CCSpriteFrameCache: Frame '%s' not found", name.c_str());
    return frame;
}

} // namespace cocos2d
