#include "WidgetTestSupport.h"

#include <functional>
#include <vector>

using namespace cocos2d;

namespace {

// A solid square texture of the given colour.
CCTexture2D* solidTexture(const ccColor4B& c, int side = 8) {
    std::vector<unsigned char> px((size_t)side * side * 4);
    for (size_t i = 0; i < px.size(); i += 4) {
        px[i] = c.r;
        px[i + 1] = c.g;
        px[i + 2] = c.b;
        px[i + 3] = c.a;
    }
    CCTexture2D* t = new CCTexture2D();
    t->initWithData(px.data(), kCCTexture2DPixelFormat_RGBA8888, side, side, CCSize(side, side));
    t->autorelease();
    return t;
}

// A 20 x 20 sprite of one colour, centred on its position.
CCSprite* square(const ccColor4B& c, CCPoint at) {
    CCSprite* s = CCSprite::createWithTexture(solidTexture(c));
    s->setScale(20.0f / 8);
    s->setPosition(at);
    return s;
}

class Renderer : public WidgetTest {
protected:
    unsigned int drawCallsOfOneFrame() {
        CCRenderer::sharedRenderer()->resetDrawCalls();
        render();
        return CCRenderer::sharedRenderer()->getDrawCalls();
    }
};

} // namespace

TEST_F(Renderer, QuadsOfOneStateShareADrawCallAndAStateChangeKeepsTheOrder) {
    // Three sprites of one texture: one call.
    CCTexture2D* white = solidTexture(ccc4(255, 255, 255, 255));
    white->retain();
    for (int i = 0; i < 3; ++i) {
        CCSprite* s = CCSprite::createWithTexture(white);
        s->setPosition(ccp(20 + 30 * i, 20));
        scene()->addChild(s);
    }
    EXPECT_EQ(drawCallsOfOneFrame(), 1u);
    scene()->removeAllChildren();

    // Red, then green added on top, then blue over half of both. Red and
    // blue share texture and blend function; were they drawn together, the
    // green would land on the blue.
    auto tinted = [&](const ccColor3B& c, float x) {
        CCSprite* s = CCSprite::createWithTexture(white);
        s->setScale(20.0f / 8);
        s->setPosition(ccp(x, 50));
        s->setColor(c);
        scene()->addChild(s);
        return s;
    };
    tinted(ccRED, 100);
    tinted(ccGREEN, 100)->setBlendFunc(ccBlendFunc{GL_ONE, GL_ONE});
    tinted(ccBLUE, 110);
    EXPECT_EQ(drawCallsOfOneFrame(), 3u);
    expectPixel(95, 50, ccYELLOW);
    expectPixel(105, 50, ccBLUE);
    white->release();
}

// A node keeps its model-view and a sprite its moved quad from frame to
// frame; whatever changes, above or in the sprite, must still show.
TEST_F(Renderer, KeptTransformsFollowEveryChangeAboveAndInTheSprite) {
    struct Case {
        const char* name;
        std::function<void(CCNode* top, CCNode* middle, CCSprite* sprite)> change;
        CCPoint shownAt;
        ccColor3B colour;
        CCPoint goneFrom;  // (0, 0): nothing to check
    };
    const Case cases[] = {
        {"nothing changes", [](CCNode*, CCNode*, CCSprite*) {}, ccp(60, 50), ccRED, ccp(0, 0)},
        {"the top node moves", [](CCNode* top, CCNode*, CCSprite*) { top->setPosition(ccp(100, 0)); },
         ccp(160, 50), ccRED, ccp(60, 50)},
        {"the middle node turns", [](CCNode*, CCNode* middle, CCSprite*) { middle->setRotation(180); },
         ccp(40, 50), ccRED, ccp(60, 50)},
        {"the top node scales", [](CCNode* top, CCNode*, CCSprite*) { top->setScale(2); }, ccp(120, 99), ccRED,
         ccp(60, 50)},
        {"the sprite is tinted", [](CCNode*, CCNode*, CCSprite* s) { s->setColor(ccGREEN); }, ccp(60, 50),
         ccGREEN, ccp(0, 0)},
        {"the sprite shows a narrower part of its texture",
         [](CCNode*, CCNode*, CCSprite* s) { s->setTextureRect(CCRect(0, 0, 4, 8)); }, ccp(56, 50), ccRED,
         ccp(68, 50)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        scene()->removeAllChildren();
        // The sprite sits 10 points right of the middle node, which sits at (50, 50).
        CCNode* top = CCNode::create();
        CCNode* middle = CCNode::create();
        middle->setPosition(ccp(50, 50));
        CCSprite* sprite = square(ccc4(255, 255, 255, 255), ccp(10, 0));
        sprite->setColor(ccRED);
        top->addChild(middle);
        middle->addChild(sprite);
        scene()->addChild(top);
        render();
        expectPixel(60, 50, ccRED);
        c.change(top, middle, sprite);
        render();
        expectPixel(c.shownAt.x, c.shownAt.y, c.colour);
        if (c.goneFrom.x != 0) expectPixel(c.goneFrom.x, c.goneFrom.y, ccBLACK);
    }
}

// A sprite without children sends its quad without keeping a model-view of
// its own; one with children keeps one. A sprite that moves while it has
// none and then gains one again must not be placed by the model-view it
// kept from before.
TEST_F(Renderer, ASpriteThatLosesAndRegainsChildrenIsPlacedWhereItIsNow) {
    CCSprite* sprite = square(ccc4(255, 0, 0, 255), ccp(40, 40));
    CCNode* child = CCNode::create();
    child->retain();
    sprite->addChild(child);
    scene()->addChild(sprite);
    render();
    expectPixel(40, 40, ccRED);
    sprite->removeChild(child);
    sprite->setPosition(ccp(100, 40));
    render();
    expectPixel(100, 40, ccRED);
    expectPixel(40, 40, ccBLACK);
    sprite->addChild(child);
    render();
    expectPixel(100, 40, ccRED);
    expectPixel(40, 40, ccBLACK);
    child->release();
}

// One sprite, unchanged, visited under two different model-views in one
// frame: each place must get its own corners.
TEST_F(Renderer, ASpriteAlsoDrawnIntoARenderTextureIsPlacedRightInBoth) {
    CCSprite* sprite = square(ccc4(255, 0, 0, 255), ccp(20, 20));
    scene()->addChild(sprite);
    render();
    expectPixel(20, 20, ccRED);

    CCRenderTexture* rt = CCRenderTexture::create(40, 40);
    ASSERT_NE(rt, nullptr);
    rt->beginWithClear(0, 0, 0, 1);
    sprite->visit();
    rt->end();
    CCImage* image = rt->newCCImage(false);
    ASSERT_NE(image, nullptr);
    const unsigned char* centre = image->getData() + (20 * 40 + 20) * 4;
    EXPECT_COLOR_NEAR(ccc4(centre[0], centre[1], centre[2], centre[3]), 255, 0, 0, 2);
    image->release();

    render();
    expectPixel(20, 20, ccRED);
    expectPixel(40, 40, ccBLACK);
}

// Two sprites overlap under a parent that cascades colour and opacity; they
// share texture and blend function, so one draw call holds both quads. After
// a first frame has kept their moved quads, a change of the parent's colour
// or opacity must reach the kept colours, and a new z-order the order of the
// quads in the call.
TEST_F(Renderer, KeptQuadsFollowACascadedColourAndOpacityAndANewZOrder) {
    struct Case {
        const char* name;
        std::function<void(CCNodeRGBA* parent, CCSprite* under, CCSprite* over)> change;
        ccColor3B overlap, overOnly;
    };
    const ccColor3B halfRed = ccc3(128, 0, 0);
    const Case cases[] = {
        {"nothing changes", [](CCNodeRGBA*, CCSprite*, CCSprite*) {}, ccRED, ccRED},
        {"the parent darkens", [](CCNodeRGBA* p, CCSprite*, CCSprite*) { p->setColor(ccc3(128, 128, 128)); },
         halfRed, halfRed},
        {"the parent fades out", [](CCNodeRGBA* p, CCSprite*, CCSprite*) { p->setOpacity(0); }, ccBLACK, ccBLACK},
        {"the lower sprite comes to the front", [](CCNodeRGBA*, CCSprite* under, CCSprite*) { under->setZOrder(1); },
         ccBLUE, ccRED},
        {"the upper sprite goes behind",
         [](CCNodeRGBA* p, CCSprite*, CCSprite* over) { p->reorderChild(over, -1); }, ccBLUE, ccRED},
    };
    CCTexture2D* white = solidTexture(ccc4(255, 255, 255, 255));
    white->retain();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        scene()->removeAllChildren();
        CCNodeRGBA* parent = CCNodeRGBA::create();
        parent->setCascadeColorEnabled(true);
        parent->setCascadeOpacityEnabled(true);
        // 20 x 20 squares: blue over x 50..70, red over x 60..80, added after it.
        auto square = [&](const ccColor3B& colour, float x) {
            CCSprite* s = CCSprite::createWithTexture(white);
            s->setScale(20.0f / 8);
            s->setPosition(ccp(x, 50));
            s->setColor(colour);
            parent->addChild(s);
            return s;
        };
        CCSprite* under = square(ccBLUE, 60);
        CCSprite* over = square(ccRED, 70);
        scene()->addChild(parent);
        EXPECT_EQ(drawCallsOfOneFrame(), 1u);
        expectPixel(65, 50, ccRED);
        c.change(parent, under, over);
        render();
        expectPixel(65, 50, c.overlap);
        expectPixel(75, 50, c.overOnly);
    }
    white->release();
}
