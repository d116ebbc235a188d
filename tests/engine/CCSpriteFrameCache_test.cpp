/*
 * Checks sprite-sheet loading through the shared CCSpriteFrameCache and what sprites do with the
 * loaded frames. The SpriteSheets fixture writes a 64x32 PNG (left half red, right half blue) into
 * a temporary folder. Its plist helper wraps frame XML into a sheet file with a format number and
 * an optional texture name. Each test writes plist files, loads them through the singleton caches,
 * and checks frame geometry, drawn pixels, batch-node rules, frame animation timing, and the
 * logging and placeholder behaviour for unknown names.
 */
#include "CCScale9Sprite.h"
#include "EngineTestSupport.h"

using namespace cocos2d;

class SpriteSheets : public EngineTest {
protected:
    TempFolder files;
    // Returns the process-wide frame cache, so frames loaded by one test stay there until they are
    // removed.
    CCSpriteFrameCache* cache() { return CCSpriteFrameCache::sharedSpriteFrameCache(); }
    void SetUp() override {
        EngineTest::SetUp();
        // 64x32: left half red, right half blue.
        files.png("sheet.png", 64, 32, [](int x, int) { return x < 32 ? ccc4(255, 0, 0, 255) : ccc4(0, 0, 255, 255); });
    }
    // Puts the frames XML under the frames key and adds a metadata dict holding the format.
    // textureFileName is added only when texture is non-empty; otherwise the cache derives the
    // texture name, as the second test shows.
    static std::string plist(int format, const std::string& frames, const std::string& texture = "") {
        std::string meta = "<key>format</key><integer>" + std::to_string(format) + "</integer>";
        if (!texture.empty()) meta += "<key>textureFileName</key><string>" + texture + "</string>";
        return "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>frames</key><dict>" + frames +
               "</dict><key>metadata</key><dict>" + meta + "</dict></dict></plist>";
    }
};

TEST_F(SpriteSheets, EveryFormatGivesTheSameFrame) {
    struct Case { int format; const char* frame; };
    // Every case describes the same frame in its format's own keys: rect (4, 2, 10, 12), offset
    // (1, -1) and source size 14x16. Formats 2 and 3 also mark it rotated, and format 3 adds an
    // alias.
    const Case cases[] = {
        {0, "<key>x</key><real>4</real><key>y</key><real>2</real><key>width</key><real>10</real>"
            "<key>height</key><real>12</real><key>offsetX</key><real>1</real><key>offsetY</key><real>-1</real>"
            "<key>originalWidth</key><integer>-14</integer><key>originalHeight</key><integer>16</integer>"},
        {1, "<key>frame</key><string>{{4,2},{10,12}}</string><key>offset</key><string>{1,-1}</string>"
            "<key>sourceSize</key><string>{14,16}</string>"},
        {2, "<key>frame</key><string>{{4,2},{10,12}}</string><key>offset</key><string>{1,-1}</string>"
            "<key>rotated</key><true/><key>sourceSize</key><string>{14,16}</string>"},
        {3, "<key>spriteSize</key><string>{10,12}</string><key>textureRect</key><string>{{4,2},{10,12}}</string>"
            "<key>spriteOffset</key><string>{1,-1}</string><key>spriteSourceSize</key><string>{14,16}</string>"
            "<key>textureRotated</key><true/><key>aliases</key><array><string>alias.png</string></array>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format);
        // Clearing first ensures the a.png checked below comes from this case's plist and not from
        // an earlier case.
        cache()->removeSpriteFrames();
        const std::string name = "f" + std::to_string(c.format) + ".plist";
        files.write(name, plist(c.format, std::string("<key>a.png</key><dict>") + c.frame + "</dict>", "sheet.png"));
        cache()->addSpriteFramesWithFile(name.c_str());
        ASSERT_NE(cache()->spriteFrameByName("a.png"), nullptr);
        CCSpriteFrame* f = cache()->spriteFrameByName("a.png");
        EXPECT_TRUE(f->getRect().equals(CCRect(4, 2, 10, 12)));
        EXPECT_TRUE(f->getOffset().equals(ccp(1, -1)));
        EXPECT_TRUE(f->getOriginalSize().equals(CCSize(14, 16)));
        EXPECT_EQ(f->isRotated(), c.format >= 2);
        // The texture named in the metadata is loaded into the texture cache under that name, and
        // the frame points at that same texture object.
        EXPECT_EQ(f->getTexture(), CCTextureCache::sharedTextureCache()->textureForKey("sheet.png"));
        // The alias resolves to the very same frame object, not to a copy.
        if (c.format == 3) EXPECT_EQ(cache()->spriteFrameByName("alias.png"), f);
    }
}

TEST_F(SpriteSheets, TextureDefaultsToThePlistNameAndRemovalIsByPlist) {
    // No texture name is given, so sheet.plist draws from sheet.png. left.png is the red half of
    // that sheet and right.png the blue half.
    files.write("sheet.plist", plist(1, "<key>left.png</key><dict><key>frame</key><string>{{0,0},{32,32}}</string>"
                                        "<key>offset</key><string>{0,0}</string><key>sourceSize</key><string>{32,32}</string></dict>"
                                        "<key>right.png</key><dict><key>frame</key><string>{{32,0},{32,32}}</string>"
                                        "<key>offset</key><string>{0,0}</string><key>sourceSize</key><string>{32,32}</string></dict>"));
    cache()->addSpriteFramesWithFile("sheet.plist");
    ASSERT_NE(cache()->spriteFrameByName("right.png"), nullptr);
    CCScene* scene = runScene();
    CCSprite* s = CCSprite::createWithSpriteFrameName("right.png");
    s->setPosition(ccp(50, 50));
    scene->addChild(s);
    frames();
    // The sprite is centred on (50, 50), so that pixel shows the blue right frame. Swapping to the
    // left frame turns it red.
    EXPECT_COLOR_NEAR(pixel(50, 50), 0, 0, 255, 2);
    s->setDisplayFrame(cache()->spriteFrameByName("left.png"));
    frames();
    EXPECT_COLOR_NEAR(pixel(50, 50), 255, 0, 0, 2);

    // Removing by plist drops every frame that the plist added.
    cache()->removeSpriteFramesFromFile("sheet.plist");
    EXPECT_EQ(cache()->spriteFrameByName("left.png"), nullptr);
    EXPECT_EQ(cache()->spriteFrameByName("right.png"), nullptr);
    // Loading it again after removal works.
    cache()->addSpriteFramesWithFile("sheet.plist");
    EXPECT_NE(cache()->spriteFrameByName("left.png"), nullptr);
}

TEST_F(SpriteSheets, RotatedTrimmedFrameDrawsUprightAtItsOffset) {
    // A 10x20 frame stored turned as 20x10 at (0,0) of a 32x16 sheet, the
    // way sheet packers store rotated frames: the frame's left edge runs along
    // the top of the stored rectangle, so the stored right half (green) is
    // the frame's top. Trimmed from 14x20 with its content 2 points right of centre.
    files.png("rot.png", 32, 16, [](int x, int y) {
        // Outside the stored 20x10 rectangle the sheet is transparent. Inside, the stored left
        // half is red and the right half green.
        if (y >= 10 || x >= 20) return ccc4(0, 0, 0, 0);
        return x < 10 ? ccc4(255, 0, 0, 255) : ccc4(0, 255, 0, 255);
    });
    files.write("rot.plist", plist(2, "<key>r.png</key><dict><key>frame</key><string>{{0,0},{10,20}}</string>"
                                      "<key>offset</key><string>{2,0}</string><key>rotated</key><true/>"
                                      "<key>sourceSize</key><string>{14,20}</string></dict>", "rot.png"));
    cache()->addSpriteFramesWithFile("rot.plist");
    CCScene* scene = runScene();
    CCSprite* s = CCSprite::createWithSpriteFrameName("r.png");
    // The content size is the untrimmed source size 14x20, not the 10x20 frame.
    EXPECT_TRUE(s->getContentSize().equals(CCSize(14, 20)));
    s->setAnchorPoint(CCPointZero);
    s->setPosition(ccp(100, 50));
    scene->addChild(s);
    frames();
    // Content spans x 104..114 (centred, moved right by 2), y 50..70.
    EXPECT_COLOR_NEAR(pixel(109, 65), 0, 255, 0, 2);
    // With anchor zero at (100, 50), the 14-wide box spans x 100..114. Centring the 10-wide
    // content gives 102..112, and the offset of 2 moves it to 104..114. The green top covers y
    // 60..70 and the red bottom y 50..60. (102, 55) lies left of the content and shows the black
    // background.
    EXPECT_COLOR_NEAR(pixel(109, 55), 255, 0, 0, 2);
    EXPECT_COLOR_NEAR(pixel(102, 55), 0, 0, 0, 2);
}

TEST_F(SpriteSheets, BatchNodeRefusesAChildWithAnotherTexture) {
    files.solidPng("other.png", 8, 8, ccc4(0, 255, 0, 255));
    CCSpriteBatchNode* batch = CCSpriteBatchNode::create("sheet.png");
    batch->addChild(CCSprite::create("sheet.png"));
    testing::internal::CaptureStderr();
    // A sprite with another texture and a plain CCNode are both refused, each with a stderr
    // message. Only the first sprite stays.
    batch->addChild(CCSprite::create("other.png"));
    batch->addChild(CCNode::create());
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(batch->getChildrenCount(), 1u);
    EXPECT_NE(log.find("another texture"), std::string::npos) << log;
    EXPECT_NE(log.find("only supports CCSprites"), std::string::npos) << log;
    // The accepted sprite records the batch node it was added to.
    EXPECT_EQ(static_cast<CCSprite*>(batch->getChildren()->objectAtIndex(0))->getBatchNode(), batch);
}

TEST_F(SpriteSheets, AnimateShowsEachFrameForItsDelayAndRestoresTheOriginal) {
    CCScene* scene = runScene();
    CCTexture2D* t = CCTextureCache::sharedTextureCache()->addImage("sheet.png");
    CCSpriteFrame* red = CCSpriteFrame::createWithTexture(t, CCRect(0, 0, 32, 32));
    CCSpriteFrame* blue = CCSpriteFrame::createWithTexture(t, CCRect(32, 0, 32, 32));
    // red and blue are the two 32x32 halves of the sheet. first is an 8x8 corner, so its width of
    // 8 tells it apart.
    CCSpriteFrame* first = CCSpriteFrame::createWithTexture(t, CCRect(0, 0, 8, 8));
    CCSprite* s = CCSprite::createWithSpriteFrame(first);
    scene->addChild(s);
    // At 0.2 s per frame, two frames give a total duration of 0.4 s.
    CCAnimation* anim = CCAnimation::createWithSpriteFrames(CCArray::create(red, blue, nullptr), 0.2f);
    anim->setRestoreOriginalFrame(true);
    CCAnimationCache::sharedAnimationCache()->addAnimation(anim, "flash");
    EXPECT_FLOAT_EQ(anim->getDuration(), 0.4f);
    s->runAction(CCAnimate::create(anim));
    std::vector<std::string> shown;
    for (int i = 0; i < 5; ++i) {
        frames();
        const CCRect r = s->getTextureRect();
        // Each frame is classified by texture rect: width 8 is the original frame, x 0 is red,
        // anything else is blue. The expected list holds each animation frame for two test frames,
        // then shows the original again because restore is on.
        shown.push_back(r.size.width == 8 ? "first" : r.origin.x == 0 ? "red" : "blue");
    }
    const std::vector<std::string> expected = {"red", "red", "blue", "blue", "first"};
    EXPECT_EQ(shown, expected);
    // Index 1 of the cached flash animation is counted from 0, which makes it blue.
    s->setDisplayFrameWithAnimationName("flash", 1);
    EXPECT_TRUE(s->isFrameDisplayed(blue));
}

TEST_F(SpriteSheets, AnUnknownFrameNameIsNoneAndWhatWouldFailOnItShowsThePlaceholder) {
    static int run = 0;  // a name of its own on every run: each is reported once per process
    const std::string name = "nowhere" + std::to_string(++run) + ".png";
    testing::internal::CaptureStderr();
    EXPECT_EQ(cache()->spriteFrameByName(name.c_str()), nullptr);
    EXPECT_EQ(cache()->spriteFrameByName(name.c_str()), nullptr);
    // Two lookups of the same unknown name and one lookup with a null name all return null.
    EXPECT_EQ(cache()->spriteFrameByName(nullptr), nullptr);
    CCSprite* sprite = CCSprite::createWithSpriteFrameName(name.c_str());
    extension::CCScale9Sprite* nine = extension::CCScale9Sprite::createWithSpriteFrameName(name.c_str());
    const std::string log = testing::internal::GetCapturedStderr();
    const std::string line = "'" + name + "' not found";
    size_t lines = 0;
    // Counts occurrences of the name-not-found line. Exactly one is expected, although there were
    // two lookups and two creators using the name.
    for (size_t at = log.find(line); at != std::string::npos; at = log.find(line, at + 1)) ++lines;
    EXPECT_EQ(lines, 1u) << log;
    // The texture cache hands out the placeholder texture for this name, and the sprite built from
    // the unknown frame holds that same texture.
    CCTexture2D* placeholder = CCTextureCache::sharedTextureCache()->placeholderTexture(name);
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getTexture(), placeholder);
    ASSERT_NE(nine, nullptr);
    // The nine-slice sprite is still created, and it is sized 32x32 like the placeholder.
    EXPECT_TRUE(nine->getContentSize().equals(CCSize(32, 32)));
}
