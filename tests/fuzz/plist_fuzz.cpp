// Sprite sheets (.plist, formats 0 to 3), as downloaded image packages bring
// them: read into the frame cache, and every frame they name made a sprite.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "CCDictionary.h"
#include "CCFileUtils.h"
#include "CCSprite.h"
#include "CCSpriteFrameCache.h"
#include "fuzz/FuzzSupport.h"

namespace {

// Builds a minimal sheet: a frames dictionary holding the given entries and metadata with the
// format number and a texture file name; the seeds differ only in format and frame keys.
std::string sheet(int format, const std::string& frames) {
    return "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>frames</key><dict>" + frames +
           "</dict><key>metadata</key><dict><key>format</key><integer>" + std::to_string(format) +
           "</integer><key>textureFileName</key><string>sheet.png</string></dict></dict></plist>";
}

// One seed per format 0 to 3, each using that format's key names; format 0 has a negative
// originalWidth, formats 2 and 3 mark rotation, format 3 adds an alias.
std::vector<std::string> seeds() {
    return {
        sheet(0, "<key>a.png</key><dict><key>x</key><real>4</real><key>y</key><real>2</real><key>width</key><real>10"
                 "</real><key>height</key><real>12</real><key>offsetX</key><real>1</real><key>offsetY</key><real>-1"
                 "</real><key>originalWidth</key><integer>-14</integer><key>originalHeight</key><integer>16</integer>"
                 "</dict>"),
        sheet(1, "<key>a.png</key><dict><key>frame</key><string>{{4,2},{10,12}}</string><key>offset</key><string>"
                 "{1,-1}</string><key>sourceSize</key><string>{14,16}</string></dict>"),
        sheet(2, "<key>r.png</key><dict><key>frame</key><string>{{0,0},{10,20}}</string><key>offset</key><string>"
                 "{2,0}</string><key>rotated</key><true/><key>sourceSize</key><string>{14,20}</string></dict>"),
        sheet(3, "<key>a.png</key><dict><key>spriteSize</key><string>{10,12}</string><key>textureRect</key><string>"
                 "{{4,2},{10,12}}</string><key>spriteOffset</key><string>{1,-1}</string><key>spriteSourceSize"
                 "</key><string>{14,16}</string><key>textureRotated</key><true/><key>aliases</key><array><string>"
                 "alias.png</string></array></dict>"),
    };
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::setUp(seeds());
    fuzz::openWindow();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The cache and file utilities read from a path, so each input is first written to a scratch
    // file.
    const std::string path = fuzz::scratch("sheet.plist");
    fuzz::writeFile(path, data, size);
    auto* cache = cocos2d::CCSpriteFrameCache::sharedSpriteFrameCache();
    cache->addSpriteFramesWithFile(path.c_str());
    // The same file is read again as a plain dictionary to learn the frame names; when it does not
    // parse, the result is null and the sprite step is skipped.
    if (cocos2d::CCDictionary* dict = cocos2d::CCFileUtils::sharedFileUtils()->createCCDictionaryWithContentsOfFile(path)) {
        // dynamic_cast yields null when "frames" is missing or is not a dictionary, and then no
        // sprite is made.
        auto* frames = dynamic_cast<cocos2d::CCDictionary*>(dict->objectForKey(std::string("frames")));
        cocos2d::CCDictElement* e = nullptr;
        if (frames) {
            CCDICT_FOREACH(frames, e) {
                // Only string keys name frames; each name is looked up in the cache, including
                // names the cache may have refused to add.
                if (e->getStrKey()) cocos2d::CCSprite::createWithSpriteFrameName(e->getStrKey());
            }
        }
        // The dictionary is released here once its names have been used.
        dict->release();
    }
    // Emptying the cache keeps frames from one input from answering name lookups in the next.
    cache->removeSpriteFrames();
    fuzz::drainPool();
    return 0;
}
