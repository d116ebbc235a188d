#ifndef VELKOR_FRAMEWORK_SPRITEMANAGE_H
#define VELKOR_FRAMEWORK_SPRITEMANAGE_H

// The sprite factory for images loaded from files: it remembers every texture
// it loaded so that leaving a scene (or a memory warning) can purge them from
// the texture cache, and it makes greyed copies of icons. The sprite-sheet
// loader adds queued sheets to the frame cache; loaders count their holds on
// each sheet, and a sheet leaves the caches when the last holder unloads it,
// so a sheet shared with another loader stays, whichever of the two screens
// leaves first. A sheet that something other than a loader cached stays too.

#include <set>
#include <string>
#include <vector>

#include "CCLayer.h"
#include "CCNode.h"
#include "CCSprite.h"
#include "framework/GameAdapt.h"

namespace cocos2d {
class CCAction;
class CCAnimation;
class CCImage;
class CCSpriteFrame;
}

class CSpriteManage : public cocos2d::CCNode {
public:
    CREATE_FUNC(CSpriteManage);
    static CSpriteManage* getInstance();

    // A sprite of an image file; null for a name that is not a plain
    // resource name and when the file cannot be loaded, but for a name the
    // placeholder table (Resources/placeholders.txt) lists, which gives its
    // labelled box.
    static cocos2d::CCSprite* createSprite(const char* file);
    static void purgeTextures();
    static cocos2d::CCSprite* createGreySprite(cocos2d::CCSprite* sprite);
    // The grey of the copy: 0.2 R + 0.4 G + 0.3 B, alpha kept (the weights
    // add to 0.9, so the copy is a little darker than neutral grey).
    static void greyPixels(unsigned char* rgba, std::size_t pixels);

    const std::set<std::string>& getTextureNames() const { return m_textureNames; }

private:
    std::set<std::string> m_textureNames;
};

namespace velkor {

// A name from a script or the server that may name a resource: relative,
// without "..", not empty; it resolves inside the resource search paths.
bool isPlainResourceName(const char* name);

class CSpriteFramesHelper : public CUncopyable {
public:
    void addFrames(const char* plist, const char* texture);
    // False past the end of the queue. A sheet this loader already holds
    // (queued twice) is held once; a sheet missing from the caches is added
    // again, also when other loaders hold it.
    bool load(int index, bool unused = false);
    bool loadAll(bool unused = false);
    virtual void unloadAll(bool forgetQueue);
    int getCount() const { return static_cast<int>(m_plistFiles.size()); }

private:
    std::vector<const char*> m_plistFiles;
    std::vector<const char*> m_textureFiles;
    std::vector<const char*> m_loadedPlists;
    std::vector<const char*> m_loadedTextures;
};

}  // namespace velkor

// An animation of the cached frames named by `format` (printf style) with
// the numbers 1 to `count`, `delay` seconds each, and a sprite showing the
// first of them. `animation` stays null when none of the frames is cached.
cocos2d::CCSprite* createAnimationSprite(cocos2d::CCAnimation*& animation, const char* format, int count, float delay);

// A sprite that drags a follower node to its own position every frame it is
// updated, and once more as it leaves the scene.
class CSuperSprite : public cocos2d::CCSprite {
public:
    static CSuperSprite* createWithSpriteFrameName(const char* name);
    static CSuperSprite* createWithSpriteFrame(cocos2d::CCSpriteFrame* frame);
    ~CSuperSprite() override = default;
    void update(float dt) override;
    void onExit() override;

    // Not retained: the follower belongs to the node tree.
    void setFollower(cocos2d::CCNode* node) { follower = node; }
    cocos2d::CCNode* getFollower() const { return follower; }

private:
    cocos2d::CCNode* follower = nullptr;
};

// A layer with opaque white colour and no cascading, and a way to fade a
// composite subtree: the action runs on every leaf instead of on the parents.
class CCMyLayerRGBA : public cocos2d::CCLayerRGBA {
public:
    CREATE_FUNC(CCMyLayerRGBA);
    ~CCMyLayerRGBA() override = default;
    bool init() override;
    // Each leaf runs its own copy of the action; nodes with children run none.
    static void runActionOnChildren(cocos2d::CCNode* node, cocos2d::CCAction* action);
};

#endif
