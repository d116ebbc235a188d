/*
 * Tests the NodeRow table helpers that create, place and tag child nodes on a 200 by 100 parent.
 * kNodes is a constexpr table built by chaining calls on frameNode, textLabel, imageNode and
 * emptyNode. placeNodes adds each row to the parent moved by an offset and can ask a callback for
 * label text. placeNode places one row on its own, and placeMade places a node built elsewhere.
 * The last test covers CGameMenuHelper::addItems, which turns a designated-initialiser button
 * table into menu items bound to one target.
 */
#include "framework/NodeRow.h"

#include "CCLabelTTF.h"
#include "CCMenu.h"
#include "CCSprite.h"
#include "FrameworkTestSupport.h"
#include "framework/LabelMgr.h"
#include "framework/MenuHelper.h"
#include "framework/UIConstants.h"

#include <string>
#include <vector>

using namespace cocos2d;
using velkor::CGameMenuHelper;
using velkor::NodeRow;

namespace {

// Tags start at 1 so each row can be found with getChildByTag; kTagMissing names the row whose
// file does not exist.
enum Tag { kTagPanel = 1, kTagName, kTagLevel, kTagMissing, kTagMiddle, kTagHidden };

// Fields a row does not set keep their defaults: a centred anchor, position (0, 0) before the
// offset, z-order 0, scale 1 and visible, as the expectations below show.
constexpr NodeRow kNodes[] = {
    velkor::frameNode("panel.png").anchored(0, 0).at(10, 20).zOrder(2).tagged(kTagPanel).scaled(1.5f),
    velkor::textLabel(18, "name").anchored(0, 1).at(30, 40).tagged(kTagName).coloured({200, 10, 10}),
    velkor::textLabel(22, "LV%d").at(50, 60).tagged(kTagLevel),
    velkor::imageNode("no_such_file.png").at(70, 80).tagged(kTagMissing),
    velkor::emptyNode().inParent(0.5f, 0.5f).at(-5, 5).tagged(kTagMiddle),
    velkor::frameNode("panel.png").tagged(kTagHidden).hidden(),
};

class NodeRowTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        addSolidFrame("panel.png", 40, 30);
        parent = CCNode::create();
        // The size matters only for rows placed by a fraction of the parent.
        parent->setContentSize(CCSize(200, 100));
    }
    CCNode* parent = nullptr;
};

TEST_F(NodeRowTest, ATablePlacesEachNodeAsWrittenMovedByTheOffsetAndLeavesOutAMissingFile) {
    // Every row is moved up by 7, so the panel written at (10, 20) lands at (10, 27).
    velkor::placeNodes(parent, kNodes, CCPoint(0, 7));

    EXPECT_EQ(parent->getChildByTag(kTagMissing), nullptr) << "an image file that is not there gives no node";
    // Six rows minus the missing image leave five children.
    EXPECT_EQ(parent->getChildrenCount(), 5u);

    struct Expect {
        int tag;
        CCPoint anchor, pos;
        int z;
        float scale;
        bool visible;
    };
    // For kTagMiddle, half of 200 by 100 is (100, 50); adding (-5, 5) gives (95, 55), and adding
    // the offset gives (95, 62).
    const Expect expected[] = {
        {kTagPanel, {0, 0}, {10, 27}, 2, 1.5f, true},
        {kTagName, {0, 1}, {30, 47}, 0, 1, true},
        {kTagLevel, {0.5f, 0.5f}, {50, 67}, 0, 1, true},
        {kTagMiddle, {0, 0}, {95, 62}, 0, 1, true},
        {kTagHidden, {0.5f, 0.5f}, {0, 7}, 0, 1, false},
    };
    for (const Expect& e : expected) {
        SCOPED_TRACE(e.tag);
        CCNode* node = parent->getChildByTag(e.tag);
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(node->getAnchorPoint().x, e.anchor.x);
        EXPECT_EQ(node->getAnchorPoint().y, e.anchor.y);
        EXPECT_EQ(node->getPosition().x, e.pos.x);
        EXPECT_EQ(node->getPosition().y, e.pos.y);
        EXPECT_EQ(node->getZOrder(), e.z);
        EXPECT_EQ(node->getScale(), e.scale);
        EXPECT_EQ(node->isVisible(), e.visible);
    }
    auto* name = dynamic_cast<CCLabelTTF*>(parent->getChildByTag(kTagName));
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(std::string(name->getString()), "name");
    EXPECT_EQ(name->getColor().r, 200);
    EXPECT_EQ(name->getFontSize(), 18);
    EXPECT_NE(dynamic_cast<CCSprite*>(parent->getChildByTag(kTagPanel)), nullptr);
}

TEST_F(NodeRowTest, LabelsTakeTheirTextFromTheScreenByTag) {
    // The callback receives each label row and returns its text; here the level row's "LV%d" is
    // filled with 12 and every other row keeps its own text.
    velkor::placeNodes(parent, kNodes, CCPoint(0, 0), [](const NodeRow& node) {
        switch (node.tag) {
            case kTagLevel: return velkor::formatText(node, 12);
            default: return std::string(node.text);
        }
    });
    EXPECT_EQ(std::string(static_cast<CCLabelTTF*>(parent->getChildByTag(kTagLevel))->getString()), "LV12");
    EXPECT_EQ(std::string(static_cast<CCLabelTTF*>(parent->getChildByTag(kTagName))->getString()), "name");

    // One row placed on its own, with its text given at the call.
    auto* label = velkor::placeNode<CCLabelTTF>(parent, kNodes[2].tagged(99), {}, "LV3");
    // tagged(99) yields a changed copy of the constexpr row, so this second level label gets its
    // own tag, and the text passed to placeNode replaces the row's format.
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(std::string(label->getString()), "LV3");
}

TEST_F(NodeRowTest, ALabelInANamedTypefaceTakesTheSizeItsFontIsAdjustedTo) {
    struct Case {
        NodeRow spec;
        const char* typeface;
        int size;
    };
    // A plain typeface keeps the size as written; fitted adjusts it with adjustFontSize for its
    // own typeface, fittedFor applies another typeface's adjustment while drawing in the named
    // one, and sized after fitted replaces the size the adjustment starts from.
    const Case cases[] = {
        {velkor::textLabel(26).inTypeface("LiSu"), "LiSu", 26},
        {velkor::textLabel(26).inTypeface("LiSu").fitted(), "LiSu", adjustFontSize(26, "LiSu")},
        {velkor::textLabel(20).inTypeface("FZCCHJW--GB1-0").fittedFor("LiSu"), "FZCCHJW--GB1-0",
         adjustFontSize(20, "LiSu")},
        {velkor::textLabel(22).fitted().sized(30), kDefaultFont, adjustFontSize(30, kDefaultFont)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typeface);
        // saying puts the text on the row before it is placed.
        auto* label = velkor::placeNode<CCLabelTTF>(parent, c.spec.saying("x"));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(std::string(label->getFontName()), c.typeface);
        EXPECT_EQ(label->getFontSize(), c.size);
        EXPECT_EQ(std::string(label->getString()), "x");
    }
}

TEST_F(NodeRowTest, ANodeMadeElsewhereIsPlacedAndKeepsItsOwnTag) {
    CCNode* widget = CCNode::create();
    widget->setTag(42);
    // The row carries no tag, so the widget keeps 42; z-order and position still come from the
    // row, and the same node is returned.
    EXPECT_EQ(velkor::placeMade(parent, widget, velkor::emptyNode().at(3, 4).zOrder(100)), widget);
    EXPECT_EQ(parent->getChildByTag(42), widget);
    EXPECT_EQ(widget->getZOrder(), 100);
    EXPECT_EQ(widget->getPosition().y, 4);
    EXPECT_EQ(velkor::placeMade<CCNode>(parent, nullptr, velkor::emptyNode()), nullptr);
}

class Clicks : public CCObject {
public:
    void onClick(CCObject* sender) { tags.push_back(static_cast<CCNode*>(sender)->getTag()); }
    std::vector<int> tags;
};

// Designated initialisers leave every other descriptor field at its default; the second button is
// built disabled.
constexpr CGameMenuHelper::_tMenuItem kButtons[] = {
    {.normal = "panel.png", .x = 100, .y = 200, .tag = 5},
    {.normal = "panel.png", .selected = "panel.png", .x = 300, .y = 400, .enabled = false, .tag = 6},
};

TEST_F(NodeRowTest, AButtonTableIsBoundToItsTargetAndMovedByTheOffset) {
    Clicks clicks;
    CGameMenuHelper builder;
    // Every item in the table gets this target and selector, and the offset is added to each
    // position.
    builder.addItems(kButtons, &clicks, menu_selector(Clicks::onClick), CCPoint(0, 10.5f));
    CCMenu* menu = builder.createMenu(parent);
    ASSERT_EQ(menu->getChildrenCount(), 2u);

    auto* first = static_cast<CCMenuItem*>(menu->getChildByTag(5));
    auto* second = static_cast<CCMenuItem*>(menu->getChildByTag(6));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // 200 + 10.5 would be 210.5; the half point is dropped, which gives 210.
    EXPECT_EQ(first->getPosition().y, 210) << "positions stay whole points";
    EXPECT_EQ(second->getPosition().x, 300);
    EXPECT_FALSE(second->isEnabled());
    // activate fires the shared callback with the item as sender, so the recorded tag is 5.
    first->activate();
    EXPECT_EQ(clicks.tags, std::vector<int>{5});
}

}  // namespace
