/*
 * Two fixtures test sprite loading. SheetLoaders writes two single-frame sheets and checks
 * CSpriteFramesHelper. Sheets are queued with addFrames, loaded with loadAll and released with
 * unloadAll, and a sheet held by several helpers is expected to stay cached until the last holder
 * releases it. SpriteFactory writes a placeholder table and one real image, then checks which
 * names createSprite turns into a real sprite, a placeholder or nothing. A separate test checks
 * which names isPlainResourceName accepts.
 */
#include <deque>

#include "../engine/EngineTestSupport.h"
#include "CCSpriteFrameCache.h"
#include "CCTextureCache.h"
#include "PlaceholderArt.h"
#include "framework/SpriteManage.h"

using namespace cocos2d;

namespace {

// Two sheets of one frame each; screens share "shared" and one owns "own".
class SheetLoaders : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        for (const char* name : {"shared", "own"}) {
            // solidPng answers the path it wrote, and the plist's textureFileName uses that path.
            const std::string png = files.solidPng(std::string(name) + ".png", 8, 8, ccc4(255, 0, 0, 255));
            // A format-1 plist with one frame, "<name>_frame.png", covering the whole 8x8 texture.
            files.write(std::string(name) + ".plist",
                        "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>frames</key><dict><key>" +
                            std::string(name) +
                            "_frame.png</key><dict><key>frame</key><string>{{0,0},{8,8}}</string>"
                            "<key>offset</key><string>{0,0}</string><key>sourceSize</key><string>{8,8}</string>"
                            "</dict></dict><key>metadata</key><dict><key>format</key><integer>1</integer>"
                            "<key>textureFileName</key><string>" +
                            png + "</string></dict></dict></plist>");
        }
    }
    void TearDown() override {
        // Empties both caches so the next test starts with no frames or textures left from this
        // one.
        CCSpriteFrameCache::sharedSpriteFrameCache()->removeSpriteFrames();
        CCTextureCache::sharedTextureCache()->removeAllTextures();
        EngineTest::TearDown();
    }
    static bool cached(const char* name) {
        return CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(
                   (std::string(name) + "_frame.png").c_str()) != nullptr;
    }
    static void queue(velkor::CSpriteFramesHelper& loader, std::initializer_list<const char*> sheets) {
        // A deque keeps earlier elements in place when it grows, so the c_str pointers handed out
        // before stay valid; the static storage outlives every loader.
        static std::deque<std::string> names;  // the loader keeps the pointers
        for (const char* sheet : sheets) {
            names.push_back(std::string(sheet) + ".plist");
            // Taken before the png name is pushed, which is fine only because deque growth does
            // not move existing strings.
            const char* plist = names.back().c_str();
            names.push_back(std::string(sheet) + ".png");
            loader.addFrames(plist, names.back().c_str());
        }
    }
    TempFolder files;
};

TEST_F(SheetLoaders, ASharedSheetStaysUntilTheLastScreenLeaves) {
    // A transition enters the new screen before the old one leaves.
    velkor::CSpriteFramesHelper leaving, entering;
    queue(leaving, {"shared", "own"});
    queue(entering, {"shared"});
    leaving.loadAll();
    entering.loadAll();
    // "own" is held only by the leaving helper, so it goes; "shared" stays because the entering
    // helper still holds it.
    leaving.unloadAll(false);
    EXPECT_TRUE(cached("shared"));
    EXPECT_FALSE(cached("own"));
    entering.unloadAll(false);
    EXPECT_FALSE(cached("shared"));
}

TEST_F(SheetLoaders, ASheetQueuedTwiceIsHeldOnce) {
    velkor::CSpriteFramesHelper twice, other;
    // The same sheet queued twice in one helper counts as one hold, so a single unload by that
    // helper releases it.
    queue(twice, {"shared", "shared"});
    queue(other, {"shared"});
    twice.loadAll();
    other.loadAll();
    other.unloadAll(false);
    EXPECT_TRUE(cached("shared"));
    twice.unloadAll(false);
    EXPECT_FALSE(cached("shared"));
}

TEST_F(SheetLoaders, AnUnloadedSheetComesBackOnTheNextLoad) {
    velkor::CSpriteFramesHelper screen, other;
    queue(screen, {"shared"});
    queue(other, {"shared"});
    screen.loadAll();
    other.loadAll();
    // Something emptied the caches while both held the sheet.
    CCSpriteFrameCache::sharedSpriteFrameCache()->removeSpriteFrames();
    CCTextureCache::sharedTextureCache()->removeAllTextures();
    // Only one holder reloads, which is enough to restore the frame after the caches were emptied.
    screen.loadAll();
    EXPECT_TRUE(cached("shared"));
    screen.unloadAll(false);
    other.unloadAll(false);
    EXPECT_FALSE(cached("shared"));
    // The queue stays: entering again loads it again.
    screen.loadAll();
    EXPECT_TRUE(cached("shared"));
    // With true, the queue is expected to be dropped as well, so the next loadAll loads nothing.
    screen.unloadAll(true);
    EXPECT_FALSE(cached("shared"));
    screen.loadAll();
    EXPECT_FALSE(cached("shared"));
}

TEST_F(SheetLoaders, ASheetCachedOutsideTheLoadersStays) {
    // Cached directly, before any helper queued it, so the helper's unload is expected to leave
    // it.
    CCSpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile("shared.plist", "shared.png");
    velkor::CSpriteFramesHelper screen;
    queue(screen, {"shared"});
    screen.loadAll();
    screen.unloadAll(false);
    EXPECT_TRUE(cached("shared"));
}

}  // namespace

namespace {

// A missing image file gives no sprite, so callers can take another
// picture, except a name the placeholder table lists (a screen's
// background), which shows its labelled box as a missing frame does.
class SpriteFactory : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Purged here so the cache is rebuilt after the table below is written.
        CCTextureCache::purgeSharedTextureCache();  // reads the table below
        // One pattern line: any .jpg name gets a 64x96 placeholder.
        files.write(PlaceholderArt::kTableFile, "*.jpg 64 96\n");
        files.solidPng("real.png", 8, 8, ccc4(255, 0, 0, 255));
    }
    void TearDown() override {
        CSpriteManage::purgeTextures();  // the names this test's sprites were remembered by
        CCTextureCache::purgeSharedTextureCache();
        EngineTest::TearDown();
    }
    TempFolder files;
};

// Empty and null names are rejected, as are absolute paths and any ".." path segment with either
// separator. "..mp3" is accepted because the dots there are part of a file name, not a segment.
TEST(ResourceNames, OnlyPlainRelativeNamesMayNameAResource) {
    const std::pair<const char*, bool> cases[] = {
        {"dead_01.mp3", true}, {"sound/hit.mp3", true},   {"", false},          {nullptr, false},
        {"/etc/passwd", false}, {"../secret.mp3", false}, {"a/../../b", false}, {"a\\..\\b", false},
        {"..mp3", true},
    };
    for (const auto& [name, plain] : cases) {
        SCOPED_TRACE(name ? name : "(null)");
        EXPECT_EQ(velkor::isPlainResourceName(name), plain);
    }
}

TEST_F(SpriteFactory, AMissingFileGivesNothingUnlessThePlaceholderTableListsIt) {
    struct Case {
        const char* file;
        bool sprite;
        bool placeholder;
        CCSize size;
    };
    // The placeholder pattern matches with or without a directory, as shown by both .jpg names
    // giving 64x96. A missing .png is not listed, so it gives no sprite.
    const Case cases[] = {
        {"real.png", true, false, CCSize(8, 8)},
        {"home_back.jpg", true, true, CCSize(64, 96)},
        {"bg/battle_back.jpg", true, true, CCSize(64, 96)},
        {"portrait.png", false, false, CCSize()},
        {"", false, false, CCSize()},
        // A name climbing out of the resources is not looked for, even where it is listed.
        {"../home_back.jpg", false, false, CCSize()},
    };
    CCTextureCache* cache = CCTextureCache::sharedTextureCache();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        CCSprite* sprite = CSpriteManage::createSprite(c.file);
        // ASSERT ends the test at the first case whose presence differs, so the texture checks
        // below never run on a null sprite.
        ASSERT_EQ(sprite != nullptr, c.sprite);
        if (!sprite) continue;
        EXPECT_EQ(cache->isPlaceholder(sprite->getTexture()), c.placeholder);
        EXPECT_TRUE(sprite->getContentSize().equals(c.size));
    }
}

}  // namespace
