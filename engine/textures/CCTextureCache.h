#ifndef VELKOR_ENGINE_CCTEXTURECACHE_H
#define VELKOR_ENGINE_CCTEXTURECACHE_H

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "CCDictionary.h"
#include "CCTexture2D.h"

namespace cocos2d {

class CCImage;
class PlaceholderArt;

// Textures by full path. A file that cannot be loaded is logged once and
// answered with a visible placeholder (a labelled box, see PlaceholderArt),
// so a screen without its art still runs and shows what is missing.
class CCTextureCache : public CCObject {
public:
    static CCTextureCache* sharedTextureCache();
    static void purgeSharedTextureCache();
    ~CCTextureCache();

    // Loads (or finds) the texture of an image file; .pvr, .pvr.ccz and
    // .pvr.gz files are texture packs.
    CCTexture2D* addImage(const char* fileimage);
    // Loads the texture now and calls target->selector(texture) on the next frame.
    void addImageAsync(const char* path, CCObject* target, SEL_CallFuncO selector);
    CCTexture2D* addUIImage(CCImage* image, const char* key);
    CCTexture2D* addPVRImage(const char* filename) { return addImage(filename); }
    CCTexture2D* textureForKey(const char* key);
    void removeAllTextures();
    // Drops the textures nothing else holds.
    void removeUnusedTextures();
    void removeTexture(CCTexture2D* texture);
    void removeTextureForKey(const char* textureKeyName);
    void dumpCachedTextureInfo();

    // The placeholder of a missing name (one texture per name, kept while
    // the cache lives), and whether a texture is one.
    CCTexture2D* placeholderTexture(const std::string& name = "");
    bool isPlaceholder(CCTexture2D* texture) const { return texture && m_placeholderIds.count(texture->m_uID) > 0; }
    // Whether the placeholder table has a line for the name (PlaceholderArt::lists).
    bool isPlaceholderListed(const std::string& name);

private:
    CCTextureCache();
    PlaceholderArt& placeholderArt();
    void deliverAsync(float dt);
    CCTexture2D* load(const std::string& fullpath);

    struct AsyncRequest {
        CCTexture2D* texture;
        CCObject* target;
        SEL_CallFuncO selector;
    };
    CCDictionary* m_pTextures;
    std::unique_ptr<PlaceholderArt> m_placeholderArt;
    std::map<std::string, CCTexture2D*> m_placeholders;
    // The stand-ins by object id, not address: which way a lookup goes then
    // does not depend on where the textures happen to be allocated.
    std::set<unsigned int> m_placeholderIds;
    std::set<std::string> m_reportedMissing;
    std::vector<AsyncRequest> m_async;
};

} // namespace cocos2d

#endif
