/*
 * Checks CGameCardBig, the large card face. The star is clamped to pick the rank frames and
 * decides how many star marks run down the right edge. Each card type rebuilds the whole face,
 * special cards get one glow animation, and pictures that are missing or outside the art folder
 * are dropped.
 */
#include "cards/GameCardBig.h"

#include "CCSprite.h"
#include "CCSpriteFrameCache.h"
#include "CardsTestSupport.h"
#include "framework/ShowResult.h"

using namespace cocos2d;
using cards_test::CardsTest;

namespace {

class GameCardBigTest : public CardsTest {
protected:
    // Registers the three rank frame families for ranks 0 to 6, the star mark, the skill frames
    // and the two pictures before the face is created.
    void SetUp() override {
        CardsTest::SetUp();
        for (int rank = 0; rank < 7; ++rank) {
            addSolidFrame(velkor::formatted("UI_button_kuang0%02d.png", rank).c_str(), 10 + rank, 10);
            addSolidFrame(velkor::formatted("UI_button_zyk0%02d.png", rank).c_str(), 10 + rank, 10);
            addSolidFrame(velkor::formatted("UI_button_gj00%d.png", rank).c_str(), 10 + rank, 10);
        }
        addSolidFrame("UI_button_new_fb0005.png", 20, 20);
        for (int i = 1; i <= 28; ++i) addSolidFrame(velkor::formatted("skill_3S_d%02d.png", i).c_str(), 8, 8);
        art.solidPng("g1001_l.png", 30, 40, {200, 0, 0, 255});
        art.solidPng("e2001.png", 30, 40, {0, 200, 0, 255});
        face = velkor::CGameCardBig::create();
        scene->addChild(face);
    }

    // The sprites of the face showing the frame.
    int shown(const char* frame) {
        CCSpriteFrame* f = CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(frame);
        int n = 0;
        for (CCSprite* s : cards_test::allNodes<CCSprite>(face->getFace()))
            if (f && s->isFrameDisplayed(f)) ++n;
        return n;
    }
    // The number of CAnimation nodes on the face, used as the glow count.
    int glows() { return static_cast<int>(cards_test::allNodes<CAnimation>(face->getFace()).size()); }

    velkor::CGameCardBig* face = nullptr;
};

// The rank is the star clamped to 1..7 minus one, so star 0 gives rank 0 and star 9 gives rank 6.
// The marks are the star clamped to 0..7: 0 marks for star 0 and 7 for star 9.
TEST_F(GameCardBigTest, StarRankedImagesUseTheStarHeldToOneToSevenAndMarksCountZeroToSeven) {
    struct Case {
        int star;
        int rank;
        int marks;
    };
    const Case cases[] = {{1, 0, 1}, {3, 2, 3}, {7, 6, 7}, {0, 0, 0}, {9, 6, 7}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.star);
        velkor::GeneralCardEx card = general(1001, c.star);
        face->setGeneralCard(&card);
        EXPECT_EQ(shown(velkor::formatted("UI_button_kuang0%02d.png", c.rank).c_str()), 1);
        EXPECT_EQ(shown(velkor::formatted("UI_button_zyk0%02d.png", c.rank).c_str()), 1);
        EXPECT_EQ(shown(velkor::formatted("UI_button_gj00%d.png", c.rank).c_str()), 1);
        EXPECT_EQ(shown("UI_button_new_fb0005.png"), c.marks);
    }
}

// Star 3 gives three marks in one column, top first, with equal spacing.
TEST_F(GameCardBigTest, StarMarksRunDownTheRightEdgeFromTheTop) {
    velkor::GeneralCardEx card = general(1001, 3);
    face->setGeneralCard(&card);
    CCSpriteFrame* mark = CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName("UI_button_new_fb0005.png");
    std::vector<CCPoint> at;
    for (CCSprite* s : cards_test::allNodes<CCSprite>(face->getFace()))
        if (s->isFrameDisplayed(mark)) at.push_back(s->getPosition());
    ASSERT_EQ(at.size(), 3u);
    EXPECT_EQ(at[0].x, at[2].x);
    EXPECT_GT(at[0].y, at[1].y);
    EXPECT_EQ(at[0].y - at[1].y, at[1].y - at[2].y);
}

// fixture.special makes tids 1001, 2001 and 3001 special. A skill card leaves the general's face
// untouched, while equipment replaces it. A formation never glows even when listed, and after
// special is emptied the same general no longer glows.
TEST_F(GameCardBigTest, EachCardReplacesTheWholeFaceAndASkillCardLeavesIt) {
    lua("fixture.special = { [1001] = 1, [2001] = 1, [3001] = 1 }");
    velkor::GeneralCardEx g = general(1001, 2);
    face->setGeneralCard(&g);
    EXPECT_EQ(glows(), 1);
    const unsigned generalParts = face->getFace()->getChildrenCount();

    velkor::SkillCardEx skill;
    face->setSkillCard(&skill);
    EXPECT_EQ(face->getFace()->getChildrenCount(), generalParts);

    velkor::EquipCardEx e = equipment(2001, 2);
    face->setEquipCard(&e);
    EXPECT_EQ(glows(), 1) << "a special equipment card glows as well";
    EXPECT_EQ(shown("UI_button_zyk001.png"), 0) << "nothing of the general is left";

    velkor::FormationCardEx f = formation(3001);
    face->setFormationCard(&f);
    EXPECT_EQ(glows(), 0) << "a formation card never glows";

    lua("fixture.special = {}");
    face->setGeneralCard(&g);
    EXPECT_EQ(glows(), 0);
}

// Neither a missing file nor a path climbing out with "../" is drawn. Together with the absolute
// country image "/abs.png", this leaves two children fewer than the face with its picture.
TEST_F(GameCardBigTest, AMissingOrForeignPictureIsLeftOut) {
    velkor::GeneralCardEx card = general(1001, 2);
    face->setGeneralCard(&card);
    const unsigned withPicture = face->getFace()->getChildrenCount();
    for (const char* picture : {"nothing_here.png", "../g1001_l.png"}) {
        SCOPED_TRACE(picture);
        std::snprintf(card.general_large_image, sizeof card.general_large_image, "%s", picture);
        std::snprintf(card.general_country_image, sizeof card.general_country_image, "%s", "/abs.png");
        face->setGeneralCard(&card);
        EXPECT_EQ(face->getFace()->getChildrenCount(), withPicture - 2);
    }
}

}  // namespace
