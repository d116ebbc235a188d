/*
 * Exercises the reward-icon descriptor `_icondata`. Its loadCard fills a name, picture file, star,
 * count and soul flags from a RewardGoodsData through the query scripts. createIcon,
 * createIconWithCount and createIconNode build cocos2d nodes from it. fromCards, fromPackage,
 * lostToGoods and toShowCard convert batches of goods, battle drops and previews. GoodsTag packs
 * kind, star and template id into one int and unpacks it. The fixture loads the scripts and
 * registers every frame before a test runs, and the icon tests find parts by z order and exact
 * class, since each part of an icon sits at a fixed z.
 */
#include "support/TempDir.h"
#include "framework/IconData.h"

#include <lua.hpp>

#include <climits>
#include <set>
#include <string>
#include <typeinfo>
#include <vector>

#include "FrameworkTestSupport.h"
#include "data/BattleRecords.h"
#include "data/LocalInfo.h"
#include "data/ToLua.h"

using namespace cocos2d;
using velkor::RewardGoodsData;

namespace {

// Builds an entry with level fixed at 1; kind, tid, star and ownerTid are narrowed to int16_t as
// the record stores them, so only values in that range come through unchanged, while count stays a
// full int.
RewardGoodsData goods(int kind, int tid, int star, int count, int ownerTid = 0) {
    RewardGoodsData g;
    g.kind = static_cast<int16_t>(kind);
    g.tid = static_cast<int16_t>(tid);
    g.star = static_cast<int16_t>(star);
    g.level = 1;
    g.count = count;
    g.ownerTid = static_cast<int16_t>(ownerTid);
    return g;
}

// The children of an icon node at one z order, in child order.
std::vector<CCNode*> childrenAt(CCNode* node, int z) {
    // CCARRAY_FOREACH walks the children in their array order, so the result keeps the order in
    // which the icon added them.
    std::vector<CCNode*> out;
    CCObject* child = nullptr;
    CCARRAY_FOREACH(node->getChildren(), child) {
        auto* n = static_cast<CCNode*>(child);
        if (n->getZOrder() == z) out.push_back(n);
    }
    return out;
}

// The one child of exactly class T at z (labels are sprites too).
template <class T>
T* onlyAt(CCNode* node, int z) {
    // Compares typeid exactly, so a CCLabelTTF, which is itself a CCSprite, is not taken for the
    // picture at the same z; a second match fails the test, none gives null.
    T* found = nullptr;
    for (CCNode* n : childrenAt(node, z))
        if (typeid(*n) == typeid(T)) {
            auto* t = static_cast<T*>(n);
            EXPECT_EQ(found, nullptr) << "two at z " << z;
            found = t;
        }
    return found;
}

}  // namespace

// The small rule scripts of the query tests answer the name and picture
// lookups; the star frames, the general's picture and the count font are
// files in a temporary folder, the frames solid placeholders.
class IconDataTest : public FrameworkTest {
protected:
    // Side of the back frame and so of the icon: the centre is (50, 50), the count sits at x 95
    // and a soul marker at 100 - 18 = 82.
    static constexpr int kBackSize = 100;

    // The local data store must initialise after the script folders are set, and every frame must
    // be registered before a test builds an icon; font 4000 is the id the bitmap-caption case asks
    // for.
    void SetUp() override {
        FrameworkTest::SetUp();
        bridge->setScriptFolders({std::string(VELKOR_FIXTURES) + "/scripts/queries"});
        bridge->setLogFolder(scratchFolder("velkor-log").c_str());
        ASSERT_TRUE(static_cast<velkor::CLocalInfo*>(GameInfo::getInstance())->init());
        addSolidFrame("UI_button_new_duiwu003.png", kBackSize, kBackSize, {200, 30, 30, 255});
        addSolidFrame("UI_button_new_fb0010.png", 20, 20);
        addSolidFrame("UI_button_new_fb0011.png", 22, 22);
        // Star frame n is 60 + n pixels wide, so a test can tell them apart.
        for (int star = 1; star <= 7; ++star) {
            char name[32];
            std::snprintf(name, sizeof name, "UI_button_bbjn00%02d.png", star);
            art.solidPng(name, 60 + star, 60, {255, 215, 0, 255});
        }
        art.solidPng("g_small.png", 48, 48, {0, 120, 255, 255});
        writeBitmapFont(art, 4000);
    }
    void TearDown() override {
        // Closing the Lua state drops any globals a test defined through lua(), such as the
        // overridden GetCardType.
        bridge->closeLuaState();
        bridge->setScriptFolders({});
        FrameworkTest::TearDown();
    }
    void lua(const std::string& code) {
        // luaL_dostring returns 0 on success; on failure the error text at the top of the stack is
        // streamed into the message, and clearing the stack afterwards leaves it empty for the
        // next call.
        ASSERT_EQ(0, luaL_dostring(bridge->getLuaState(), code.c_str())) << lua_tostring(bridge->getLuaState(), -1);
        lua_settop(bridge->getLuaState(), 0);
    }

    // Holds the star frames, the general's picture and the count font for the length of one test.
    TempFolder art;
    CToLua* bridge = CToLua::getInstance();
};

// Each row gives the entry, whether loadCard succeeds, the expected picture, name and shown text,
// the kind and tid the entry holds afterwards, and the two soul flags. For example, kind 5 with
// owner 1001 loads as the general 1001: the entry is rewritten to kind 1 and tid 1001, the
// general-soul flag is set, and the shown text becomes "G1001魂魄 X 3". A count of 1 shows three
// spaces instead of " X 1".
TEST_F(IconDataTest, EachItemKindLoadsItsNamePictureAndDisplayName) {
    struct Case {
        const char* what;
        RewardGoodsData entry;
        bool loads;
        const char* file;
        const char* name;
        const char* shown;
        int kindAfter, tidAfter;
        bool generalSoul, soul;
    };
    const Case cases[] = {
        {"general", goods(1, 1001, 3, 5), true, "g_small.png", "G1001", "G1001 X 5", 1, 1001, false, false},
        {"equipment, count 1", goods(2, 2001, 2, 1), true, "", "E2001", "E2001   ", 2, 2001, false, false},
        {"skill", goods(3, 77, 1, 2), true, "", "S77", "S77 X 2", 3, 77, false, false},
        {"skill the script cannot answer", goods(3, 0, 1, 2), false, "", "", "   ", 3, 0, false, false},
        {"formation", goods(4, 3001, 4, 1), true, "", "F3001", "F3001   ", 4, 3001, false, false},
        {"item", goods(6, 5001, 2, 3), true, "potion.png", "Stamina potion", "Stamina potion X 3", 6, 5001, false,
         false},
        {"unknown item", goods(6, 42, 2, 3), false, "", "", "   ", 6, 42, false, false},
        {"silver", goods(7, 0, 0, 1000), true, "UI_button_dllb003.png", "银两", "银两 X 1000", 7, 0, false, false},
        {"gold", goods(8, 0, 0, 1), true, "UI_button_dllb004.png", "元宝", "元宝   ", 8, 0, false, false},
        {"war soul", goods(9, 0, 0, 2), true, "S_S_0023.png", "战魂", "战魂 X 2", 9, 0, false, false},
        {"equipment soul", goods(11, 0, 0, 2), true, "S_S_0028.png", "器魂", "器魂 X 2", 11, 0, false, false},
        {"prestige", goods(10, 0, 0, 9), true, "", "", " X 9", 10, 0, false, false},
        {"merit", goods(12, 0, 0, 1), true, "", "", "   ", 12, 0, false, false},
        {"nothing", goods(0, 1001, 3, 5), false, "", "", "   ", 0, 1001, false, false},
        {"soul of a general", goods(5, 999, 3, 3, 1001), true, "g_small.png", "G1001", "G1001魂魄 X 3", 1, 1001,
         true, false},
        {"soul of equipment", goods(5, 999, 2, 1, 2005), true, "", "E2005", "E2005碎片   ", 2, 2005, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RewardGoodsData entry = c.entry;
        _icondata icon;
        // A name set beforehand shows that loadCard overwrites it even when the load fails, as the
        // failing rows expect an empty name.
        icon.m_name = "stale";
        EXPECT_EQ(icon.loadCard(entry), c.loads);
        EXPECT_EQ(icon.m_file, c.file);
        EXPECT_EQ(icon.m_name, c.name);
        EXPECT_EQ(icon.getName(), c.shown);
        EXPECT_EQ(icon.m_isGeneralSoul, c.generalSoul);
        EXPECT_EQ(icon.m_isSoul, c.soul);
        EXPECT_EQ(entry.kind, c.kindAfter);
        EXPECT_EQ(entry.tid, c.tidAfter);
        // On success star and count come from the entry; a failed load leaves both at 1.
        if (c.loads) {
            EXPECT_EQ(icon.m_star, c.entry.star);
            EXPECT_EQ(icon.m_count, c.entry.count);
        } else {
            EXPECT_EQ(icon.m_star, 1);
            EXPECT_EQ(icon.m_count, 1);
        }
    }
}

TEST_F(IconDataTest, ASoulWhoseOwnerIsNoCardKindFailsWithoutRunningAScript) {
    // GetCardType answers 5 for owner 7, -1 for owner 8 and 0 otherwise, so none of the three
    // owners is a general or equipment; `calls` counts every run of getGeneralInfoClient.
    lua("function GetCardType(tid) if tid == 7 then return 5 end if tid == 8 then return -1 end return 0 end "
        "calls = 0 "
        "function getGeneralInfoClient() calls = calls + 1 return 1 end");
    for (int owner : {6, 7, 8}) {
        SCOPED_TRACE(owner);
        RewardGoodsData entry = goods(5, 999, 2, 4, owner);
        _icondata icon;
        EXPECT_FALSE(icon.loadCard(entry));
        EXPECT_FALSE(icon.m_isGeneralSoul || icon.m_isSoul);
        EXPECT_EQ(entry.kind, 5);
        EXPECT_EQ(entry.tid, 999);
    }
    // Checked afterwards in the same Lua state: a failed soul load must not have reached the
    // general lookup.
    lua("assert(calls == 0, 'a script without a row ran')");
}

TEST_F(IconDataTest, TheIconCarriesBackFramePictureStarFrameAndCaption) {
    CCScene* scene = runScene();
    RewardGoodsData entry = goods(1, 1001, 3, 5);
    _icondata icon;
    ASSERT_TRUE(icon.loadCard(entry));
    const ccColor3B yellow = {255, 255, 0};
    // Colour yellow, 20, a caption offset of -4 and scale 0.5; the expectations below place the
    // caption at y -4 and the node at half size.
    CCNode* node = icon.createIconWithCount(yellow, 20, -4, 0.5f);

    EXPECT_FLOAT_EQ(node->getScale(), 0.5f);
    EXPECT_EQ(node->getContentSize().width, kBackSize);
    EXPECT_EQ(node->getContentSize().height, kBackSize);

    auto* back = onlyAt<CCSprite>(node, 0);
    ASSERT_TRUE(back);
    EXPECT_TRUE(back->getAnchorPoint().equals(ccp(0, 0)));
    EXPECT_TRUE(back->getPosition().equals(ccp(0, 0)));

    auto* picture = onlyAt<CCSprite>(node, 1);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->getContentSize().width, 48);  // the general's file
    EXPECT_TRUE(picture->getPosition().equals(ccp(50, 50)));
    EXPECT_FLOAT_EQ(picture->getScale(), 0.88f);

    // The star frame is chosen by star number: star 3 gives the frame 60 + 3 = 63 pixels wide.
    auto* star = onlyAt<CCSprite>(node, 2);
    ASSERT_TRUE(star);
    EXPECT_EQ(star->getContentSize().width, 63);  // frame 03
    EXPECT_TRUE(star->getPosition().equals(ccp(50, 50)));

    auto* caption = onlyAt<CCLabelTTF>(node, 1);
    ASSERT_TRUE(caption);
    EXPECT_STREQ(caption->getString(), "G1001");
    EXPECT_EQ(caption->getColor().b, 0);
    EXPECT_EQ(caption->getColor().g, 255);
    EXPECT_TRUE(caption->getAnchorPoint().equals(ccp(0.5f, 1)));
    EXPECT_TRUE(caption->getPosition().equals(ccp(50, -4)));

    // The count label is scaled by 1 / 0.5 = 2 to undo the node's scale, and anchored bottom-right
    // 5 pixels in from the right edge.
    auto* count = onlyAt<CCLabelBMFont>(node, 4);
    ASSERT_TRUE(count);
    EXPECT_STREQ(count->getString(), "5");
    EXPECT_TRUE(count->getAnchorPoint().equals(ccp(1, 0)));
    EXPECT_TRUE(count->getPosition().equals(ccp(95, 0)));
    EXPECT_FLOAT_EQ(count->getScale(), 2.0f);  // keeps its size on a half-size icon
    EXPECT_TRUE(childrenAt(node, 4).size() == 1) << "no soul marker on a plain card";

    // The icon draws headless.
    scene->addChild(node);
    frames(1);
}

// Star frames exist only for stars 1 to 7, so 0 and 8 give none; a count label appears only for
// counts above 1. A general soul gets the 20-pixel marker, any other soul the 22-pixel one, both
// at (18, 82).
TEST_F(IconDataTest, StarFramesCountsAndSoulMarkersFollowTheDescriptor) {
    struct Case {
        const char* what;
        int star;
        int count;
        bool generalSoul, soul;
        int starWidth;     // 0: no star frame
        bool countLabel;
        int markerWidth;   // 0: no marker
    };
    const Case cases[] = {
        {"star 1", 1, 1, false, false, 61, false, 0},
        {"star 7 with count", 7, 2, false, false, 67, true, 0},
        {"star 0", 0, 3, false, false, 0, true, 0},
        {"star 8", 8, 1, false, false, 0, false, 0},
        {"general soul", 2, 1, true, false, 62, false, 20},
        {"other soul", 5, 4, false, true, 65, true, 22},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        _icondata icon;
        icon.m_name = "x";
        icon.m_star = c.star;
        icon.m_count = c.count;
        icon.m_isGeneralSoul = c.generalSoul;
        icon.m_isSoul = c.soul;
        CCNode* node = icon.createIconWithCount(ccWHITE, 20, 0, 1);
        auto* star = onlyAt<CCSprite>(node, 2);
        EXPECT_EQ(star ? star->getContentSize().width : 0, c.starWidth);
        EXPECT_EQ(onlyAt<CCLabelBMFont>(node, 4) != nullptr, c.countLabel);
        auto* marker = onlyAt<CCSprite>(node, 4);
        EXPECT_EQ(marker ? marker->getContentSize().width : 0, c.markerWidth);
        if (marker) EXPECT_TRUE(marker->getPosition().equals(ccp(18, kBackSize - 18)));
        // The plain icon differs only by the count label.
        EXPECT_EQ(icon.createIcon(ccWHITE, 20, 0, 1)->getChildrenCount() + (c.countLabel ? 1 : 0),
                  node->getChildrenCount());
    }
}

TEST_F(IconDataTest, TheGeneralBuilderFallsBackAndGreys) {
    // No picture name: the default general picture, here a frame.
    addSolidFrame("C_G_S_0001.png", 30, 30);
    // An empty picture name falls back to the frame C_G_S_0001.png, registered just above so its
    // 30-pixel width identifies it.
    CCNode* plain = _icondata::createIconNode("", 1, 0, "UI_button_new_duiwu003.png", "", 0, nullptr, 20, 0, false);
    auto* picture = onlyAt<CCSprite>(plain, 1);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->getContentSize().width, 30);
    EXPECT_EQ(childrenAt(plain, 1).size(), 1u) << "an empty caption makes no label";

    // A size of 0 makes no caption either; a font id makes a bitmap label.
    CCNode* sized0 = _icondata::createIconNode("g_small.png", 1, 0, "UI_button_new_duiwu003.png", "A", 0, nullptr, 0,
                                               0, false);
    EXPECT_EQ(childrenAt(sized0, 1).size(), 1u);
    CCNode* bitmap = _icondata::createIconNode("g_small.png", 1, 0, "UI_button_new_duiwu003.png", "12", 4000,
                                               nullptr, 20, 0, false);
    auto* label = onlyAt<CCLabelBMFont>(bitmap, 1);
    ASSERT_TRUE(label);
    EXPECT_STREQ(label->getString(), "12");
    // With a null pointer in place of a colour, the system-font caption's blue channel is 255.
    auto* white = onlyAt<CCLabelTTF>(
        _icondata::createIconNode("g_small.png", 1, 0, "UI_button_new_duiwu003.png", "A", 0, nullptr, 20, 0, false),
        1);
    ASSERT_TRUE(white);
    EXPECT_EQ(white->getColor().b, 255);

    // Grey: the red back frame is drawn in grey.
    CCScene* scene = runScene();
    CCNode* grey = _icondata::createIconNode("g_small.png", 1, 0, "UI_button_new_duiwu003.png", "", 0, nullptr, 20,
                                             0, true);
    scene->addChild(grey);
    frames(1);
    // Sampled near the corner, inside the back frame: equal channels above zero mean the red frame
    // was drawn in grey rather than hidden.
    const ccColor4B corner = pixel(5, 5);
    EXPECT_EQ(corner.r, corner.g);
    EXPECT_EQ(corner.g, corner.b);
    EXPECT_GT(corner.r, 0);
}

// FFCard derives from RewardGoodsData, so each card is filled through its base part; the unknown
// item and the kind-0 card fail to load and are left out.
TEST_F(IconDataTest, CardsKeepOnlyTheEntriesThatLoadAndSoulsAreRewritten) {
    std::vector<FFCard> cards(4);
    static_cast<RewardGoodsData&>(cards[0]) = goods(1, 1001, 3, 1);
    static_cast<RewardGoodsData&>(cards[1]) = goods(6, 42, 1, 1);  // unknown item
    static_cast<RewardGoodsData&>(cards[2]) = goods(5, 999, 2, 2, 2005);
    static_cast<RewardGoodsData&>(cards[3]) = goods(0, 0, 0, 0);
    cards[2].times = 7;
    std::vector<_icondata> out(1);
    // fromCards returns the number of cards that loaded and appends them after what the vector
    // already holds: 1 + 2 = 3.
    EXPECT_EQ(_icondata::fromCards(cards, out), 2);
    ASSERT_EQ(out.size(), 3u);  // appended after what was there
    EXPECT_EQ(out[1].m_name, "G1001");
    EXPECT_EQ(out[2].m_name, "E2005");
    EXPECT_TRUE(out[2].m_isSoul);
    // The soul card is rewritten in place to its owner's kind and id, while the card's own field
    // `times` is untouched.
    EXPECT_EQ(cards[2].kind, 2);
    EXPECT_EQ(cards[2].tid, 2005);
    EXPECT_EQ(cards[2].times, 7);
}

// Unlike fromCards, fromPackage replaces the vector's contents and returns one descriptor per
// goods, loaded or not.
TEST_F(IconDataTest, APackageGivesOneDescriptorPerGoodsEvenWhenOneDoesNotLoad) {
    std::vector<_icondata> out(2);
    // The fixture package: one general, template 1001, star 3, count 2.
    EXPECT_EQ(_icondata::fromPackage(1, out), 1);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].m_name, "G1001");
    EXPECT_EQ(out[0].m_star, 3);
    EXPECT_EQ(out[0].m_count, 2);

    // Overrides the package query so that, by the expectations below, package 2 holds an item the
    // scripts do not know and a silver entry of 500.
    lua("function getShowLost2(id) "
        "  if id == 2 then return 6, 42, 1, 0, 0, 3, 7, 0, 0, 0, 0, 500, 0 end "
        "  return 0 end");
    EXPECT_EQ(_icondata::fromPackage(2, out), 2);
    ASSERT_EQ(out.size(), 2u);
    // The failed entry keeps the cleared name and the default count of 1.
    EXPECT_EQ(out[0].m_name, "");  // the unknown item stays, cleared
    EXPECT_EQ(out[0].m_count, 1);
    EXPECT_EQ(out[1].m_name, "银两");
    EXPECT_EQ(out[1].m_count, 500);
    // Its icon shows the default picture and no caption.
    addSolidFrame("C_G_S_0001.png", 30, 30);
    CCNode* node = out[0].createIcon(ccWHITE, 20, 0, 1);
    EXPECT_EQ(childrenAt(node, 1).size(), 1u);
    EXPECT_EQ(onlyAt<CCSprite>(node, 1)->getContentSize().width, 30);

    // A package with no goods returns 0 and leaves the vector empty.
    EXPECT_EQ(_icondata::fromPackage(3, out), 0);
    EXPECT_TRUE(out.empty());
}

TEST_F(IconDataTest, ABattleDropBecomesALevelOneEntry) {
    velkor::BATTLE_LOST lost;
    lost.kind = 2;
    lost.tid = 2001;
    lost.star = 4;
    lost.ownerTid = 12;
    lost.count = 9;
    RewardGoodsData entry;
    entry.equiptype = 3;
    entry.level = 20;
    // Copies kind, tid, star, owner and count, resets level to 1 over the 20 set before, and
    // leaves equiptype as it was.
    _icondata::lostToGoods(lost, entry);
    EXPECT_EQ(entry.kind, 2);
    EXPECT_EQ(entry.tid, 2001);
    EXPECT_EQ(entry.star, 4);
    EXPECT_EQ(entry.ownerTid, 12);
    EXPECT_EQ(entry.count, 9);
    EXPECT_EQ(entry.level, 1);
    EXPECT_EQ(entry.equiptype, 3);
}

TEST_F(IconDataTest, APreviewIsFilledOnlyFromAnEntryThatLoads) {
    FFShowCard card;
    ASSERT_TRUE(_icondata::toShowCard(goods(5, 999, 3, 2, 1001), card));
    EXPECT_EQ(card.m_file, "g_small.png");
    EXPECT_TRUE(card.m_isSoul);
    EXPECT_EQ(card.m_name, "G1001");
    EXPECT_EQ(card.m_showName, "G1001魂魄 X 2");

    // A failed load leaves the preview as it was, so name and soul flag still hold the general's
    // values.
    EXPECT_FALSE(_icondata::toShowCard(goods(6, 42, 1, 1), card));
    EXPECT_EQ(card.m_name, "G1001");
    EXPECT_TRUE(card.m_isSoul);

    // A plain entry clears the soul flag the previous preview left set.
    ASSERT_TRUE(_icondata::toShowCard(goods(8, 0, 0, 1), card));
    EXPECT_FALSE(card.m_isSoul);
    EXPECT_EQ(card.m_showName, "元宝   ");
}

TEST_F(IconDataTest, ALongNameIsCutOnACharacterBoundary) {
    _icondata icon;
    icon.m_name.clear();
    // Each of these characters takes three bytes in UTF-8, so 60 of them make 180 bytes.
    for (int i = 0; i < 60; ++i) icon.m_name += "魂";  // 180 bytes
    icon.m_count = 3;
    const std::string shown = icon.getName();
    EXPECT_LT(shown.size(), 128u);
    // Because every character here is three bytes, a length that is a multiple of three means the
    // cut fell between characters.
    EXPECT_EQ(shown.size() % 3, 0u) << "a character was cut in half";
}

// Goods tags: the digits of kind, star and template id. A sum formed in a
// 32-bit int wraps for high kinds, and a star or id past its digits lands on
// another item's tag; such goods must get no tag instead.
TEST(GoodsTagTest, DistinctGoodsKeepDistinctTagsAndNoneWraps) {
    struct Case {
        int kind, star, tid;
        bool fits;
    };
    // The tag is kind × 10^8 + star × 10^6 + tid, so a star must fit two digits and a tid six: 6,
    // 3, 5001 gives 603005001, and 21, 47, 483647 gives 2147483647, which is INT_MAX; 21, 48, 0
    // would give 2148000000, past INT_MAX.
    const Case cases[] = {
        {6, 3, 5001, true},
        {3, 2, 1234, true},
        {14, 7, 32767, true},
        {0, 0, 0, true},
        {21, 47, 483647, true},   // INT_MAX exactly
        {21, 48, 0, false},       // narrow sum past INT_MAX
        {22, 0, 0, false},        // wraps negative in 32 bits
        {32767, 7, 1, false},     // the widest kind a record holds
        {1, 100, 5, false},       // would read as kind 2, star 0
        {2, 0, 5, true},
        {1, 0, 1000000, false},   // would read as star 1
        {1, 1, 0, true},
        {6, 3, -1, false},        // a template id that wrapped in 16 bits
        {-1, 0, 0, false},
    };
    // Every tag that fits must be unique and decode back to the same three numbers.
    std::set<int> seen;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kind << "/" << c.star << "/" << c.tid);
        const std::optional<int> tag = velkor::GoodsTag::encode(c.kind, c.star, c.tid);
        ASSERT_EQ(tag.has_value(), c.fits);
        if (!tag) continue;
        EXPECT_GE(*tag, 0);
        EXPECT_TRUE(seen.insert(*tag).second) << "two goods share tag " << *tag;
        const velkor::GoodsTag back = velkor::GoodsTag::decode(*tag);
        EXPECT_EQ(back.kind, c.kind);
        EXPECT_EQ(back.star, c.star);
        EXPECT_EQ(back.tid, c.tid);
    }
    EXPECT_EQ(velkor::GoodsTag::encode(6, 3, 5001), 603005001);
    EXPECT_EQ(velkor::GoodsTag::encode(21, 47, 483647), INT_MAX);
}
