/*
 * Covers the framework's small utilities. These are the screen adapter's scale and offsets for
 * several screen shapes, font file names and size indexes, grey pixel conversion, and sprite
 * texture bookkeeping and purging. It also covers a mask's clipping, a sprite that drags a
 * follower node along, and an action spread over a subtree's leaves. The adapter is a shared
 * instance, so its test puts it back to 640 by 960 when it is done.
 */
#include "FrameworkTestSupport.h"

#include <cmath>

#include "framework/GameMask.h"
#include "framework/LabelMgr.h"
#include "framework/SpriteManage.h"
#include "CCActionInterval.h"

using namespace cocos2d;
using velkor::CGameAdapt;

namespace {

TEST(GameAdaptTest, ScreensFitTheDesignSpaceByTheirShape) {
    struct Case {
        float w, h;
        float scale, extra, offsetX, designHeight;
        ResolutionPolicy fit;
    };
    // The 750 by 1334 row works out as follows: the scale is 750 / 640 = 1.171875, the design
    // height is 1334 / 1.171875 = 1138.35, and the extra height is 1138.35 - 960 = 178.35. Only
    // the 640 by 1120 row fits by width.
    const Case kCases[] = {
        {640, 960, 1, 0, 0, 960, kResolutionFixedHeight},
        {320, 480, 0.5f, 0, 0, 960, kResolutionFixedHeight},
        {640, 1136, 1, 176, 0, 1136, kResolutionFixedHeight},
        {768, 1024, 1024.0f / 960, 0, 40, 960, kResolutionFixedHeight},
        {640, 1120, 1, 160, 0, 1120, kResolutionFixedWidth},
        {750, 1334, 1.171875f, 178.35f, 0, 1138.35f, kResolutionFixedHeight},
    };
    CGameAdapt* adapt = CGameAdapt::getInstance();
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.w << " x " << c.h);
        adapt->init(CCSize(c.w, c.h));
        EXPECT_NEAR(adapt->getScale(), c.scale, 1e-4);
        EXPECT_NEAR(adapt->getExtraHeight(), c.extra, 0.01);
        EXPECT_NEAR(adapt->getOffsetX(), c.offsetX, 0.01);
        EXPECT_NEAR(adapt->getOffsetY(), 0, 0.01);
        EXPECT_NEAR(adapt->getDesignSize().height, c.designHeight, 0.01);
        EXPECT_EQ(CGameAdapt::fitModeFor(CCSize(c.w, c.h)), c.fit);
    }
    // Other tests read the shared adapter, so it is returned to the base size.
    adapt->init(CCSize(640, 960));
}

TEST(LabelMgrTest, FontIdsNameTheirFilesAndSizesFindTheirIndex) {
    char file[32];
    // Going by these ids, the hundreds give the size in the name and a non-zero remainder adds a
    // suffix: 3801 names word_38_1.fnt and 2900 names word_29.fnt.
    const std::pair<int, const char*> kFiles[] = {{2900, "word_29.fnt"}, {3801, "word_38_1.fnt"}, {901, "word_9_1.fnt"}};
    for (const auto& [id, name] : kFiles) {
        CLAbelMgr::getInstance()->fontFileName(file, id);
        EXPECT_STREQ(file, name);
    }
    struct Size {
        int wanted;
        const char* font;
        int index;
    };
    // The same wanted size gives different indexes for different fonts (22 gives 21 for LiSu but
    // 20 for STHeitiSC-Medium). Sizes of 100 and above stop at index 98, and 0 stays at 0.
    const Size kSizes[] = {
        {22, "LiSu", 21}, {22, "STHeitiSC-Medium", 20}, {5, "STHeitiSC-Medium", 3}, {100, "LiSu", 98},
        {120, "Arial", 98}, {0, "STLiti", 0},          {1, "FZCCHJW--GB1-0", 0},
    };
    for (const Size& s : kSizes) {
        SCOPED_TRACE(testing::Message() << s.wanted << " " << s.font);
        EXPECT_EQ(adjustFontSize(s.wanted, s.font), s.index);
    }
    EXPECT_EQ(fontKind("Arial"), 0);
}

TEST(SpriteManageTest, GreyCopiesWeighTheChannelsAndKeepAlpha) {
    // Three RGBA pixels, and the count passed is pixels, not bytes. White comes out as 229 rather
    // than 255, and each alpha byte is left as it was.
    unsigned char pixels[] = {255, 255, 255, 255, 100, 100, 100, 128, 10, 200, 30, 7};
    CSpriteManage::greyPixels(pixels, 3);
    const unsigned char expected[] = {229, 229, 229, 255, 90, 90, 90, 128, 91, 91, 91, 7};
    for (int i = 0; i < 12; ++i) EXPECT_EQ(pixels[i], expected[i]) << "byte " << i;
}

class SpriteFilesTest : public FrameworkTest {};

TEST_F(SpriteFilesTest, SpritesFromFilesAreRememberedOnceAndPurgedOnLeaving) {
    TempFolder folder;
    const std::string file = folder.solidPng("icon.png", 8, 8, ccc4(200, 10, 10, 255));
    CCSprite* a = CSpriteManage::createSprite(file.c_str());
    CCSprite* b = CSpriteManage::createSprite(file.c_str());
    ASSERT_TRUE(a && b);
    // Two sprites from the same file leave a single remembered texture name.
    EXPECT_EQ(CSpriteManage::getInstance()->getTextureNames().size(), 1u);
    EXPECT_EQ(CSpriteManage::createSprite("missing.png"), nullptr);
    CSpriteManage::purgeTextures();
    EXPECT_TRUE(CSpriteManage::getInstance()->getTextureNames().empty());
    EXPECT_EQ(CCTextureCache::sharedTextureCache()->textureForKey(file.c_str()), nullptr);

    // A grey copy can still be made from a sprite whose texture name was purged, and it keeps the
    // sprite's 8-pixel width.
    CCSprite* grey = CSpriteManage::createGreySprite(a);
    ASSERT_NE(grey, nullptr);
    EXPECT_EQ(grey->getContentSize().width, 8);
}

}  // namespace

namespace {

class GameMaskTest : public FrameworkTest {};

TEST_F(GameMaskTest, AMaskClipsItsChildrenToItsRectangleAndAZeroHeightDoesNot) {
    struct Case {
        int height;
        bool clipped;
    };
    // A mask of height 0 lets its 400 by 400 child draw past the mask's area.
    for (const Case& c : {Case{100, true}, Case{0, false}}) {
        SCOPED_TRACE(c.height);
        CCScene* scene = CCScene::create();
        CGameMask* mask = CGameMask::create(100, c.height);
        mask->setPosition(CCPoint(50, 50));
        mask->addChild(CCLayerColor::create(ccc4(255, 0, 0, 255), 400, 400));
        scene->addChild(mask);
        CCRenderTexture* target = CCRenderTexture::create(640, 960);
        target->beginWithClear(0, 0, 0, 1);
        scene->visit();
        target->end();
        CCImage* image = target->newCCImage(true);
        // The image's rows run top down, so window y maps to row 959 - y. Each pixel is four bytes
        // with red first. The mask at (50, 50) covers 50 to 150, so (100, 100) is inside it and
        // (300, 300) lies outside it but still under the red layer.
        auto red = [&](int x, int y) { return image->getData()[(static_cast<size_t>(959 - y) * 640 + x) * 4]; };
        EXPECT_EQ(red(100, 100), 255) << "inside the rectangle";
        EXPECT_EQ(red(300, 300) == 0, c.clipped) << "outside it";
        image->release();
    }
}

}  // namespace

namespace {

class SpriteUtilitiesTest : public FrameworkTest {};

TEST_F(SpriteUtilitiesTest, AFollowerTracksItsSpriteOnUpdateAndWhenTheSpriteLeaves) {
    CCScene* scene = runScene();
    EXPECT_EQ(CSuperSprite::createWithSpriteFrameName("no-such-frame.png"), nullptr);
    CSuperSprite* sprite = CSuperSprite::createWithSpriteFrameName("UI_button_sy019.png");
    ASSERT_NE(sprite, nullptr);
    CCNode* follower = CCNode::create();
    scene->addChild(sprite);
    scene->addChild(follower);
    sprite->setFollower(follower);
    sprite->setPosition(ccp(40, 70));
    EXPECT_EQ(follower->getPosition().x, 0) << "only an update moves the follower";
    sprite->update(0.1f);
    EXPECT_EQ(follower->getPosition().x, 40);
    EXPECT_EQ(follower->getPosition().y, 70);
    sprite->setPosition(ccp(90, 10));
    // Leaving the parent moves the follower to the sprite's latest position, (90, 10), with no
    // update in between.
    sprite->removeFromParentAndCleanup(true);
    EXPECT_EQ(follower->getPosition().x, 90);
    EXPECT_EQ(follower->getPosition().y, 10);
}

TEST_F(SpriteUtilitiesTest, AnActionGivenToASubtreeRunsOnEveryLeafOnly) {
    CCScene* scene = runScene();
    CCMyLayerRGBA* layer = CCMyLayerRGBA::create();
    ASSERT_NE(layer, nullptr);
    // The layer starts fully opaque, with its opacity not cascading to children.
    EXPECT_EQ(layer->getOpacity(), 255);
    EXPECT_FALSE(layer->isCascadeOpacityEnabled());
    CCNode* group = CCNode::create();
    std::vector<CCNode*> leaves;
    for (int i = 0; i < 5; ++i) leaves.push_back(CCNode::create());
    layer->addChild(leaves[0]);
    layer->addChild(leaves[1]);
    layer->addChild(group);
    for (int i = 2; i < 5; ++i) group->addChild(leaves[i]);
    scene->addChild(layer);

    CCAction* fade = CCFadeOut::create(1);
    // Only the leaves get the fade: the two direct children and the three under group, while the
    // layer and group themselves run nothing.
    CCMyLayerRGBA::runActionOnChildren(layer, fade);
    EXPECT_EQ(layer->numberOfRunningActions(), 0u);
    EXPECT_EQ(group->numberOfRunningActions(), 0u);
    for (CCNode* leaf : leaves) EXPECT_EQ(leaf->numberOfRunningActions(), 1u);
    EXPECT_EQ(fade->getTarget(), nullptr) << "the leaves run copies, not the action given";
}

}  // namespace
