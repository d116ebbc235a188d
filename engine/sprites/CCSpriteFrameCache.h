#ifndef VELKOR_ENGINE_CCSPRITEFRAMECACHE_H
#define VELKOR_ENGINE_CCSPRITEFRAMECACHE_H

#include <set>
#include <string>

#include "CCDictionary.h"

namespace cocos2d {

class CCSpriteFrame;
class CCTexture2D;

// Sprite frames by name, filled from sprite-sheet property lists.
//
// A sheet is a dict with "frames" (frame name -> frame dict) and "metadata"
// ("format", "textureFileName"). Frame dicts by format:
//   0: x, y, width, height, offsetX, offsetY, originalWidth, originalHeight;
//   1, 2: frame "{{x,y},{w,h}}", offset "{x,y}", sourceSize "{w,h}", and (2) rotated;
//   3: textureRect, spriteOffset, spriteSourceSize, textureRotated, aliases.
// Without a textureFileName the texture is the plist name with ".png".
// A missing plist or frame name is logged once; an unknown frame name
// answers null, as callers test for.
class CCSpriteFrameCache : public CCObject {
public:
    static CCSpriteFrameCache* sharedSpriteFrameCache();
    static void purgeSharedSpriteFrameCache();
    ~CCSpriteFrameCache();

    void addSpriteFramesWithFile(const char* pszPlist);
    void addSpriteFramesWithFile(const char* plist, const char* textureFileName);
    void addSpriteFramesWithFile(const char* pszPlist, CCTexture2D* pobTexture);
    void addSpriteFramesWithDictionary(CCDictionary* pobDictionary, CCTexture2D* pobTexture);
    void addSpriteFrame(CCSpriteFrame* pobFrame, const char* pszFrameName);

    void removeSpriteFrames();
    void removeUnusedSpriteFrames();
    void removeSpriteFrameByName(const char* pszName);
    void removeSpriteFramesFromFile(const char* plist);
    void removeSpriteFramesFromDictionary(CCDictionary* dictionary);
    void removeSpriteFramesFromTexture(CCTexture2D* texture);

    // Null for a name no loaded sheet holds.
    CCSpriteFrame* spriteFrameByName(const char* pszName);

private:
    CCSpriteFrameCache();
    CCDictionary* loadPlist(const char* pszPlist, std::string* fullPath);

    CCDictionary* m_pSpriteFrames;
    CCDictionary* m_pSpriteFramesAliases;
    std::set<std::string> m_loadedFileNames;
    std::set<std::string> m_reportedMissing;
};

} // namespace cocos2d

#endif
