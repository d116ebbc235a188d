// The reward grid, its glows and the frame animation, with the small rule
// scripts in fixtures/scripts/grid answering the card and item queries.
#include "framework/ShowResult.h"

#include <set>
#include <string>
#include <vector>

#include "GridTestSupport.h"
#include "framework/MessageDlg.h"

using namespace cocos2d;
using velkor::BATTLE_LOST;

namespace {

// Builds one reward entry, converting each argument to its field's width. The defaults give star
// 3, no owner, and an entry that is known and lit.
BATTLE_LOST lost(int kind, int tid, int count, int star = 3, int ownerTid = 0, int known = 1, int lit = 1) {
    BATTLE_LOST item;
    item.kind = static_cast<int16_t>(kind);
    item.tid = static_cast<int16_t>(tid);
    item.count = count;
    item.star = static_cast<int16_t>(star);
    item.ownerTid = static_cast<int16_t>(ownerTid);
    item.known = static_cast<uint8_t>(known);
    item.lit = static_cast<uint8_t>(lit);
    return item;
}

// Wraps the entries in a BATTLE_RESULT, the form showResult takes.
BATTLE_RESULT result(std::vector<BATTLE_LOST> items) {
    BATTLE_RESULT r;
    r.lost = std::move(items);
    return r;
}

// Records taps, the owner's tag answers and cell decorations.
class Owner : public CCObject {
public:
    // A sender tagged kTagFromOwner is a tag request, not a tap. Its user object is the node whose
    // tag the owner answers, here 500 plus the tag it arrives with. Any other sender is a tap, and
    // its tag is recorded.
    void onTap(CCObject* sender) {
        auto* node = static_cast<CCNode*>(sender);
        if (node->getTag() == CShowResult::kTagFromOwner) {
            auto* answer = static_cast<CCNode*>(node->getUserObject());
            answer->setTag(500 + answer->getTag());
            return;
        }
        taps.push_back(node->getTag());
    }
    // Counts calls and adds a child on odd-numbered ones, so the first and third cells get a
    // decoration and the second does not.
    void decorate(CCNode* node) {
        ++decorations;
        if (decorations % 2 == 1) node->addChild(CCNode::create());
    }
    std::vector<int> taps;
    int decorations = 0;
};

class ShowResultTest : public GridTest {
protected:
    // setup runs before showResult, so settings such as the tag type or sort order apply to the
    // cells being built. The grid joins the scene only afterwards.
    CShowResult* grid(const std::vector<BATTLE_LOST>& items, void (*setup)(CShowResult*) = nullptr) {
        CShowResult* g = CShowResult::create();
        if (setup) setup(g);
        const BATTLE_RESULT r = result(items);
        g->showResult(&r);
        scene->addChild(g);
        return g;
    }
    CCScene* scene = nullptr;
    // Each test starts with a running scene that grids are added to.
    void SetUp() override {
        GridTest::SetUp();
        scene = runScene();
    }
};

TEST_F(ShowResultTest, CellsLieInRowsAndColumnsWithSkew) {
    struct Case {
        const char* name;
        int columns;
        CCPoint start, spacing, skew;
        int index;
        CCPoint at;
    };
    const Case cases[] = {
        {"4 columns, cell 5 starts the second row", 4, {0, 0}, {100, 120}, {0, 0}, 5, {100, -120}},
        {"no columns: one row", 0, {10, 20}, {90, 90}, {0, 0}, 7, {640, 20}},
        {"skew shifts x per row and y per column", 3, {5, 5}, {100, 100}, {7, 3}, 4, {112, -92}},
        {"default spacing", 2, {0, 0}, {90, 90}, {0, 0}, 3, {90, -90}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CShowResult* g = CShowResult::create();
        // Indices start at 0, with row = index / columns and column = index % columns. With no
        // columns every cell stays in row 0, so index 7 gives x = 10 + 7 × 90 = 640.
        g->setColumnCount(c.columns);
        g->setStartPosition(c.start);
        g->setItemSpacing(c.spacing);
        g->setItemSkew(c.skew);
        // Skew adds x per row and y per column. With 3 columns, index 4 is row 1, column 1, so x =
        // 5 + 100 + 7 = 112 and y = 5 − 100 + 3 = −92.
        EXPECT_EQ(g->getItemPosition(c.index).x, c.at.x);
        EXPECT_EQ(g->getItemPosition(c.index).y, c.at.y);
    }

    // The height counts whole rows; an empty grid has none, except that a
    // row count of ((0 - 1) / 2) + 1 truncates to one.
    struct Height {
        int columns, cells;
        float height;
    };
    // Height is rows × 120, with rows = (cells − 1) / columns + 1 in integer division. 3 columns
    // and 4 cells give 3 / 3 + 1 = 2 rows, so 240; 1 column and 0 cells give −1 + 1 = 0 rows.
    const Height heights[] = {{0, 0, 1}, {0, 5, 1}, {1, 0, 0}, {2, 0, 120}, {3, 3, 120}, {3, 4, 240}, {1, 3, 360}};
    for (const Height& h : heights) {
        SCOPED_TRACE(testing::Message() << h.columns << " columns, " << h.cells << " cells");
        CShowResult* g = CShowResult::create();
        g->setColumnCount(h.columns);
        g->setItemSpacing(CCPoint(100, 120));
        for (int i = 0; i < h.cells; ++i) g->addItemNode(CCNode::create(), 1);
        EXPECT_FLOAT_EQ(g->getContentHeight(), h.height);
    }
}

TEST_F(ShowResultTest, ABattleResultGivesOneScaledPlacedCellPerShownItem) {
    GameInfo::getInstance()->getBattleRet() =
        result({lost(7, 1, 500), lost(0, 9, 1), lost(1, 1001, 1), lost(13, 9, 1), lost(6, 60, 0), lost(15, 9, 2),
                lost(8, 1, 20)});
    CShowResult* g = CShowResult::create();
    g->setColumnCount(2);
    g->setItemSpacing(CCPoint(100, 120));
    // A null result makes the grid read GameInfo's last battle result, set just above.
    g->showResult(nullptr);
    scene->addChild(g);
    frames();

    ASSERT_EQ(g->getItemCount(), 3) << "kinds 0, 13 and 15 and a count of 0 take no cell";
    EXPECT_EQ(captions(g), (std::vector<std::string>{"G1001", "银两X500", "元宝X20"})) << "sorted by kind";
    // With two columns at spacing (100, 120), the third cell starts the second row at y −120.
    const CCPoint expected[] = {{0, 0}, {100, 0}, {0, -120}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(g->getItem(i)->getPosition().x, expected[i].x);
        EXPECT_EQ(g->getItem(i)->getPosition().y, expected[i].y);
        // Each cell is scaled 0.7, with its back frame drawn behind at z −2.
        EXPECT_FLOAT_EQ(g->getItem(i)->getScale(), 0.7f);
        EXPECT_TRUE(showsFile(starFrame(g->getItem(i)), "UI_button_bbjn0003.png"));
        EXPECT_TRUE(showsFrame(backFrame(g->getItem(i)), "UI_button_new_duiwu003.png"));
        EXPECT_EQ(backFrame(g->getItem(i))->getZOrder(), -2);
    }
    EXPECT_FLOAT_EQ(starFrame(g->getItem(0))->getScale(), 36.0f / 35.0f);

    // A second result continues the grid; clearing starts it again.
    const BATTLE_RESULT more = result({lost(9, 1, 3)});
    // showResult appends, so the fourth cell is index 3 (row 1, column 1) at x 100.
    g->showResult(&more);
    EXPECT_EQ(g->getItemCount(), 4);
    EXPECT_EQ(g->getItem(3)->getPosition().x, 100);
    // clearAndShowResult removes every child before adding, leaving the one new cell as the grid's
    // only child.
    g->clearAndShowResult(&more);
    EXPECT_EQ(g->getItemCount(), 1);
    EXPECT_EQ(g->getChildrenCount(), 1u);
    g->clear();
    EXPECT_EQ(g->getItemCount(), 0);
    EXPECT_EQ(g->getChildrenCount(), 0u);
    // A second argument of 2 advances the item count by two, while the returned index is 1.
    EXPECT_EQ(g->addItemNode(CCNode::create(), 2), 1) << "a screen's own node takes the next index";
    EXPECT_EQ(g->getItemCount(), 2);
}

TEST_F(ShowResultTest, EachKindShowsItsPictureAndCaption) {
    struct Case {
        const char* name;
        BATTLE_LOST item;
        const char* file;   // card picture file, or null
        const char* frame;  // sprite-frame picture, or null
        const char* caption;
        float scale;
    };
    // General and formation pictures are scaled 0.84, the others 1. A soul (kind 5) takes its
    // owner's picture and caption. When a picture file or item frame cannot be found, the cell
    // shows the UI_button_new_tj0003.png frame instead.
    const Case cases[] = {
        {"general", lost(1, 1001, 1), "g_1001.png", nullptr, "G1001", 0.84f},
        {"equipment", lost(2, 2001, 2), "e_2001.png", nullptr, "E2001X2", 1},
        {"skill", lost(3, 6001, 1), "s_6001.png", nullptr, "S6001", 1},
        {"formation", lost(4, 3001, 1), "f_3001.png", nullptr, "F3001", 0.84f},
        {"item", lost(6, 60, 4), nullptr, "tool_60.png", "item60X4", 1},
        {"silver", lost(7, 1, 100), nullptr, "UI_button_dllb003.png", "银两X100", 1},
        {"gold", lost(8, 1, 1), nullptr, "UI_button_dllb004.png", "元宝", 1},
        {"war soul", lost(9, 1, 2), nullptr, "S_S_0023.png", "战魂X2", 1},
        {"prestige", lost(10, 1, 2), nullptr, "S_S_0024.png", "声望X2", 1},
        {"equipment soul", lost(11, 1, 2), nullptr, "S_S_0028.png", "器魂X2", 1},
        {"merit", lost(12, 1, 2), nullptr, "UI_button_new_sdxx0028.png", "功勋X2", 1},
        {"experience soul", lost(14, 1, 2), nullptr, "S_S_0027.png", "经验魂X2", 1},
        {"soul of a general", lost(5, 9, 1, 3, 1001), "g_1001.png", nullptr, "G1001", 0.84f},
        {"soul of a skill", lost(5, 9, 1, 3, 6001), "s_6001.png", nullptr, "S6001", 1},
        {"picture that cannot be loaded", lost(1, 1002, 1), nullptr, "UI_button_new_tj0003.png", "G1002", 0.84f},
        {"item frame that is missing", lost(6, 61, 1), nullptr, "UI_button_new_tj0003.png", "item61", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CShowResult* g = grid({c.item});
        ASSERT_EQ(g->getItemCount(), 1);
        CCSprite* shown = picture(g->getItem(0));
        ASSERT_NE(shown, nullptr);
        if (c.file) EXPECT_TRUE(showsFile(shown, c.file));
        if (c.frame) EXPECT_TRUE(showsFrame(shown, c.frame));
        EXPECT_FLOAT_EQ(shown->getScale(), c.scale);
        EXPECT_EQ(captions(g), std::vector<std::string>{c.caption});
    }
    // Runs a frame so the built cells are drawn at least once.
    frames();
}

TEST_F(ShowResultTest, AnItemWithoutAnyPictureIsLeftOut) {
    // With the fallback frame removed, item 61 has nothing to show and is dropped rather than
    // shown empty.
    CCSpriteFrameCache::sharedSpriteFrameCache()->removeSpriteFrameByName("UI_button_new_tj0003.png");
    CShowResult* g = grid({lost(6, 61, 1), lost(7, 1, 1)});
    EXPECT_EQ(g->getItemCount(), 1) << "neither the item's frame nor the stand-in exists";
    EXPECT_EQ(captions(g), std::vector<std::string>{"银两"});
}

TEST_F(ShowResultTest, SoulsCarryTheirOwnersMarkerAndASoulOfASoulIsLeftOut) {
    // Owners 1001 and 2001 give a general's soul and an equipment soul; owner 5001 is the entry
    // left out.
    CShowResult* g = grid({lost(5, 9, 1, 3, 1001), lost(5, 9, 1, 3, 2001), lost(5, 9, 1, 3, 5001)});
    ASSERT_EQ(g->getItemCount(), 2);
    const char* markers[] = {"UI_button_new_zdjs0017.png", "UI_button_new_zdjs0016.png"};
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(markers[i]);
        std::vector<CCSprite*> sprites = spritesAtZ(g->getItem(i), 0);
        ASSERT_GE(sprites.size(), 3u);
        CCSprite* marker = sprites[2];
        EXPECT_TRUE(showsFrame(marker, markers[i]));
        // 0.9 / 0.7 cancels the cell's 0.7 scale, so the marker appears at 0.9.
        EXPECT_FLOAT_EQ(marker->getScale(), 0.9f / 0.7f);
        // The back frame is 100 x 100.
        EXPECT_EQ(marker->getPosition().x, 50 - 110);
        // Against the 100 × 100 back frame, the marker sits at x 50 − 110 = −60 and y 49.
        EXPECT_EQ(marker->getPosition().y, 49);
    }
}

TEST_F(ShowResultTest, CaptionsCarryTheCountOrLeaveItToTheBadge) {
    struct Case {
        const char* name;
        int count;
        bool onlyCount, badge, showLabel;
        std::vector<std::string> captions;
        std::vector<std::string> badges;
    };
    // A badge replaces the count in the caption but appears only for a count above 1. Count-only
    // captions keep the X form even with a badge, and turning labels off removes badges as well.
    const Case cases[] = {
        {"count 1", 1, false, false, true, {"G1001"}, {}},
        {"count 5", 5, false, false, true, {"G1001X5"}, {}},
        {"count 5 with badge", 5, false, true, true, {"G1001"}, {"5"}},
        {"count 1 with badge", 1, false, true, true, {"G1001"}, {}},
        {"only the count", 1, true, false, true, {"X1"}, {}},
        {"only the count with badge", 7, true, true, true, {"X7"}, {"7"}},
        {"no labels", 5, false, true, false, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CShowResult* g = CShowResult::create();
        g->setOnlyCount(c.onlyCount);
        g->setShowCountBadge(c.badge);
        g->setShowLabel(c.showLabel);
        const BATTLE_RESULT r = result({lost(1, 1001, c.count)});
        g->showResult(&r);
        ASSERT_EQ(g->getItemCount(), 1);
        EXPECT_EQ(captions(g), c.captions);
        std::vector<std::string> badges;
        for (CCLabelBMFont* badge : bitmapLabels(g->getItem(0))) {
            badges.push_back(badge->getString());
            // Badges are right-aligned at (49, −50) in the cell.
            EXPECT_EQ(badge->getAnchorPoint().x, 1);
            EXPECT_EQ(badge->getPosition().x, 49);
            EXPECT_EQ(badge->getPosition().y, -50);
        }
        EXPECT_EQ(badges, c.badges);
    }
}

TEST_F(ShowResultTest, CaptionsFollowTheFontInfo) {
    CShowResult* g = CShowResult::create();
    g->setLabelOffset(CCPoint(3, -90));
    // The caption is scaled by the inverse of the icon scale, 1 / 0.5 = 2, so it keeps its size
    // when the cell shrinks.
    g->setIconScale(0.5f);
    g->setTextColor(ccc3(1, 2, 3));
    const BATTLE_RESULT r = result({lost(1, 1001, 1)});
    g->showResult(&r);
    CCLabelTTF* system = systemLabels(g->getItem(0)).at(0);
    EXPECT_EQ(system->getColor().r, 1);
    EXPECT_EQ(system->getColor().b, 3);
    EXPECT_EQ(system->getFontSize(), 17);
    EXPECT_EQ(system->getPosition().x, 3);
    EXPECT_EQ(system->getPosition().y, -90);
    EXPECT_FLOAT_EQ(system->getScale(), 2);
    EXPECT_EQ(system->getAnchorPoint().y, 0);

    // labelType 0 asks for a bitmap caption, and fontByStar picks its font file by the entry's
    // star.
    CShowResult::FontInfo bitmap;
    bitmap.labelType = 0;
    bitmap.fontByStar = true;
    g->setFontInfo(bitmap);
    g->setOnlyCount(true);
    // Each showResult appends, so this call's cell is item 1 and the next call's is item 2.
    g->showResult(&r);
    ASSERT_EQ(bitmapLabels(g->getItem(1)).size(), 1u);
    EXPECT_STREQ(bitmapLabels(g->getItem(1))[0]->getFntFile(), "word_19_3.fnt") << "font 1900 + star 3";
    EXPECT_TRUE(systemLabels(g->getItem(1)).empty());

    bitmap.labelType = 2;
    g->setFontInfo(bitmap);
    // labelType 2 builds no caption of either kind.
    g->showResult(&r);
    EXPECT_TRUE(bitmapLabels(g->getItem(2)).empty());
    EXPECT_TRUE(systemLabels(g->getItem(2)).empty());
}

TEST_F(ShowResultTest, SortTypesOrderTheCells) {
    const std::vector<BATTLE_LOST> items = {lost(6, 60, 1, 2), lost(1, 1002, 1, 5), lost(2, 2001, 1, 5),
                                            lost(3, 6001, 1, 4)};
    struct Case {
        int sortType;
        std::vector<std::string> order;
    };
    // The stars are 2, 5, 5 and 4. Type 0 keeps the given order, types 1 and 3 give kind order
    // here, and type 2 puts the skill, kind 3, first.
    const Case cases[] = {
        {1, {"G1002", "E2001", "S6001", "item60"}},
        {2, {"S6001", "E2001", "G1002", "item60"}},
        {3, {"G1002", "E2001", "S6001", "item60"}},
        {0, {"item60", "G1002", "E2001", "S6001"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sortType);
        CShowResult* g = CShowResult::create();
        g->setSortType(c.sortType);
        // r is non-const, so a sort done in place would show; the grid has to order its own copy.
        BATTLE_RESULT r = result(items);
        g->showResult(&r);
        EXPECT_EQ(captions(g), c.order);
        EXPECT_EQ(r.lost[0].kind, 6) << "the caller's result is not reordered";
    }
}

TEST_F(ShowResultTest, TheComingSoonPlaceholderHidesItsFramesAndTakesNoTaps) {
    // The owner is static because the setup hook is a plain function pointer, which only a lambda
    // without captures can convert to.
    static Owner owner;
    CShowResult* g = grid({lost(2, 0, 3), lost(0, 0, 1)}, [](CShowResult* g) {
        g->setTouchCallback(&owner, menu_selector(Owner::onTap), CCRect(0, 0, 0, 0));
    });
    ASSERT_EQ(g->getItemCount(), 2) << "template id 0 is shown whatever the kind";
    for (int i = 0; i < 2; ++i) {
        CCNode* cell = g->getItem(i);
        EXPECT_TRUE(showsFile(picture(cell), "UI_button_new_tj0003.png"));
        // The placeholder picture stays at scale 1 even for the equipment kind.
        EXPECT_FLOAT_EQ(picture(cell)->getScale(), 1);
        EXPECT_FALSE(starFrame(cell)->isVisible());
        EXPECT_FALSE(backFrame(cell)->isVisible());
        // Placeholder cells get no tap area, so taps on them reach no owner.
        EXPECT_EQ(tapArea(cell), nullptr);
    }
    EXPECT_EQ(captions(g), (std::vector<std::string>{"敬请期待", "敬请期待"}));
}

TEST_F(ShowResultTest, SuitItemsGlowAndAnUnlitOneIsGrey) {
    CShowResult* g = grid({lost(2, 2501, 1, 3, 0, 1, 1), lost(2, 2502, 1, 3, 0, 1, 0), lost(2, 2001, 1)}, [](CShowResult* g) {
        // Sort type 0 keeps the cells in the order given, so cell i is entry i.
        g->setSortType(0);
    });
    ASSERT_EQ(g->getItemCount(), 3);
    CCTexture2D* coloured = frameTexture("skill_tz_01.png");
    // The unlit glow draws from the shared grey texture rather than the coloured frame.
    CCTexture2D* grey = CSuitEffect::sharedTextureHolder()->greyTexture();
    ASSERT_NE(grey, nullptr);

    std::vector<CSuitEffect*> lit = children<CSuitEffect>(g->getItem(0));
    ASSERT_EQ(lit.size(), 1u);
    EXPECT_EQ(glowTexture(lit[0]), coloured);
    EXPECT_TRUE(showsFile(picture(g->getItem(0)), "e_2501.png"));

    std::vector<CSuitEffect*> unlit = children<CSuitEffect>(g->getItem(1));
    ASSERT_EQ(unlit.size(), 1u);
    EXPECT_EQ(glowTexture(unlit[0]), grey);
    // The unlit cell's picture, star frame and back frame all use different textures from the lit
    // cell's.
    EXPECT_FALSE(showsFile(picture(g->getItem(1)), "e_2502.png")) << "a grey copy";
    EXPECT_FALSE(showsFile(starFrame(g->getItem(1)), "UI_button_bbjn0003.png"));
    EXPECT_FALSE(showsFrame(backFrame(g->getItem(1)), "UI_button_new_duiwu003.png"));

    EXPECT_TRUE(children<CSuitEffect>(g->getItem(2)).empty()) << "not of a suit";
    frames(3);
}

TEST_F(ShowResultTest, SpecialCardsGlowAndUnknownItemsAreCovered) {
    CShowResult* g = grid({lost(1, 1777, 1), lost(1, 1001, 1, 3, 0, 0)}, [](CShowResult* g) { g->setSortType(0); });
    ASSERT_EQ(g->getItemCount(), 2);
    std::vector<C3SEffect*> glows = children<C3SEffect>(g->getItem(0));
    ASSERT_EQ(glows.size(), 1u);
    // The special-card glow's sprite is scaled 0.85.
    EXPECT_EQ(spritesAtZ(glows[0], 0).at(0)->getScale(), 0.85f);
    EXPECT_TRUE(children<C3SEffect>(g->getItem(1)).empty());

    EXPECT_EQ(spritesAtZ(g->getItem(0), 0).size(), 2u) << "picture and star frame";
    std::vector<CCSprite*> covered = spritesAtZ(g->getItem(1), 0);
    // known 0 adds a third sprite, the cover, next to the picture and the star frame.
    ASSERT_EQ(covered.size(), 3u);
    EXPECT_TRUE(showsFrame(covered.back(), "UI_button_new_tj0003.png")) << "the cover comes last, on top";
}

TEST_F(ShowResultTest, TapAreasCarryTheTagOfTheirTagTypeAndReportTaps) {
    // The kind-0 entry takes no cell, so three are shown, in kind order: general, item, silver.
    const std::vector<BATTLE_LOST> items = {lost(6, 60, 1, 3), lost(0, 5, 1), lost(7, 1, 9, 2), lost(1, 1001, 1, 5)};
    struct Case {
        int tagType;
        std::vector<int> tags;
    };
    const Case cases[] = {
        {0, {1, 2, 3}},
        {1, {100000000 * 1 + 5000000 + 1001, 600000000 + 3000000 + 60, 700000000 + 2000000 + 1}},
        {CShowResult::kTagFromOwner, {500, 501, 502}},
        {42, {kCCNodeTagInvalid, kCCNodeTagInvalid, kCCNodeTagInvalid}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tagType);
        Owner owner;
        CShowResult* g = CShowResult::create();
        scene->addChild(g);
        g->setTagType(c.tagType);
        g->setTouchCallback(&owner, menu_selector(Owner::onTap), CCRect(0, 0, 0, 0));
        const BATTLE_RESULT r = result(items);
        g->showResult(&r);
        ASSERT_EQ(g->getItemCount(), 3);
        std::vector<int> tags;
        for (int i = 0; i < 3; ++i) tags.push_back(tapArea(g->getItem(i))->getTag());
        EXPECT_EQ(tags, c.tags);
        EXPECT_TRUE(owner.taps.empty()) << "asking the owner for a tag is no tap";
        g->removeFromParentAndCleanup(true);
    }
}

TEST_F(ShowResultTest, ATapOnACellReachesTheOwnersHandlerWithTheAreaAsSender) {
    Owner owner;
    CShowResult* g = CShowResult::create();
    g->setStartPosition(CCPoint(200, 300));
    // Icon scale 1 keeps the cells unscaled, so the default spacing of 90 puts them at x 200 and
    // 290.
    g->setIconScale(1);
    g->setTouchCallback(&owner, menu_selector(Owner::onTap), CCRect(0, 0, 0, 0));
    const BATTLE_RESULT r = result({lost(1, 1001, 1), lost(8, 1, 1)});
    g->showResult(&r);
    scene->addChild(g);
    CTouchHelper* area = tapArea(g->getItem(0));
    ASSERT_NE(area, nullptr);
    // The general's 60 x 60 picture, scaled 0.84 about its centre at (200, 300).
    EXPECT_EQ(area->getParent(), picture(g->getItem(0)));
    // The picture spans 60 × 0.84 = 50.4, about 174.8 to 225.2 across, so (210, 310) hits cell 1
    // and (290, 300) is the centre of cell 2. The default tag type reports the index tags 1 and 2.
    tapAt(210, 310);
    tapAt(290, 300);
    EXPECT_EQ(owner.taps, (std::vector<int>{1, 2}));
    // x 240 lies past the first picture's right edge at 225.2 and is expected to fall outside the
    // second cell's area too.
    tapAt(240, 300);
    EXPECT_EQ(owner.taps.size(), 2u) << "between the cells";
}

TEST_F(ShowResultTest, ItemTagsOfDistinctItemsNeverCollide) {
    // Items whose tag, summed in 32 bits, lands on another item's tag; each
    // keeps a tag of its own, and those the layout holds read back digit by digit.
    struct Item {
        int kind, star, tid;
    };
    // {8, 3, 5} sums to 803000005, and {7, 103, 5} gives 700000000 + 103000000 + 5, the same. {8,
    // −1, 5} and {7, 99, 5} both give 799000005.
    const Item items[] = {
        {8, 3, 5},  {7, 103, 5},  // star 103 carries into the kind digits
        {8, -1, 5}, {7, 99, 5},   // a negative star borrows from them
        {9, 3, -1}, {9, 2, 999},  // so does a negative template id
        {14, 7, 32767},
    };
    std::vector<BATTLE_LOST> lostItems;
    for (const Item& it : items) lostItems.push_back(lost(it.kind, it.tid, 1, it.star));
    Owner owner;
    CShowResult* g = CShowResult::create();
    // Sort type 0 keeps cell i matching items[i].
    g->setSortType(0);
    g->setTagType(CShowResult::kTagByItem);
    g->setTouchCallback(&owner, menu_selector(Owner::onTap), CCRect(0, 0, 0, 0));
    const BATTLE_RESULT r = result(lostItems);
    g->showResult(&r);
    ASSERT_EQ(g->getItemCount(), 7);
    std::set<int> tags;
    for (int i = 0; i < 7; ++i) {
        const Item& it = items[i];
        SCOPED_TRACE(testing::Message() << it.kind << "/" << it.star << "/" << it.tid);
        const int tag = tapArea(g->getItem(i))->getTag();
        EXPECT_TRUE(tags.insert(tag).second) << tag;
        // Only a star from 0 to 99 and a non-negative id fit the digit layout. Other entries fall
        // back to their 1-based index tag, so {7, 103, 5} at i = 1 gets 2.
        const bool holds = it.star >= 0 && it.star <= 99 && it.tid >= 0;
        if (holds) EXPECT_EQ(tag, it.kind * 100000000 + it.star * 1000000 + it.tid);
        else EXPECT_EQ(tag, i + 1) << "the cell's index tag";
    }
}

TEST_F(ShowResultTest, SelectingMovesOneFrameAndShowsThePreviousBackFrameAgain) {
    std::vector<BATTLE_LOST> items;
    for (int i = 0; i < 6; ++i) items.push_back(lost(7, 1, i + 1));
    CShowResult* g = grid(items);
    // The selection frame goes into cell 2 at z 4 and hides that cell's back frame.
    CCSprite* frame = g->selectItem(2, 4);
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(showsFrame(frame, "UI_button_new_duiwu003_1.png"));
    EXPECT_EQ(frame->getParent(), g->getItem(2));
    EXPECT_EQ(frame->getZOrder(), 4);
    EXPECT_FALSE(backFrame(g->getItem(2))->isVisible());

    // Selecting another cell moves the same frame and shows the previous cell's back frame again.
    EXPECT_EQ(g->selectItem(5, 1), frame) << "one frame for the grid";
    EXPECT_TRUE(backFrame(g->getItem(2))->isVisible());
    EXPECT_FALSE(backFrame(g->getItem(5))->isVisible());
    EXPECT_EQ(frame->getParent(), g->getItem(5));

    // An index past the last cell detaches the frame and leaves every back frame shown.
    EXPECT_EQ(g->selectItem(99, 1), frame);
    EXPECT_EQ(frame->getParent(), nullptr);
    for (int i = 0; i < 6; ++i) EXPECT_TRUE(backFrame(g->getItem(i))->isVisible()) << i;
    // Running a frame drains the autorelease pool, so the count read next is the grid's reference
    // alone.
    frames();
    EXPECT_EQ(frame->retainCount(), 1u) << "the grid keeps the detached frame";
    g->clear();
    EXPECT_EQ(g->getChildrenCount(), 0u);
    // With no cells, the new frame has nowhere to go and stays unattached.
    CCSprite* fresh = g->selectItem(0, 0);
    ASSERT_NE(fresh, nullptr) << "clearing forgets the frame; the next selection makes a new one";
    EXPECT_EQ(fresh->getParent(), nullptr);
}

TEST_F(ShowResultTest, ACellDrawsItsStarFrameOverThePictureOnItsBackFrame) {
    CShowResult* g = CShowResult::create();
    g->setStartPosition(CCPoint(320, 480));
    const BATTLE_RESULT r = result({lost(8, 1, 1)});
    g->showResult(&r);
    scene->addChild(g);
    frames();
    // At scale 0.7 the star frame reaches 23 points from the centre, the
    // back frame 35 and the selection frame 36.
    EXPECT_COLOR_NEAR(pixel(320, 480), kStarColour.r, kStarColour.g, kStarColour.b, 8);
    // x 349 is 29 from the centre: outside the star frame's 23, inside the back frame's 35, and
    // after selection inside the selection frame's 36.
    EXPECT_COLOR_NEAR(pixel(349, 480), kBackColour.r, kBackColour.g, kBackColour.b, 8);
    g->selectItem(0, 1);
    frames();
    EXPECT_COLOR_NEAR(pixel(349, 480), kSelectColour.r, kSelectColour.g, kSelectColour.b, 8);
}

TEST_F(ShowResultTest, TheItemCallbackDecoratesEachCellBelowItsPicture) {
    Owner owner;
    CShowResult* g = CShowResult::create();
    g->setItemCallback(&owner, callfuncN_selector(Owner::decorate));
    const BATTLE_RESULT r = result({lost(7, 1, 1), lost(8, 1, 1), lost(9, 1, 1)});
    g->showResult(&r);
    EXPECT_EQ(owner.decorations, 3);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        std::vector<CCNode*> under;
        CCArray* kids = g->getItem(i)->getChildren();
        for (unsigned k = 0; k < kids->count(); ++k) {
            auto* node = static_cast<CCNode*>(kids->objectAtIndex(k));
            // Decorations are added at z −3, under the picture.
            if (node->getZOrder() == -3) under.push_back(node);
        }
        // The owner adds a child to the first and third decoration only.
        ASSERT_EQ(under.size(), i == 1 ? 0u : 1u);
        // 1 / 0.7 cancels the cell's scale, so decorations keep their own size.
        if (!under.empty()) EXPECT_FLOAT_EQ(under[0]->getScale(), 1 / 0.7f);
    }
}

// ---- glows and animation ----

class Finished : public CCObject {
public:
    // Records each node the animation callback passes in.
    void done(CCNode* node) { nodes.push_back(node); }
    std::vector<CCNode*> nodes;
};

TEST_F(ShowResultTest, GlowsLoopTheirFrames) {
    CSuitEffect* suit = CSuitEffect::create(CSuitEffect::sharedTextureHolder(), false);
    ASSERT_NE(suit, nullptr);
    CCAnimation* suitFrames = runningAnimation(spritesAtZ(suit, 0).at(0));
    ASSERT_NE(suitFrames, nullptr);
    // The suit glow loops 15 frames at 0.05 s each.
    EXPECT_EQ(suitFrames->getFrames()->count(), 15u);
    EXPECT_FLOAT_EQ(suitFrames->getDelayPerUnit(), 0.05f);

    C3SEffect* special = C3SEffect::create();
    ASSERT_NE(special, nullptr);
    CCAnimation* specialFrames = runningAnimation(spritesAtZ(special, 0).at(0));
    ASSERT_NE(specialFrames, nullptr);
    EXPECT_EQ(specialFrames->getFrames()->count(), 29u);
    // Only some card ids get a special glow: 1777 does, 1001 does not.
    EXPECT_EQ(C3SEffect::getInstance()->createForCard(1001), nullptr);
    EXPECT_NE(C3SEffect::getInstance()->createForCard(1777), nullptr);

    scene->addChild(suit);
    scene->addChild(special);
    frames(40);
    // After 40 frames the looping action is still running on the sprite.
    EXPECT_EQ(spritesAtZ(suit, 0).at(0)->numberOfRunningActions(), 1u) << "still looping";
}

TEST_F(ShowResultTest, AnAnimationPlaysItsFramesInOrderOnceOrForEver) {
    struct Case {
        const char* name;
        int first, last;
        bool reversed;
        std::vector<CCTexture2D*> order;
    };
    std::vector<CCTexture2D*> up, down;
    for (int n = 1; n <= 5; ++n) {
        char name[32];
        std::snprintf(name, sizeof name, "anim_%02d.png", n);
        up.push_back(frameTexture(name));
    }
    // down lists the same five textures, from 5 to 1.
    down.assign(up.rbegin(), up.rend());
    const Case cases[] = {
        {"5 to 1 plays 1 to 5", 5, 1, false, up},
        {"reversed", 1, 5, true, down},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Finished finished;
        // Both forms play at 0.05 s per frame, as checked below. Without the reversed flag the
        // lower number plays first, whichever end is given first.
        CAnimation* node =
            c.reversed ? CAnimation::create(c.first, c.last, "anim_%02d.png", 20, true, &finished,
                                            callfuncN_selector(Finished::done))
                       : CAnimation::create(c.first, c.last, "anim_%02d.png", &finished, callfuncN_selector(Finished::done));
        ASSERT_NE(node, nullptr);
        std::vector<CCTexture2D*> order;
        // The animation's frame list shows the playing order.
        CCArray* shown = node->getAnimation()->getFrames();
        for (unsigned i = 0; i < shown->count(); ++i)
            order.push_back(static_cast<CCAnimationFrame*>(shown->objectAtIndex(i))->getSpriteFrame()->getTexture());
        EXPECT_EQ(order, c.order);
        EXPECT_FLOAT_EQ(node->getAnimation()->getDelayPerUnit(), 0.05f);
        CCSprite* sprite = spritesAtZ(node, 0).at(0);
        EXPECT_EQ(sprite->getTexture(), up[0]) << "it starts on the lower number";
        scene->addChild(node);
        // The callback must not run within the first two test frames and must run exactly once by
        // the fifth.
        frames(2);
        EXPECT_TRUE(finished.nodes.empty());
        frames(3);
        EXPECT_EQ(finished.nodes, std::vector<CCNode*>{sprite}) << "called once, with the sprite";
        node->removeFromParentAndCleanup(true);
    }

    // With no callback the animation repeats, and after 20 frames its action is still running.
    CAnimation* forever = CAnimation::create(1, 3, "anim_%02d.png", 10, false, nullptr, nullptr);
    scene->addChild(forever);
    frames(20);
    EXPECT_EQ(spritesAtZ(forever, 0).at(0)->numberOfRunningActions(), 1u);
    // A frame pattern with nothing to load gives no node.
    EXPECT_EQ(CAnimation::create(1, 3, "missing_%02d.png", nullptr, nullptr), nullptr);
}

}  // namespace

// ---- the rewards message ----

class RewardMessageTest : public GridTest {};

TEST_F(RewardMessageTest, MessageKind5ShowsTheLastBattlesRewardsInAGrid) {
    // runWithScene takes the director's own reference, so the autoreleased scene outlives the
    // pool.
    TestScene* scene = new TestScene();
    scene->autorelease();
    velkor::CBaseLayer* host = velkor::CBaseLayer::create();
    scene->addChild(host);
    CCDirector::sharedDirector()->runWithScene(scene);
    frames();
    // The dialog's grid is expected to show this stored result.
    GameInfo::getInstance()->getBattleRet() = result({lost(8, 1, 30), lost(1, 1001, 1)});

    // Message kind 5 builds a CMessageDlg holding one CShowResult of the last battle's rewards.
    host->showMessage(nullptr, 5, nullptr, 1, -1, nullptr, nullptr, nullptr, nullptr);
    auto* dlg = dynamic_cast<CMessageDlg*>(velkor::CShowMessage::currentMessageDlg());
    ASSERT_NE(dlg, nullptr);
    ASSERT_NE(dlg->getTitleLabel(), nullptr);
    EXPECT_STREQ(dlg->getTitleLabel()->getString(), "副本全三星奖励");
    ASSERT_NE(dlg->getTextLabel(), nullptr);
    EXPECT_STREQ(dlg->getTextLabel()->getString(), "获得奖励：");
    std::vector<CShowResult*> grids = children<CShowResult>(dlg);
    ASSERT_EQ(grids.size(), 1u);
    // The grid is placed at (110, 500) in the dialog.
    EXPECT_EQ(grids[0]->getPosition().x, 110);
    EXPECT_EQ(grids[0]->getPosition().y, 500);
    // Cells come out in kind order, so the general comes before kind 8.
    EXPECT_EQ(captions(grids[0]), (std::vector<std::string>{"G1001", "元宝X30"}));
    frames(2);
}
