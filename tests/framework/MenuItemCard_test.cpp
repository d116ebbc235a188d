/*
 * Tests the card menu item, the nine-cell mini lineup and the item builder in the menu helper, all
 * drawn from solid placeholder frames registered in SetUp. Each test builds items through create
 * or CGameMenuHelper and then checks sizes, positions, tints and parent links. Callbacks are
 * recorded in a Clicks object whose tags vector lists the sender's tag for each call, in call
 * order. The builder test walks every item type the helper is given and pins the class each one
 * produces. The last test adds a card from a file on disk and activates it.
 */
#include "framework/MenuItemCard.h"

#include "CCLabelTTF.h"
#include "CCSprite.h"
#include "FrameworkTestSupport.h"
#include "framework/MenuHelper.h"

#include <string>
#include <vector>

using namespace cocos2d;
using velkor::CCanSetMenu;
using velkor::CCMenuItemCard;
using velkor::CGameMenuHelper;
using velkor::CMiniLineup;

namespace {

// Turns a colour into a vector so EXPECT_EQ can compare all three channels at once and print them
// on failure.
std::vector<int> rgb(const ccColor3B& c) { return {c.r, c.g, c.b}; }

// Callback target shared by the tests; its member is handed to items through menu_selector, so it
// derives from CCObject.
class Clicks : public CCObject {
public:
    void onClick(CCObject* sender) { tags.push_back(static_cast<CCNode*>(sender)->getTag()); }
    std::vector<int> tags;
};

// Placeholder art for the frames these items draw.
void addFrames() {
    struct Art {
        const char* name;
        int w, h;
    };
    // Each name becomes a solid frame of the given size, so the content sizes checked below come
    // straight from these numbers, such as 140 by 180 for back.png and 150 by 190 for pressed.png.
    static const Art kArt[] = {
        {"UI_button_dwzx000.png", 118, 118}, {"UI_button_dwzx001.png", 36, 36},  {"UI_button_dwzx005.png", 118, 118},
        {"UI_button_new_yueka007.png", 100, 30}, {"back.png", 140, 180},      {"pressed.png", 150, 190},
        {"icon.png", 60, 60},
    };
    for (const Art& a : kArt) FrameworkTest::addSolidFrame(a.name, a.w, a.h);
}

class MenuItemCardTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        // Frames must exist before any test creates a sprite by frame name, so they are added
        // right after the base setup.
        addFrames();
    }
    Clicks clicks;
};

TEST_F(MenuItemCardTest, TheMiniLineupLaysItsCellsOnA38PointGrid) {
    CMiniLineup* grid = CMiniLineup::create(&clicks, menu_selector(Clicks::onClick));
    EXPECT_EQ(grid->getContentSize().width, 118);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) {
            SCOPED_TRACE(testing::Message() << "row " << r << " column " << c);
            // Cell (r, c) sits at 2 plus 38 per step on each axis, so the bottom-left cell is at
            // (2, 2) and the top-right one at (78, 78).
            CCSprite* cell = grid->getCell(r, c);
            ASSERT_NE(cell, nullptr);
            EXPECT_EQ(cell->getPosition().x, 2 + 38 * c);
            EXPECT_EQ(cell->getPosition().y, 2 + 38 * r);
        }
}

TEST_F(MenuItemCardTest, ADisabledCardIsGreyIgnoresPressesAndGetsItsTintBack) {
    CCSprite* image = CCSprite::createWithSpriteFrameName("icon.png");
    image->setColor(ccc3(200, 100, 50));
    CCMenuItemCard* card = CCMenuItemCard::create(image, &clicks, menu_selector(Clicks::onClick));
    card->setTag(9);
    EXPECT_EQ(card->getContentSize().width, 60);

    // Disabling saves the image's tint and greys it to 126 on each channel; a disabled card
    // neither turns selected nor fires its callback.
    card->setEnabled(false);
    EXPECT_EQ(rgb(image->getColor()), (std::vector<int>{126, 126, 126}));
    card->selected();
    EXPECT_FALSE(card->isSelected());
    card->activate();
    EXPECT_TRUE(clicks.tags.empty());

    // A second disable must not save the grey as the tint, or enabling would leave the card grey.
    card->setEnabled(false);
    EXPECT_EQ(rgb(image->getColor()), (std::vector<int>{126, 126, 126})) << "disabling twice keeps the first saved tint";
    card->setEnabled(true);
    EXPECT_EQ(rgb(image->getColor()), (std::vector<int>{200, 100, 50}));
    // Once enabled again the callback fires with the card as sender, so the recorded tag is the 9
    // set above.
    card->activate();
    EXPECT_EQ(clicks.tags, std::vector<int>{9});
}

TEST_F(MenuItemCardTest, ReplacingTheCardImageRemovesTheOldOneAndTheSameImageStays) {
    CCSprite* first = CCSprite::createWithSpriteFrameName("icon.png");
    // A null target and selector are accepted here because this card is never activated.
    CCMenuItemCard* card = CCMenuItemCard::create(first, nullptr, nullptr);
    // Setting the image that is already shown must not detach it from the card.
    card->setImage(first);
    EXPECT_EQ(first->getParent(), card) << "setting the shown image again keeps it";
    CCSprite* second = CCSprite::createWithSpriteFrameName("back.png");
    // Replacing the image detaches the old sprite and resizes the card to the new one, 180 high
    // for back.png.
    card->setImage(second);
    EXPECT_EQ(first->getParent(), nullptr);
    EXPECT_EQ(card->getImage(), second);
    EXPECT_EQ(card->getContentSize().height, 180);
    // A null image clears the card and detaches the current image.
    card->setImage(nullptr);
    EXPECT_EQ(second->getParent(), nullptr);
    EXPECT_EQ(card->getImage(), nullptr);
}

TEST_F(MenuItemCardTest, TheBuilderMakesEachItemKindAndTheIconCaptionSitsAboveTheRibbon) {
    struct Case {
        int type;
        const char* name;
        bool (*isKind)(CCMenuItem*);
    };
    auto lineup = [](CCMenuItem* i) { return dynamic_cast<CMiniLineup*>(i) != nullptr; };
    auto dressed = [](CCMenuItem* i) { return dynamic_cast<CCanSetMenu*>(i) != nullptr; };
    auto label = [](CCMenuItem* i) { return dynamic_cast<velkor::CGMenuItemLabel*>(i) != nullptr; };
    auto sprite = [](CCMenuItem* i) { return dynamic_cast<velkor::CGMenuItemSprite*>(i) != nullptr; };
    // Types -1, 0 and 8 give sprite items, 1 a label item, 2 the lineup, and 3 through 7 the
    // dressed CCanSetMenu; each case's isKind checks this with dynamic_cast.
    const Case cases[] = {
        {-1, "sprite", sprite}, {0, "sprite", sprite},  {1, "label", label},   {2, "lineup", lineup},
        {3, "dressed", dressed}, {4, "dressed", dressed}, {5, "dressed", dressed}, {6, "dressed", dressed},
        {7, "dressed", dressed}, {8, "sprite", sprite},
    };
    TempFolder folder;
    const std::string iconFile = folder.solidPng("icon-file.png", 50, 50, ccc4(200, 10, 10, 255));
    CGameMenuHelper helper;
    for (const Case& c : cases) {
        CGameMenuHelper::_tMenuItem item;
        item.type = c.type;
        // Only sprite and label types get a normal frame; the sub images mix a file on disk, a
        // frame name and the background and pressed frames so each dressed kind is fed the art it
        // reads.
        if (c.type <= 1 || c.type == 8) item.normal = "icon.png";
        item.subImage1 = c.type == 3 ? iconFile.c_str() : c.type == 4 ? iconFile.c_str() : c.type == 5 ? "icon.png" : "back.png";
        item.subImage2 = c.type == 3 ? iconFile.c_str() : c.type >= 6 ? "pressed.png" : "back.png";
        item.subImage3 = "pressed.png";
        item.subText = "Monthly";
        // Tag 100 + type lets the second loop match each built item back to its case.
        item.tag = 100 + c.type;
        helper.addItem(item);
    }
    // One item per case, kept in the order added, so index i of the items array matches cases[i].
    ASSERT_EQ(helper.getItems()->count(), std::size(cases));
    for (unsigned i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(testing::Message() << "type " << cases[i].type);
        auto* built = static_cast<CCMenuItem*>(helper.getItems()->objectAtIndex(i));
        EXPECT_TRUE(cases[i].isKind(built)) << "expected a " << cases[i].name << " item";
        EXPECT_EQ(built->getTag(), 100 + cases[i].type);
    }

    // Kind 4: background 140 x 180, icon centred, caption centred 13 above the bottom, over the ribbon.
    auto* kind4 = static_cast<CCanSetMenu*>(helper.getItems()->objectAtIndex(5));
    // Kind 4 sits at index 5 because type -1 takes index 0; its 140 by 180 background from
    // back.png puts the centre at (70, 90).
    EXPECT_EQ(kind4->getContentSize().width, 140);
    ASSERT_NE(kind4->getImage(), nullptr);
    EXPECT_EQ(kind4->getImage()->getPosition().x, 70);
    EXPECT_EQ(kind4->getImage()->getPosition().y, 90);
    EXPECT_FALSE(kind4->getChildByTag(101)->isVisible()) << "the pressed frame starts hidden";
    CCLabelTTF* caption = kind4->getCaptionLabel();
    ASSERT_NE(caption, nullptr);
    EXPECT_STREQ(caption->getString(), "Monthly");
    EXPECT_EQ(caption->getPosition().x, 70);
    EXPECT_EQ(caption->getPosition().y, 13);
    EXPECT_GT(caption->getZOrder(), 1) << "drawn over the ribbon at z-order 1";

    // Kind 7: caption at (65, 20), size of the pressed frame.
    auto* kind7 = static_cast<CCanSetMenu*>(helper.getItems()->objectAtIndex(8));
    // Kind 7 sits at index 8 and takes its height of 190 from the pressed.png frame it is given as
    // subImage2.
    EXPECT_EQ(kind7->getContentSize().height, 190);
    ASSERT_NE(kind7->getCaptionLabel(), nullptr);
    EXPECT_EQ(kind7->getCaptionLabel()->getPosition().x, 65);
    EXPECT_EQ(kind7->getCaptionLabel()->getPosition().y, 20);
}

TEST_F(MenuItemCardTest, ACardItemShowsTheScaledFileAndIsPlacedAndTagged) {
    TempFolder folder;
    const std::string file = folder.solidPng("card.png", 80, 120, ccc4(10, 200, 10, 255));
    CGameMenuHelper helper;
    CGameMenuHelper::_tMenuItem item;
    item.normal = file.c_str();
    // The card's image is scaled by imageScale, while the zero anchors together with x and y place
    // the card itself at (30, 40).
    item.imageScale = 0.5f;
    item.anchorX = item.anchorY = 0;
    item.x = 30;
    item.y = 40;
    item.tag = 6;
    item.target = &clicks;
    item.selector = menu_selector(Clicks::onClick);
    // addCardItem reports success and clears the descriptor passed to it, which is why item.normal
    // reads null afterwards.
    EXPECT_TRUE(helper.addCardItem(item));
    EXPECT_EQ(item.normal, nullptr) << "the descriptor is reset";
    auto* card = dynamic_cast<CCMenuItemCard*>(helper.getItems()->objectAtIndex(0));
    ASSERT_NE(card, nullptr);
    ASSERT_NE(card->getImage(), nullptr);
    EXPECT_FLOAT_EQ(card->getImage()->getScale(), 0.5f);
    EXPECT_EQ(card->getTag(), 6);
    EXPECT_EQ(card->getPosition().x, 30);
    EXPECT_EQ(card->getPosition().y, 40);
    // Target and selector come from the descriptor, so activating records the descriptor's tag 6.
    card->activate();
    EXPECT_EQ(clicks.tags, std::vector<int>{6});
}

}  // namespace
