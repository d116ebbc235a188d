/*
 * Checks CGameMaskCardSmall: its first child is a clipping node with a stencil and alpha threshold
 * 0, holding only the 24-wide general picture. A general without art still yields a portrait.
 */
#include "cards/GameMaskCardSmall.h"

#include "CCClippingNode.h"
#include "CCSprite.h"
#include "CardsTestSupport.h"

using namespace cocos2d;
using cards_test::CardsTest;

namespace {

using GameMaskCardSmallTest = CardsTest;

TEST_F(GameMaskCardSmallTest, TheGeneralsPictureIsCutByTheMask) {
    art.solidPng("zzt.png", 16, 16, {255, 255, 255, 255});
    art.solidPng("g1002_s.png", 24, 24, {9, 9, 9, 255});
    velkor::CGameMaskCardSmall* portrait = velkor::CGameMaskCardSmall::create(1002, 2, 1);
    ASSERT_NE(portrait, nullptr);
    auto* clip = dynamic_cast<CCClippingNode*>(portrait->getChildren()->objectAtIndex(0));
    ASSERT_NE(clip, nullptr);
    EXPECT_NE(clip->getStencil(), nullptr);
    EXPECT_EQ(clip->getAlphaThreshold(), 0);
    ASSERT_EQ(clip->getChildrenCount(), 1u);
    EXPECT_EQ(static_cast<CCNode*>(clip->getChildren()->objectAtIndex(0))->getContentSize().width, 24);

    // Without its art the portrait is still made, empty.
    velkor::CGameMaskCardSmall* bare = velkor::CGameMaskCardSmall::create(1003, 1, 1);
    ASSERT_NE(bare, nullptr);
}

}  // namespace
