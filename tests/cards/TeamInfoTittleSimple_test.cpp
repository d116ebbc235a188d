/*
 * Tests the team title bar, a scrolling grid of tabs: one icon per general, then free place tabs
 * that are open or locked by level, then a companions tab. Taps go through onTabTouched. A tap
 * there opens the bag, shows a notice or switches to the team or formation scene, and it answers
 * an icon's kTagFromOwner question with the slot's tag. Other tests cover tab selection, scrolling
 * to a tab and the arrow states, and a viewed lineup that ignores tab taps. The last one checks
 * that a real touch on a tab reaches the target given to create.
 */
#include "cards/TeamInfoTittleSimple.h"

#include "CCMenu.h"
#include "CCSprite.h"
#include "CCSpriteFrameCache.h"
#include "CardsTestSupport.h"
#include "data/BattleCardInfo.h"
#include "framework/ScrollMoveMenu.h"
#include "framework/ShowResult.h"
#include "framework/TouchHelper.h"

using namespace cocos2d;
using cards_test::CardsTest;
using cards_test::LineupScene;
using velkor::CTeamInfoTittleSimple;

namespace {

constexpr const char* kOpen = "UI_button_new_duiwu004.png";
constexpr const char* kLocked = "UI_button_new_duiwu002.png";
constexpr const char* kCompanions = "UI_button_new_xhb0000.png";

class TitleBarTest : public cards_test::LineupTest {
protected:
    void SetUp() override {
        LineupTest::SetUp();
        for (const char* frame : {kOpen, kLocked, kCompanions, "UI_button_new_duiwu003.png"}) addSolidFrame(frame, 100, 100);
        art.solidPng("g1001_s.png", 60, 60, {1, 1, 1, 255});
        GameInfo::getInstance()->getPlayerInfo().warrios = 5;
    }
    // A lineup of n generals with the slots its owner's level opens.
    static void lineupOf(int n, int level) {
        // Each general takes place i, with gids counting up from 100; setPlayerLevel sets the
        // level the free tabs are locked against.
        for (int i = 0; i < n; ++i) placeGeneral(100 + i, 1001, 3, i, 20 + i);
        GameInfo::getInstance()->getBattleCardInfo().setPlayerLevel(level);
    }
    CTeamInfoTittleSimple* bar(velkor::BattleCardInfo* team = nullptr) {
        CTeamInfoTittleSimple* made =
            team ? CTeamInfoTittleSimple::create(&taps, menu_selector(cards_test::Taps::onTap), team) : CTeamInfoTittleSimple::create();
        // build is called before the grid is ever read.
        made->build();
        host->addChild(made);
        return made;
    }
    // What each tab after the icons shows: open, locked or companions.
    static std::vector<std::string> freeTabs(CTeamInfoTittleSimple* title, int from) {
        std::vector<std::string> out;
        auto* cache = CCSpriteFrameCache::sharedSpriteFrameCache();
        for (int i = from; i < title->getGrid()->getItemCount(); ++i) {
            CCNode* tab = title->getGrid()->getItem(i);
            std::string kind = "?";
            for (CCSprite* s : cards_test::allNodes<CCSprite>(tab)) {
                if (s->isFrameDisplayed(cache->spriteFrameByName(kOpen))) kind = "open";
                // A locked tab's last text is its opening level message, kept so that locks can be
                // told apart.
                if (s->isFrameDisplayed(cache->spriteFrameByName(kLocked))) kind = "locked " + cards_test::texts(tab).back();
                if (s->isFrameDisplayed(cache->spriteFrameByName(kCompanions))) kind = "companions";
            }
            out.push_back(kind);
        }
        return out;
    }
    void tap(int tag) {
        CCNode* tab = CCNode::create();
        // The sender here is a new node carrying just the tag.
        tab->setTag(tag);
        title->onTabTouched(tab);
    }

    CTeamInfoTittleSimple* title = nullptr;
    cards_test::Taps taps;
};

TEST_F(TitleBarTest, IconsForTheGeneralsThenOpenLockedAndCompanionTabs) {
    lineupOf(3, 20);
    title = bar();
    // Three icons, two open tabs, tabs locked at 30 and 40, and the companions tab make eight
    // items.
    ASSERT_EQ(title->getGrid()->getItemCount(), 8);
    EXPECT_EQ(freeTabs(title, 3),
              (std::vector<std::string>{"open", "open", "locked 30级开启", "locked 40级开启", "companions"}));
}

class FormationTitleBarTest : public TitleBarTest {
protected:
    int16_t sceneId() const override { return 900; }
};

TEST_F(FormationTitleBarTest, OnTheFormationScreenTheLastTabIsLocked) {
    lineupOf(3, 20);
    title = bar();
    // On scene 900, index 7 shows a lock reading level 0 instead of the companions tab.
    EXPECT_EQ(freeTabs(title, 7), (std::vector<std::string>{"locked 0级开启"}));
}

TEST_F(TitleBarTest, FreeTabsTellWhenTheyOpenOrOfferTheBag) {
    lineupOf(3, 20);
    title = bar();
    tap(6);
    // Tag 6 is the first locked tab, and its notice names its opening level, 30.
    EXPECT_EQ(host->notices, std::vector<std::string>{"等级不够无法解锁 30 级解锁"});
    EXPECT_TRUE(lineup->asked.empty());

    tap(4);
    EXPECT_EQ(lineup->asked, std::vector<std::string>{"bag 1"});
    // Tag 4 is the first open tab after the three icons; it asks for bag 1 and stores place 3 as
    // 4.
    EXPECT_EQ(GameInfo::getInstance()->getFormationSelectIndex(), 4) << "the first free place, 3, as its number";

    tap(2);
    // Tag 2 is the second general's icon; it sets team flag 1 and asks for the team scene.
    EXPECT_EQ(lineup->asked, (std::vector<std::string>{"bag 1", "team flag 1", "team scene"}));
    EXPECT_EQ(GameInfo::getInstance()->getTeamFlag(), 1);

    tap(CTeamInfoTittleSimple::kTagFormation);
    EXPECT_EQ(lineup->asked.back(), "formation scene");
}

TEST_F(TitleBarTest, WithEveryPlaceTakenAFreeTabOpensNoBag) {
    lineupOf(3, 20);
    // With all nine places recorded as taken, any free tab refuses with the maximum notice.
    for (int p = 0; p < 9; ++p) lineup->record[p] = velkor::GENERAL_POS{500 + p, 1};
    title = bar();
    tap(4);
    EXPECT_TRUE(lineup->asked.empty());
    EXPECT_EQ(host->notices, std::vector<std::string>{"超出当前允许最大上阵人数"});
}

TEST_F(TitleBarTest, SelectingAndScrollingToTabs) {
    lineupOf(5, 40);
    title = bar();
    title->selectTab(5);
    // With five generals, index 5 is past the last icon at 4, and the selection lands on 7.
    EXPECT_EQ(title->getSelectedTab(), 7) << "past the lineup the companions tab is current";
    title->selectTab(2);
    EXPECT_EQ(title->getSelectedTab(), 2);

    title->scrollToTab(6);
    // The shift of 378 is three tabs of 126, so tabs 3 to 6 are shown and tab 6 is the fourth.
    EXPECT_EQ(title->getScrollMenu()->getContentOffset().x, -378) << "tab 6 becomes the fourth shown";
    title->scrollToTab(5);
    // Tab 5 is already among tabs 3 to 6.
    EXPECT_EQ(title->getScrollMenu()->getContentOffset().x, -378) << "a shown tab moves nothing";

    struct Arrows {
        int from;
        bool back, on;
    };
    // Arrow 1 goes back and arrow 2 goes on: from tab 0 only on is enabled, from 4 the end is
    // reached so only back is, and from 2 both are.
    for (const Arrows& a : {Arrows{0, false, true}, Arrows{4, true, false}, Arrows{2, true, true}}) {
        SCOPED_TRACE(a.from);
        title->showFromTab(a.from);
        CCMenu* arrows = title->getScrollMenu()->getArrowMenu();
        EXPECT_EQ(static_cast<CCMenuItem*>(arrows->getChildByTag(1))->isEnabled(), a.back);
        EXPECT_EQ(static_cast<CCMenuItem*>(arrows->getChildByTag(2))->isEnabled(), a.on);
    }
}

TEST_F(TitleBarTest, AnotherPlayersLineupIsWiderAndTakesNoTapButTheIcons) {
    velkor::BattleCardInfo other;
    GeneralInBattle g;
    g.gid = 9;
    g.tid = 1001;
    other.addGeneralInBattle(g);
    CTeamInfoTittleSimple* viewed = bar(&other);
    EXPECT_EQ(viewed->getScrollMenu()->getView()->getViewSize().width, 565);
    // A viewed bar has no button menu at all, and building it leaves the own lineup in its team
    // state.
    EXPECT_EQ(viewed->getButtonMenu(), nullptr);
    title = viewed;
    velkor::BattleCardInfo& own = GameInfo::getInstance()->getBattleCardInfo();
    EXPECT_TRUE(own.isStateTeam());

    // The bar's own handler ignores another player's tabs but the icons' question.
    CTeamInfoTittleSimple* plain = CTeamInfoTittleSimple::create(nullptr, nullptr, &other);
    plain->build();
    host->addChild(plain);
    title = plain;
    // Tabs 1 and 6 and the formation tag do nothing for another player's lineup.
    for (int tag : {1, 6, CTeamInfoTittleSimple::kTagFormation}) tap(tag);
    EXPECT_TRUE(lineup->asked.empty());
    EXPECT_TRUE(host->notices.empty());
    CCNode* probe = CCNode::create();
    CCNode* answer = CCNode::create();
    answer->setTag(0);
    probe->setTag(CShowResult::kTagFromOwner);
    probe->setUserObject(answer);
    plain->onTabTouched(probe);
    // Slot index 0 is answered with tag 1, which matches the tags from 1 of the touch areas below.
    EXPECT_EQ(answer->getTag(), 1) << "an icon's tap area takes its slot's tag";
}

TEST_F(TitleBarTest, TapsOnTheTabsReachTheTarget) {
    lineupOf(2, 20);
    title = bar(&GameInfo::getInstance()->getBattleCardInfo());
    frames();
    std::vector<int> tags;
    for (CTouchHelper* area : cards_test::allNodes<CTouchHelper>(title->getGrid())) tags.push_back(area->getTag());
    // Each of the eight tabs gets a touch area, tagged 1 to 8 in grid order.
    EXPECT_EQ(tags, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    CTouchHelper* fourth = cards_test::allNodes<CTouchHelper>(title->getGrid())[3];
    // A point inside the fourth tab, taken in its parent's space, gets a finger down and up.
    const CCPoint at = fourth->getParent()->convertToWorldSpace(CCPoint(50, 50));
    Finger::down(at.x, at.y);
    Finger::up(at.x, at.y);
    // The target sees a single tap, carrying that tab's tag, 4.
    EXPECT_EQ(taps.tags, std::vector<int>{4});
}

}  // namespace
