/*
 * Checks CGameCardSmall, the small icon of a card or goods item. The icon's name depends on the
 * goods kind and count, its picture is scaled by kind, and its tap area is tagged by the tap mode.
 * An icon without a template id takes no taps.
 */
#include "cards/GameCardSmall.h"

#include "CCLabelTTF.h"
#include "CCSprite.h"
#include "CardsTestSupport.h"
#include "framework/IconData.h"
#include "framework/TouchHelper.h"

using namespace cocos2d;
using cards_test::CardsTest;
using velkor::CGameCardSmall;

namespace {

class GameCardSmallTest : public CardsTest {
protected:
    void SetUp() override {
        CardsTest::SetUp();
        for (const char* file : {"g1001_s.png", "soul101001.png"}) art.solidPng(file, 20, 20, {10, 20, 30, 255});
        art.solidPng("UI_button_bbjn0003.png", 30, 30, {90, 90, 90, 255});
    }
};

// Hears the taps and the tag question of the icons.
class Owner : public CCObject {
public:
    // A sender tagged kTagFromTarget carries the node to answer as its user object. Owner records
    // that node's tag and raises it by answered. Any other sender's tag is recorded as a tap.
    void onTap(CCNode* sender) {
        if (sender->getTag() == velkor::SmallCardTap::kTagFromTarget) {
            auto* answer = static_cast<CCNode*>(sender->getUserObject());
            asked.push_back(answer->getTag());
            answer->setTag(answer->getTag() + answered);
            return;
        }
        tapped.push_back(sender->getTag());
    }
    std::vector<int> asked;
    std::vector<int> tapped;
    int answered = 0;
};

std::string nameOf(CGameCardSmall* icon) { return icon->getNameLabel() ? icon->getNameLabel()->getString() : "(none)"; }

// A count of 1 shows the name alone, while larger counts append "X" and the count. A soul with an
// owner takes the owner's name, as with G1001X4, and otherwise its own. Kinds -10, 0 and 12 give
// no name label.
TEST_F(GameCardSmallTest, GoodsShowTheNameOfTheirKindWithTheCount) {
    struct Case {
        const char* what;
        int tid, star, kind, num, owner;
        std::string name;
    };
    const Case cases[] = {
        {"one gold", 0, 1, 8, 1, 0, "元宝"},
        {"two gold", 0, 1, 8, 2, 0, "元宝X2"},
        {"silver", 0, 1, 7, 500, 0, "银两X500"},
        {"three generals", 1001, 3, 1, 3, 0, "G1001X3"},
        {"an item", 5001, 3, 6, 1, 0, "Potion"},
        {"a soul of its own", 101001, 3, 5, 4, 0, "soul101001"},
        {"a soul of a general", 101001, 3, 5, 4, 1001, "G1001X4"},
        {"a soul of an equipment", 102001, 3, 5, 1, 2001, "E2001"},
        {"the nameless general icon", 1001, 3, -10, 1, 0, "(none)"},
        {"kind 0 is a nameless general", 1001, 3, 0, 1, 0, "(none)"},
        {"an unknown kind", 1001, 3, 12, 1, 0, "(none)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CGameCardSmall* icon = CGameCardSmall::createWithGoods(c.tid, c.star, c.kind, c.num, c.owner);
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(nameOf(icon), c.name);
    }
}

// Kinds -10 and 1 draw the picture at 0.83, while kinds 0 and 2 draw it at full size. The picture
// is found as the only 20-wide sprite.
TEST_F(GameCardSmallTest, CardPicturesOfGeneralsAndFormationsAreDrawnSmaller) {
    const std::pair<int, float> cases[] = {{-10, 0.83f}, {1, 0.83f}, {0, 1.0f}, {2, 1.0f}};
    for (const auto& [kind, scale] : cases) {
        SCOPED_TRACE(kind);
        CGameCardSmall* icon = CGameCardSmall::create("x", "g1001_s.png", nullptr, 1001, 3, kind, 1);
        CCSprite* picture =
            cards_test::findNode<CCSprite>(icon, [](CCSprite* s) { return s->getContentSize().width == 20; });
        ASSERT_NE(picture, nullptr);
        EXPECT_FLOAT_EQ(picture->getScale(), scale);
    }
}

// kTagByTid tags the area with 1001, and kTagByGoods uses GoodsTag::encode(1, 3, 1001).
// kTagFromTarget asks owner, which answers 1001 + 5 = 1006. The same owner serves all cases, so
// asked must end with a single entry.
TEST_F(GameCardSmallTest, TheTapAreaTagFollowsTheTagMode) {
    Owner owner;
    struct Case {
        int mode;
        int answered;
        int tag;
    };
    const Case cases[] = {
        {velkor::SmallCardTap::kTagByTid, 0, 1001},
        {velkor::SmallCardTap::kTagByGoods, 0, velkor::GoodsTag::encode(1, 3, 1001).value()},
        {velkor::SmallCardTap::kTagFromTarget, 5, 1006},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        owner.answered = c.answered;
        velkor::SmallCardTap tap{&owner, callfuncN_selector(Owner::onTap), CCRect(0, 0, 0, 0), c.mode};
        CGameCardSmall* icon = CGameCardSmall::createWithGoods(1001, 3, 1, 1, 0, tap);
        ASSERT_NE(icon->getTapArea(), nullptr);
        EXPECT_EQ(icon->getTapArea()->getTag(), c.tag);
    }
    EXPECT_EQ(owner.asked, std::vector<int>{1001}) << "the target is asked once, with the template id";
}

// With tid 0 there is no tap area, and exactly two sprites, the ring and the back frame, are
// hidden.
TEST_F(GameCardSmallTest, AnIconWithoutTemplateShowsItsPictureAloneAndTakesNoTaps) {
    Owner owner;
    velkor::SmallCardTap tap{&owner, callfuncN_selector(Owner::onTap)};
    CGameCardSmall* icon = CGameCardSmall::create("coins", nullptr, "UI_button_dllb004.png", 0, 3, 8, 1, tap);
    EXPECT_EQ(icon->getTapArea(), nullptr);
    int hidden = 0;
    for (CCSprite* s : cards_test::allNodes<CCSprite>(icon))
        if (!s->isVisible()) ++hidden;
    EXPECT_EQ(hidden, 2) << "ring and back frame";
}

// After frames() has run, a touch down and up at the icon's position reaches onTap with the area
// tagged by tid.
TEST_F(GameCardSmallTest, ATappedIconCallsItsTarget) {
    Owner owner;
    velkor::SmallCardTap tap{&owner, callfuncN_selector(Owner::onTap), CCRect(0, 0, 0, 0),
                             velkor::SmallCardTap::kTagByTid};
    CGameCardSmall* icon = CGameCardSmall::createWithGoods(1001, 3, 1, 1, 0, tap);
    icon->setPosition(CCPoint(320, 480));
    scene->addChild(icon);
    frames();
    Finger::down(320, 480);
    Finger::up(320, 480);
    EXPECT_EQ(owner.tapped, std::vector<int>{1001});
}

}  // namespace
