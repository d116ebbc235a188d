#include "framework/GameStarHelp.h"

#include <cstdio>
#include <vector>

#include "FrameworkTestSupport.h"

using namespace cocos2d;

namespace {

std::vector<float> xs(const std::vector<CCNode*>& stars) {
    std::vector<float> out;
    for (CCNode* s : stars) out.push_back(s->getPositionX());
    return out;
}

std::vector<bool> shown(const std::vector<CCNode*>& stars) {
    std::vector<bool> out;
    for (CCNode* s : stars) out.push_back(s->isVisible());
    return out;
}

}  // namespace

// Back stars are 40 wide, lit stars 36; the 15 flash frames are white squares.
class GameStarHelpTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        addSolidFrame("star_back.png", 40, 40, {60, 60, 60, 255});
        addSolidFrame("star_lit.png", 36, 36, {255, 215, 0, 255});
        for (int f = 1; f <= 15; ++f) {
            char name[32];
            std::snprintf(name, sizeof name, "X_0%02d.png", f);
            addSolidFrame(name, 8, 8, {255, 255, 255, 255});
        }
    }
    // A node in a running scene, so that actions run as frames pass.
    static CCNode* parentInScene() {
        CCScene* scene = runScene();
        CCNode* parent = CCNode::create();
        scene->addChild(parent);
        return parent;
    }
};

TEST_F(GameStarHelpTest, LevelsChangeTheLitStarsAndLeaveTheBackStars) {
    CGameStarHelp row;
    row.init("star_back.png", "star_lit.png", 3, 10, 1);
    EXPECT_EQ(row.getBackStars().size(), 3u);
    EXPECT_EQ(row.getStars().size(), 3u);
    EXPECT_FLOAT_EQ(row.getStarWidth(), 40);

    // Before a parent is set the lists change and nothing enters a scene.
    row.setLevel(2);
    EXPECT_EQ(row.getBackStars().size(), 3u);
    EXPECT_EQ(row.getStars().size(), 2u);
    row.setStarCount(1, 5);
    EXPECT_EQ(row.getBackStars().size(), 5u);
    EXPECT_EQ(row.getStars().size(), 1u);
    for (CCNode* s : row.getBackStars()) EXPECT_EQ(s->getParent(), nullptr);
    frames(2);  // the autorelease pool drains; the lists stay valid
    EXPECT_FLOAT_EQ(row.getBackStars()[4]->getContentSize().width, 40);

    CCNode* parent = parentInScene();
    row.setParent(parent);
    EXPECT_EQ(parent->getChildrenCount(), 6u);
    row.setParent(parent);  // a second call adds nothing twice
    EXPECT_EQ(parent->getChildrenCount(), 6u);

    struct Step {
        int level;
        unsigned lit;
    };
    const Step steps[] = {{4, 4}, {7, 7}, {9, 0}, {3, 3}, {-2, 0}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.level);
        row.setLevel(s.level);
        EXPECT_EQ(row.getStars().size(), s.lit);
        EXPECT_EQ(parent->getChildrenCount(), 5u + s.lit);
        for (CCNode* star : row.getStars()) EXPECT_EQ(star->getParent(), parent);
    }
    row.setStarCount(0, 2);
    EXPECT_EQ(parent->getChildrenCount(), 2u);
    frames(1);
}

TEST_F(GameStarHelpTest, SlotsStepByStarWidthAndIntervalAndAlignOrdersTheLitStars) {
    CGameStarHelp row;
    row.init("star_back.png", "star_lit.png", 3, 10, 1);
    row.setAlign(2);
    row.setPosition(285, 100);
    EXPECT_EQ(xs(row.getBackStars()), (std::vector<float>{285, 335, 385}));
    EXPECT_EQ(xs(row.getStars()), (std::vector<float>{285, 335, 385}));
    for (CCNode* s : row.getStars()) EXPECT_FLOAT_EQ(s->getPositionY(), 100);

    // Align 1 fills the slots from the end of the list; a y interval steps
    // each slot down.
    row.setAlign(1);
    row.setInterval(0, 20);
    row.setPosition(100, 100);
    EXPECT_EQ(xs(row.getBackStars()), (std::vector<float>{100, 140, 180}));
    EXPECT_EQ(xs(row.getStars()), (std::vector<float>{180, 140, 100}));
    EXPECT_FLOAT_EQ(row.getBackStars()[2]->getPositionY(), 60);
    EXPECT_FLOAT_EQ(row.getStars()[0]->getPositionY(), 60);

    // The scale is part of the star width.
    CGameStarHelp half;
    half.init("star_back.png", "star_lit.png", 2, 0, 0.5f);
    EXPECT_FLOAT_EQ(half.getStarWidth(), 20);
    EXPECT_FLOAT_EQ(half.getStars()[1]->getScale(), 0.5f);
}

TEST_F(GameStarHelpTest, StarsDropInOneAfterAnotherWithAFlashEach) {
    // Steps of 25 ms fall in the middle of the 50 ms key frames.
    CCDirector::sharedDirector()->setFixedDeltaTime(0.025f);
    CCNode* parent = parentInScene();

    CGameStarHelp row;
    row.init("star_back.png", "star_lit.png", 5, 4, 0.5f);
    row.setAlign(2);
    row.setPosition(100, 300);
    row.playStarEffect(parent);
    row.setLevel(3);
    row.playStarAnimation(3);
    // Five back stars, three lit stars and three flashes.
    EXPECT_EQ(parent->getChildrenCount(), 11u);
    EXPECT_EQ(shown(row.getStars()), (std::vector<bool>{false, false, false}));

    // Drop-ins start at 0.2, 0.35 and 0.5 s and land from 1.87 times the
    // star's size through 1.45 to 1.03.
    struct Check {
        int step;  // of 25 ms since the start
        std::vector<bool> visible;
        float scale0, scale1;  // 0: not yet shown
    };
    const Check checks[] = {{7, {false, false, false}, 0, 0},    {9, {true, false, false}, 1.87f, 0},
                            {11, {true, false, false}, 1.45f, 0}, {13, {true, false, false}, 1.03f, 0},
                            {15, {true, true, false}, 1.03f, 1.87f}, {19, {true, true, false}, 1.03f, 1.03f},
                            {21, {true, true, true}, 1.03f, 1.03f}};
    int elapsed = 0;
    for (const Check& c : checks) {
        frames(c.step - elapsed);
        elapsed = c.step;
        SCOPED_TRACE(elapsed);
        EXPECT_EQ(shown(row.getStars()), c.visible);
        EXPECT_FLOAT_EQ(row.getStars()[0]->getScale(), c.scale0 ? c.scale0 : 0.5f);
        EXPECT_FLOAT_EQ(row.getStars()[1]->getScale(), c.scale1 ? c.scale1 : 0.5f);
    }
    EXPECT_FLOAT_EQ(row.getStars()[2]->getScale(), 1.87f);
    EXPECT_EQ(parent->getChildrenCount(), 11u) << "the three flashes are still playing";

    // The flash of star 2 plays 15 frames of 50 ms from 0.5 s and then
    // leaves; the drop-ins end at scale 1.03 whatever the row's scale, and
    // in their slots.
    frames(60 - elapsed);  // 1.5 s
    for (CCNode* s : row.getStars()) {
        EXPECT_FLOAT_EQ(s->getScaleX(), 1.03f);
        EXPECT_TRUE(s->isVisible());
    }
    EXPECT_EQ(parent->getChildrenCount(), 8u);
    EXPECT_EQ(xs(row.getStars()), (std::vector<float>{100, 124, 148}));
}

TEST_F(GameStarHelpTest, FlashesStopAtTheThreeThatWereMade) {
    CCNode* parent = parentInScene();
    CGameStarHelp row;
    row.init("star_back.png", "star_lit.png", 6, 0, 1);
    row.playStarEffect(parent);
    row.playStarAnimation(6);
    EXPECT_EQ(parent->getChildrenCount(), 6u + 6u + 3u);
    row.playStarAnimation(3);  // the flashes were handed over already
    EXPECT_EQ(parent->getChildrenCount(), 15u);
    frames(30);
    EXPECT_EQ(parent->getChildrenCount(), 12u);
}

TEST_F(GameStarHelpTest, VisibilityCoversBackAndLitStarsAndTheSpritesOutliveTheHelper) {
    CCNode* parent = parentInScene();
    {
        CGameStarHelp row;
        row.init("star_back.png", "star_lit.png", 2, 0, 1);
        row.setParent(parent);
        row.setVisible(false);
        CCObject* child = nullptr;
        CCARRAY_FOREACH(parent->getChildren(), child) EXPECT_FALSE(static_cast<CCNode*>(child)->isVisible());
        row.setVisible(true);
        CCARRAY_FOREACH(parent->getChildren(), child) EXPECT_TRUE(static_cast<CCNode*>(child)->isVisible());
    }
    EXPECT_EQ(parent->getChildrenCount(), 4u);
    frames(1);
}
