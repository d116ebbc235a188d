// The team screen: one page per team slot and the companions page after them
// in a paged view, swipes and tabs that turn the pages on the stepped clock,
// taps on the general, and the own lineup against another player's.

#include "cards/TeamStaticLayer.h"

#include "CCSprite.h"
#include "CCSpriteFrameCache.h"
#include "CardsTestSupport.h"
#include "cards/TeamButtenCompanionsLayer.h"
#include "cards/TeamButtenLayer.h"
#include "cards/TeamInfoTittleSimple.h"
#include "data/BattleCardInfo.h"
#include "framework/LoadInfo.h"
#include "framework/ScrollView.h"
#include "framework/ShowResult.h"

using namespace cocos2d;
using cards_test::Touch;

namespace {

// A finger on the page, below the general's figure.
constexpr float kSwipeY = 300;
// The middle of the general's figure.
const CCPoint kFigure{300, 600};

// Builds the team screen in a LineupTest scene and drives it. screen() creates the screen and lets
// it enter, offset() reads where the paged view stands, swipe() drags across a page and glide()
// steps the clock until a page turn ends. Tests read the page through getflag() and through the
// team flag stored in GameInfo.
class TeamScreenTest : public cards_test::LineupTest {
protected:
    void SetUp() override {
        LineupTest::SetUp();
        // Each test builds its screen only after SetUp, so these names already have 100 by 100
        // solid frames in the cache.
        for (const char* frame : {"UI_button_new_duiwu004.png", "UI_button_new_duiwu002.png", "UI_button_new_xhb0000.png",
                                  "UI_button_new_duiwu003.png"})
            addSolidFrame(frame, 100, 100);
        GameInfo::getInstance()->getPlayerInfo().level = 30;
        // Seven matches the seven slot pages that ASlotPastTheSeventhIsNotShown expects from a
        // lineup of eight.
        GameInfo::getInstance()->getPlayerInfo().warrios = 7;
    }
    // The own lineup of n generals (gids 100 + i), place i.
    static void ownOf(int n) {
        // Each general gets tid 1001 and slot index 20 + i, so ownOf(2) puts gid 100 on place 0
        // and gid 101 on place 1.
        for (int i = 0; i < n; ++i) placeGeneral(100 + i, 1001, 3, i, 20 + i);
    }
    TeamStaticLayer* screen(velkor::BattleCardInfo* team = nullptr) {
        // With a lineup the screen shows that team, which the tests treat as another player's;
        // without one it shows the own lineup.
        TeamStaticLayer* made = team ? TeamStaticLayer::create(team) : TeamStaticLayer::create();
        EXPECT_NE(made, nullptr);
        scene->addChild(made);
        // The frames after addChild let the screen enter the scene and lay out its pages before a
        // test reads them.
        frames();
        return made;
    }
    // Page n stands at offset -640 * n, so slot 1 reads -640 and the page after three slots reads
    // -1920.
    static float offset(TeamStaticLayer* team) { return team->getScrollView()->getContentOffset().x; }
    // Runs frames of `step` seconds until the glide ends; the time it took.
    static float glide(TeamStaticLayer* team, float step = 0.005f) {
        // A step smaller than the default measures the glide more finely; kFrame is put back
        // before returning, so later frames() calls are unchanged.
        CCDirector::sharedDirector()->setFixedDeltaTime(step);
        float took = 0;
        // The glide counts as running while the content node has actions. 1000 frames cap the loop
        // at 5 seconds with the default step, and the sum can overshoot the true duration by up to
        // one step.
        for (int i = 0; i < 1000 && team->getContent()->numberOfRunningActions() > 0; ++i) {
            frames();
            took += step;
        }
        CCDirector::sharedDirector()->setFixedDeltaTime(kFrame);
        return took;
    }
    // Both moves stay at kSwipeY, below the figure, so the finger never passes over kFigure.
    static void swipe(float dx) { Touch::drag(CCPoint(320, kSwipeY), {CCPoint(320 + dx / 2, kSwipeY), CCPoint(320 + dx, kSwipeY)}); }

    // The screen drawn headless with placeholder art in solid colours: the
    // first page's general, its weapon slot and the title bar's strip show
    // where their nodes stand.
    void expectDrawn(const std::string& picture) {
        // The probe colours all differ, so a pixel near a node tells which node is drawn there.
        const ccColor4B figure{20, 20, 220, 255}, weapon{20, 200, 20, 255}, strip{220, 220, 20, 255};
        addSolidFrame("UI_button_new_duiwu005.png", 640, 200, strip);
        addSolidFrame("UI_button_new_duiwu012.png", 100, 100, weapon);
        art.solidPng("g1001_l.png", 300, 400, figure);
        ownOf(2);
        // Flag 0 opens the first page at offset 0, where that page's general and slots stand on
        // the screen.
        GameInfo::getInstance()->setTeamFlag(0);
        TeamStaticLayer* team = screen();
        frames(2);
        cards_test::saveScreenshot(picture);
        auto expectColour = [&](CCNode* node, const CCPoint& inside, const ccColor4B& c) {
            ASSERT_NE(node, nullptr);
            const CCPoint world = node->convertToWorldSpace(inside);
            // The pixel at the probe's world point must be within 8 of the expected colour on each
            // channel.
            EXPECT_COLOR_NEAR(pixel(static_cast<int>(world.x), static_cast<int>(world.y)), c.r, c.g, c.b, 8);
        };
        CTeamButtenLayer* first = team->getPages().at(0);
        {
            SCOPED_TRACE("the general");
            // The general is the only sprite 300 points wide, from the 300 by 400 g1001_l.png, and
            // (150, 200) is its middle.
            expectColour(cards_test::findNode<CCSprite>(first, [](CCSprite* s) { return s->getContentSize().width == 300; }),
                         CCPoint(150, 200), figure);
        }
        {
            SCOPED_TRACE("the weapon slot");
            auto* cache = CCSpriteFrameCache::sharedSpriteFrameCache();
            // Slot item 1 is the weapon slot, drawn with the green duiwu012 frame, which is probed
            // at its middle.
            expectColour(cards_test::findNode<CCSprite>(first->getSlotItem(1), [&](CCSprite* s) {
                             return s->isFrameDisplayed(cache->spriteFrameByName("UI_button_new_duiwu012.png"));
                         }),
                         CCPoint(50, 50), weapon);
        }
        {
            SCOPED_TRACE("the title bar");
            auto* cache = CCSpriteFrameCache::sharedSpriteFrameCache();
            // The corner point (5, 5) lies inside the strip's 640 by 200 frame.
            expectColour(cards_test::findNode<CCSprite>(team->getTitleBar(), [&](CCSprite* s) {
                             return s->isFrameDisplayed(cache->spriteFrameByName("UI_button_new_duiwu005.png"));
                         }),
                         CCPoint(5, 5), strip);
        }
    }
};

// The design height is 1136 here, against the base fixture whose screenshot is named team_960. The
// same probes must hold on the taller layout.
class TallTeamScreenTest : public TeamScreenTest {
protected:
    float designHeight() const override { return 1136; }
};

TEST_F(TeamScreenTest, DrawnOnTheScreen) { expectDrawn("team_960"); }

TEST_F(TallTeamScreenTest, DrawnOnATallScreen) { expectDrawn("team_1136"); }

TEST_F(TeamScreenTest, APagePerSlotThenTheCompanionsAndTabsTurnToThem) {
    ownOf(3);
    TeamStaticLayer* team = screen();
    ASSERT_EQ(team->getPages().size(), 3u);
    // Slot pages stand one screen width apart at 640 * i, and the companions page follows at 640 *
    // 3 = 1920.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(team->getPages()[i]->getPositionX(), 640 * i);
    ASSERT_NE(team->getCompanionsPage(), nullptr);
    EXPECT_EQ(team->getCompanionsPage()->getPositionX(), 1920);
    EXPECT_EQ(lineup->teamCount, 3) << "the scene keeps the slot count";

    struct Case {
        int tag;
        int selected;
        float offset;
    };
    // Tab tag t turns to slot t - 1, and tag 8 turns to the companions. The cases go right and
    // then back, so each glide starts from another page.
    const Case cases[] = {{8, TeamStaticLayer::kCompanionsPage, -1920}, {2, 1, -640}, {1, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        CCNode* tab = CCNode::create();
        tab->setTag(c.tag);
        team->onTitleMenu(tab);
        glide(team);
        EXPECT_EQ(team->getflag(), c.selected);
        EXPECT_EQ(GameInfo::getInstance()->getTeamFlag(), c.selected);
        EXPECT_FLOAT_EQ(offset(team), c.offset);
    }
}

TEST_F(TeamScreenTest, SwipesOfMoreThan150PointsTurnThePageAndShorterOnesGlideBack) {
    ownOf(3);
    struct Case {
        const char* what;
        int from;
        float dx;
        int to;
    };
    const Case cases[] = {
        {"150 to the left stays", 1, -150, 1},
        {"151 to the left: the next slot", 1, -151, 2},
        {"151 to the right: the one before", 1, 151, 0},
        {"from the last slot: the companions", 2, -200, TeamStaticLayer::kCompanionsPage},
        {"back from the companions: the last slot", TeamStaticLayer::kCompanionsPage, 200, 2},
        {"past the first page stays", 0, 200, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The flag is stored before screen() so that the screen opens on the case's start page.
        GameInfo::getInstance()->setTeamFlag(c.from);
        TeamStaticLayer* team = screen();
        team->selectPage(c.from);
        team->scrollToPage(0);
        swipe(c.dx);
        EXPECT_EQ(team->getflag(), c.to);
        const float from = offset(team);
        // The companions come after three slots, so they take page index 3: slot 2 gives -1280 and
        // the companions give -1920.
        const float target = -640.0f * (c.to == TeamStaticLayer::kCompanionsPage ? 3 : c.to);
        // For a start at rest, one page of 640 points takes 640 / 3200 = 0.2 s. The tolerance of
        // 0.0125 s allows two and a half frames of the 0.005 s step.
        const float took = glide(team);
        EXPECT_FLOAT_EQ(offset(team), target);
        // Within the frames that start and end the move.
        EXPECT_NEAR(took, std::fabs(from - target) / 3200, 0.0125f) << "the glide's speed is 3200 points a second";
        // The screen is removed so the next case builds a fresh one from its own stored flag.
        team->removeFromParent();
    }
}

TEST_F(TeamScreenTest, AStoredCompanionsFlagWithFewerSlotsOpensOnTheCompanions) {
    ownOf(3);
    GameInfo::getInstance()->setTeamFlag(TeamStaticLayer::kCompanionsPage);
    TeamStaticLayer* team = screen();
    // The stored companions flag is read as page 3, the page after the three slots, and the view
    // opens there at -1920.
    EXPECT_EQ(team->getflag(), 3);
    EXPECT_FLOAT_EQ(offset(team), -1920);
    EXPECT_EQ(team->getTitleBar()->getSelectedTab(), TeamStaticLayer::kCompanionsPage);

    // A tap at the figure's point on the companions page asks for no dialog and leaves the page
    // where it is.
    Touch::drag(kFigure, {});
    EXPECT_TRUE(lineup->dialogsAsked.empty()) << "no general on the companions page";
    EXPECT_FLOAT_EQ(offset(team), -1920);
    swipe(200);
    EXPECT_EQ(team->getflag(), 2);
}

TEST_F(TeamScreenTest, ATapOnTheGeneralOpensItsDialogOwnToChangeViewedToLook) {
    ownOf(2);
    // Another player's lineup of gids 71 and 72, both tid 1001, which is held outside GameInfo.
    velkor::BattleCardInfo viewed;
    for (int gid : {71, 72}) {
        GeneralInBattle g;
        g.gid = gid;
        g.tid = 1001;
        viewed.addGeneralInBattle(g);
    }
    // Flag 1 and index 5 are stored first, so the test can check that the viewed screen leaves
    // both untouched.
    GameInfo::getInstance()->setTeamFlag(1);
    GameInfo::getInstance()->setFormationSelectIndex(5);

    TeamStaticLayer* other = screen(&viewed);
    EXPECT_EQ(other->getflag(), 0) << "another player's lineup opens on its first slot";
    // A 200-point swipe to the left turns to the second slot, gid 72, which the tap then asks for.
    swipe(-200);
    Touch::drag(kFigure, {});
    EXPECT_EQ(lineup->dialogsAsked, (std::vector<std::string>{"general 0 72"}));
    EXPECT_EQ(GameInfo::getInstance()->getTeamFlag(), 1) << "another player's lineup never moves the team flag";
    EXPECT_EQ(GameInfo::getInstance()->getFormationSelectIndex(), 5);
    other->removeFromParent();
    // Closing the viewed screen's dialogs and clearing the log lets the own screen's tap be
    // checked on its own.
    host->closeAllDlg();

    lineup->dialogsAsked.clear();
    TeamStaticLayer* own = screen();
    // The own lineup opens on the stored flag 1, which holds gid 101.
    EXPECT_EQ(own->getflag(), 1);
    Touch::drag(kFigure, {});
    EXPECT_EQ(lineup->dialogsAsked, (std::vector<std::string>{"general 7 101"}));
    // Index 2 is place 1 plus one, the same place-plus-one that the formation screen's taps set.
    EXPECT_EQ(GameInfo::getInstance()->getFormationSelectIndex(), 2) << "the place of the selected slot's general";
}

TEST_F(TeamScreenTest, ASlotPastTheSeventhIsNotShown) {
    // The small picture of tid 1001; the title bar's grid shows an icon for each shown slot.
    art.solidPng("g1001_s.png", 100, 100, {20, 20, 220, 255});
    ownOf(8);
    // Stdout is captured while the screen is built, because the eighth slot is reported there.
    testing::internal::CaptureStdout();
    TeamStaticLayer* team = screen();
    const std::string log = testing::internal::GetCapturedStdout();
    EXPECT_EQ(team->getPages().size(), 7u);
    EXPECT_EQ(team->getCompanionsPage()->getPositionX(), 640 * 7);
    // A content width of 640 * 8 = 5120 covers the seven slot pages and the companions page.
    EXPECT_EQ(team->getContent()->getContentSize().width, 640 * 8);
    EXPECT_EQ(team->getCompanionsPage()->getFateNodes().size(), 7u) << "the fate list has a node per shown slot";
    EXPECT_EQ(team->getTitleBar()->getGrid()->getItemCount(), 8) << "seven icons and the companions' tab";
    EXPECT_NE(log.find("a lineup of 8"), std::string::npos) << "the eighth slot is told in the log";
}

}  // namespace
