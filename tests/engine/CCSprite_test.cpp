/*
 * Checks sprite rendering pixel by pixel. Before each test, SpritePixels starts a scene and writes
 * a 20x10 red PNG. Each test adds nodes, steps frames, and reads window pixels against a colour
 * tolerance. The cases cover position, anchor and rotation, scissor clipping through ScissorNode,
 * capture into a render texture, logged placeholders for missing art, flipping, and an orbit
 * camera action.
 */
#include "EngineTestSupport.h"

using namespace cocos2d;

// Pixel checks on the 200x100 offscreen window (origin bottom left, one
// pixel per point). The background is black.
class SpritePixels : public EngineTest {
protected:
    TempFolder files;
    CCScene* scene = 0;
    void SetUp() override {
        EngineTest::SetUp();
        scene = runScene();
        files.solidPng("red.png", 20, 10, ccc4(255, 0, 0, 255));
    }
};

TEST_F(SpritePixels, SpriteColourAtItsPosition) {
    CCSprite* s = CCSprite::create("red.png");
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->getContentSize().equals(CCSize(20, 10)));
    s->setPosition(ccp(50, 50));
    scene->addChild(s);
    frames();
    // Centred on (50, 50), the 20x10 sprite covers x 40..60 and y 45..55. (41, 46) is just inside
    // a corner, (61, 50) is right of it, and (50, 56) is above it.
    EXPECT_COLOR_NEAR(pixel(50, 50), 255, 0, 0, 2);
    EXPECT_COLOR_NEAR(pixel(41, 46), 255, 0, 0, 2);
    EXPECT_COLOR_NEAR(pixel(61, 50), 0, 0, 0, 2);
    EXPECT_COLOR_NEAR(pixel(50, 56), 0, 0, 0, 2);

    // Colour multiplies, opacity blends with what is behind.
    s->setColor(ccc3(255, 128, 0));
    s->setOpacity(128);
    frames();
    // Red 255 × 255 stays 255 and green 128 × 0 becomes 0. Half opacity over black then leaves red
    // at about 128.
    EXPECT_COLOR_NEAR(pixel(50, 50), 128, 0, 0, 3);
}

TEST_F(SpritePixels, AnchorPointPlacesTheSpriteAroundItsPosition) {
    struct Case { CCPoint anchor; CCPoint inside, outside; };
    // At (100, 20), anchor (0, 0) covers 100..120 by 20..30, anchor (1, 1) covers 80..100 by
    // 10..20, and anchor (0.5, 0) covers 90..110 by 20..30.
    const Case cases[] = {
        {ccp(0, 0), ccp(101, 21), ccp(99, 21)},
        {ccp(1, 1), ccp(99, 19), ccp(101, 19)},
        {ccp(0.5f, 0), ccp(95, 21), ccp(95, 19)},
    };
    for (const Case& c : cases) {
        // The trace value anchor.x × 10 + anchor.y is 0, 11 and 5 for the three cases.
        SCOPED_TRACE(c.anchor.x * 10 + c.anchor.y);
        // Clearing leaves only this case's sprite on screen.
        scene->removeAllChildren();
        CCSprite* s = CCSprite::create("red.png");
        s->setAnchorPoint(c.anchor);
        s->setPosition(ccp(100, 20));
        scene->addChild(s);
        frames();
        EXPECT_COLOR_NEAR(pixel((int)c.inside.x, (int)c.inside.y), 255, 0, 0, 2);
        EXPECT_COLOR_NEAR(pixel((int)c.outside.x, (int)c.outside.y), 0, 0, 0, 2);
    }
}

TEST_F(SpritePixels, RotatedChildTurnsClockwiseAroundItsAnchor) {
    CCNode* parent = CCNode::create();
    parent->setPosition(ccp(100, 50));
    scene->addChild(parent);
    CCSprite* bar = CCSprite::create("red.png");  // 20 wide, 10 high
    bar->setAnchorPoint(ccp(0, 0.5f));
    // The bar is anchored at its left middle on the parent's (100, 50). A clockwise 90-degree turn
    // makes it point down, covering x 95..105 and y 30..50.
    bar->setRotation(90);
    parent->addChild(bar);
    frames();
    // Pointing down now: from (95..105, 30..50).
    EXPECT_COLOR_NEAR(pixel(100, 35), 255, 0, 0, 2);
    EXPECT_COLOR_NEAR(pixel(110, 50), 0, 0, 0, 2);
    EXPECT_COLOR_NEAR(pixel(100, 55), 0, 0, 0, 2);
}

// Clips its children to its own rectangle with the scissor test, as scroll
// views and list boxes do.
struct ScissorNode : CCNode {
    // Flushing before enabling the scissor keeps earlier batched draws unclipped. Flushing again
    // after visiting the children sends their draws while the scissor is still on. Disabling it
    // afterwards leaves later siblings unclipped. The rectangle starts at the world position of
    // the node's origin and uses its content size.
    void visit() override {
        CCRenderer::sharedRenderer()->flush();
        glEnable(GL_SCISSOR_TEST);
        const CCPoint origin = convertToWorldSpace(CCPointZero);
        CCEGLView::sharedOpenGLView()->setScissorInPoints(origin.x, origin.y, m_obContentSize.width,
                                                          m_obContentSize.height);
        CCNode::visit();
        CCRenderer::sharedRenderer()->flush();
        glDisable(GL_SCISSOR_TEST);
    }
};

TEST_F(SpritePixels, ScissorClipsAChildToItsParent) {
    ScissorNode* clip = new ScissorNode();
    clip->autorelease();
    clip->setContentSize(CCSize(30, 30));
    clip->setPosition(ccp(20, 20));
    scene->addChild(clip);
    CCSprite* big = CCSprite::create();
    big->setTextureRect(CCRect(0, 0, 100, 100));
    big->setColor(ccc3(0, 255, 0));
    // This untextured green 100x100 sprite is centred at local (15, 15), which is world (35, 35).
    // It would span -15..85, far beyond the clip box at 20..50.
    big->setPosition(ccp(15, 15));
    clip->addChild(big);
    CCSprite* after = CCSprite::create("red.png");
    after->setPosition(ccp(150, 80));
    scene->addChild(after);
    frames();
    EXPECT_COLOR_NEAR(pixel(25, 25), 0, 255, 0, 2);
    EXPECT_COLOR_NEAR(pixel(48, 48), 0, 255, 0, 2);
    // (52, 25) is right of the clip box and (25, 15) is below it, so both stay black.
    EXPECT_COLOR_NEAR(pixel(52, 25), 0, 0, 0, 2);
    EXPECT_COLOR_NEAR(pixel(25, 15), 0, 0, 0, 2);
    // Drawing after the clipped subtree is not clipped.
    EXPECT_COLOR_NEAR(pixel(150, 80), 255, 0, 0, 2);
}

TEST_F(SpritePixels, RenderTextureCapturesAndShowsWhatWasVisited) {
    CCRenderTexture* rt = CCRenderTexture::create(40, 20);
    ASSERT_NE(rt, nullptr);
    CCSprite* s = CCSprite::create("red.png");
    s->setAnchorPoint(CCPointZero);
    s->setPosition(ccp(5, 5));
    // Retaining keeps the parentless sprite alive while it is visited directly into the render
    // texture.
    s->retain();
    // Clearing to opaque blue (0, 0, 1, 1) makes every texel the sprite does not cover read as
    // blue.
    rt->beginWithClear(0, 0, 1, 1);
    s->visit();
    rt->end();
    s->release();

    CCImage* image = rt->newCCImage(true);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->getWidth(), 40);
    EXPECT_EQ(image->getHeight(), 20);
    // Rows from the top: y = 2 is 17 points up from the bottom, above the sprite.
    auto at = [&](int x, int y) { const unsigned char* p = image->getData() + (y * 40 + x) * 4; return ccc4(p[0], p[1], p[2], p[3]); };
    EXPECT_COLOR_NEAR(at(10, 10), 255, 0, 0, 2);
    EXPECT_COLOR_NEAR(at(10, 2), 0, 0, 255, 2);
    EXPECT_COLOR_NEAR(at(30, 10), 0, 0, 255, 2);
    // newCCImage gives the caller an image to release.
    image->release();

    // Shown upright on the screen, centred on its position.
    rt->setPosition(ccp(100, 50));
    scene->addChild(rt);
    frames();
    EXPECT_COLOR_NEAR(pixel(90, 45), 255, 0, 0, 2);
    EXPECT_COLOR_NEAR(pixel(90, 58), 0, 0, 255, 2);

    ASSERT_TRUE(rt->saveToFile("snap.png", kCCImageFormatPNG));
    CCImage saved;
    // saveToFile writes under the writable path, which is where the file is read back from.
    ASSERT_TRUE(saved.initWithImageFile((CCFileUtils::sharedFileUtils()->getWritablePath() + "snap.png").c_str()));
    EXPECT_EQ(saved.getWidth(), 40);
}

TEST_F(SpritePixels, MissingArtGivesALoggedPlaceholderOncePerName) {
    // Names of their own on every run: each is reported once per process.
    static int run = 0;
    const std::string tag = std::to_string(++run);
    const std::string image = "no/such/image" + tag + ".png", frame = "no_such_frame" + tag + ".png",
                      sheet = "no_such_sheet" + tag + ".plist";
    testing::internal::CaptureStderr();
    CCSprite* a = CCSprite::create(image.c_str());
    CCSprite* b = CCSprite::create(image.c_str());
    CCSprite* c = CCSprite::createWithSpriteFrameName(frame.c_str());
    CCSprite* d = CCSprite::createWithSpriteFrameName(frame.c_str());
    CCSpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(sheet.c_str());
    // Each missing name is requested twice: the image, the frame and the sheet.
    CCSpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(sheet.c_str());
    const std::string log = testing::internal::GetCapturedStderr();
    ASSERT_TRUE(a && b && c && d);
    auto count = [&](const std::string& needle) {
        size_t n = 0;
        for (size_t at = log.find(needle); at != std::string::npos; at = log.find(needle, at + 1)) ++n;
        return n;
    };
    // Each name appears exactly once in the log, even though it was requested twice.
    EXPECT_EQ(count(image + " "), 1u) << log;
    EXPECT_EQ(count(frame + "'"), 1u) << log;
    EXPECT_EQ(count(sheet), 1u) << log;
    // A missing image and a missing frame both give the same 32x32 size.
    EXPECT_TRUE(a->getContentSize().equals(CCSize(32, 32)));
    EXPECT_TRUE(c->getContentSize().equals(CCSize(32, 32)));
    a->setPosition(ccp(30, 30));
    c->setPosition(ccp(130, 30));
    scene->addChild(a);
    scene->addChild(c);
    frames();
    // The stand-in box's light outline is on both (filtering blends it a
    // little with the dark fill).
    EXPECT_COLOR_NEAR(pixel(15, 30), 150, 160, 190, 24);
    // The 32x32 boxes centred at x 30 and x 130 start at 14 and 114, so x 15 and x 115 fall on
    // their left outlines.
    EXPECT_COLOR_NEAR(pixel(115, 30), 150, 160, 190, 24);
}

TEST_F(SpritePixels, FlipMirrorsTheTexture) {
    files.png("halves.png", 20, 10, [](int x, int) { return x < 10 ? ccc4(255, 0, 0, 255) : ccc4(0, 0, 255, 255); });
    CCSprite* s = CCSprite::create("halves.png");
    s->setPosition(ccp(100, 50));
    scene->addChild(s);
    frames();
    EXPECT_COLOR_NEAR(pixel(95, 50), 255, 0, 0, 2);
    s->setFlipX(true);
    frames();
    // After flipping, the left half shows blue and the right half red.
    EXPECT_COLOR_NEAR(pixel(95, 50), 0, 0, 255, 2);
    EXPECT_COLOR_NEAR(pixel(105, 50), 255, 0, 0, 2);
}

TEST_F(SpritePixels, OrbitCameraTurnsASpriteAboutItsVerticalAxis) {
    files.solidPng("card.png", 40, 20, ccc4(255, 255, 255, 255));
    CCSprite* card = CCSprite::create("card.png");
    card->setPosition(ccp(100, 50));
    scene->addChild(card);
    // A quarter turn in 0.4 s, seen at the start, half way and at the end.
    card->runAction(CCOrbitCamera::create(0.4f, 1, 0, 0, 90, 0, 0));
    frames();
    // At the start the 40-wide card spans 80..120, so x 118 is white.
    EXPECT_COLOR_NEAR(pixel(118, 50), 255, 255, 255, 2);
    frames(2);
    // At 45 degrees the 40-point card looks about 28 points wide.
    EXPECT_COLOR_NEAR(pixel(110, 50), 255, 255, 255, 2);
    EXPECT_COLOR_NEAR(pixel(118, 50), 0, 0, 0, 2);
    frames(2);
    // Edge on: nothing left to see beside the centre line.
    EXPECT_COLOR_NEAR(pixel(104, 50), 0, 0, 0, 2);
    EXPECT_COLOR_NEAR(pixel(96, 50), 0, 0, 0, 2);
}
