// One page of the team screen: which equipment slots its owner's level opens,
// what a tap on a slot asks for on the own and on a viewed lineup, and where
// the stars stand over the name plate.

#include "cards/TeamButtenLayer.h"

#include "CardsTestSupport.h"
#include "data/BattleCardInfo.h"
#include "framework/LoadInfo.h"

using namespace cocos2d;

namespace {

// Registers the name plate, star and lock frames the page draws.
class TeamButtonsTest : public cards_test::LineupTest {
protected:
    void SetUp() override {
        LineupTest::SetUp();
        addSolidFrame("UI_button_new_duiwu007.png", 340, 40);
        addSolidFrame("UI_button_new_fb0005.png", 20, 20);
        addSolidFrame("UI_button_new_duiwu002.png", 40, 40);
    }
    // The own lineup's owner is at the level; slot 0 holds a general wearing
    // a weapon (gid 21), an amulet (gid 24) and an armour still loading (-1).
    velkor::BattleCardInfo& ownLineup(int level) {
        GameInfo::getInstance()->getPlayerInfo().level = static_cast<int16_t>(level);
        placeGeneral(11, 1001, 3, 0, 20);
        velkor::BattleCardInfo& own = GameInfo::getInstance()->getBattleCardInfo();
        // The page takes its owner's level from the lineup, so the level is set there as well as
        // on the player.
        own.setPlayerLevel(level);
        wear(own);
        return own;
    }
    static void wear(velkor::BattleCardInfo& team) {
        GeneralCardClint& g = team.getGeneralByIndex(0);
        g.weapon = {21, 2001};
        // Armour gid -1 marks an item still loading; only the weapon and the amulet are actually
        // worn, with kinds 1 and 4.
        g.armor = {-1, 0};
        g.amulet = {24, 2005};
        for (auto [gid, tid, kind] : {std::tuple{21, 2001, 1}, std::tuple{24, 2005, 4}}) {
            velkor::EquipCardEx e = equipment(tid);
            e.gid = gid;
            e.kind = static_cast<uint8_t>(kind);
            team.wearEquip(0, e);
        }
    }
    CTeamButtenLayer* page(velkor::BattleCardInfo& team) {
        CTeamButtenLayer* made = CTeamButtenLayer::create(0, &team);
        EXPECT_NE(made, nullptr);
        // reLoadInfo runs before the page is added, so the tests read its reloaded state.
        made->reLoadInfo();
        scene->addChild(made);
        return made;
    }
    // The slot's own item is the sender, as the menu would send it.
    void tapSlot(CTeamButtenLayer* p, int kind) { p->onSlotMenu(p->getSlotItem(kind)); }
};

TEST_F(TeamButtonsTest, TheLeftSlotsOpenAtTheirLevels) {
    struct Case {
        int level;
        std::vector<std::string> locks;  // kinds 1 to 6
    };
    // Kind 4 opens at 15, kind 5 at 5 and kind 6 at 10; level 5 shows that a level equal to the
    // slot's opens it.
    const Case cases[] = {
        {4, {"", "", "", "15级开启", "5级开启", "10级开启"}},
        {5, {"", "", "", "15级开启", "", "10级开启"}},
        {15, {"", "", "", "", "", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        // Each case starts from an empty own lineup before ownLineup fills it again.
        GameInfo::getInstance()->getBattleCardInfo().clearBattleCompose();
        CTeamButtenLayer* p = page(ownLineup(c.level));
        std::vector<std::string> locks;
        for (int kind = 1; kind <= 6; ++kind) locks.push_back(cards_test::lockOf(p->getSlotItem(kind)));
        EXPECT_EQ(locks, c.locks);
    }
}

TEST_F(TeamButtonsTest, ATapOnASlotOpensTheBagTheEquipmentOrSaysWhy) {
    velkor::BattleCardInfo viewed;
    GeneralInBattle g;
    g.gid = 12;
    g.tid = 1001;
    viewed.addGeneralInBattle(g);
    // Level 30 is above every slot's opening level, so taps on the viewed lineup are refused only
    // for being another player's.
    viewed.setPlayerLevel(30);
    wear(viewed);

    struct Case {
        const char* what;
        bool own;
        int level;
        int kind;
        std::vector<std::string> asked;
        std::vector<std::string> dialogs;
        std::vector<std::string> notices;
    };
    // On the own page the weapon opens in mode 15 and the amulet in mode 7, while a viewed weapon
    // opens in mode 0; at level 14 the amulet is refused with its level, 15.
    const Case cases[] = {
        {"own, empty mount: the bag of mounts", true, 30, 3, {"bag 2"}, {}, {}},
        {"own, worn weapon: its dialog, strengthen mode", true, 30, 1, {}, {"equipment 15 21"}, {}},
        {"own, worn amulet: its dialog, treasure mode", true, 30, 4, {}, {"equipment 7 24"}, {}},
        {"own, armour not loaded yet", true, 30, 2, {}, {}, {"数据加载中..."}},
        {"own, amulet below its level", true, 14, 4, {}, {}, {"等级不够无法解锁 15 级解锁"}},
        {"viewed, empty mount", false, 30, 3, {}, {}, {"对其他玩家装备只能进行查看操作"}},
        {"viewed, worn weapon: view only", false, 30, 1, {}, {"equipment 0 21"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameInfo::getInstance()->getBattleCardInfo().clearBattleCompose();
        velkor::BattleCardInfo& team = c.own ? ownLineup(c.level) : viewed;
        CTeamButtenLayer* p = page(team);
        lineup->asked.clear();
        lineup->dialogsAsked.clear();
        host->notices.clear();
        // The flag is set beforehand so the check below shows every slot tap clearing it to 0.
        GameInfo::getInstance()->setLittleFriendFlag(3);
        tapSlot(p, c.kind);
        EXPECT_EQ(lineup->asked, c.asked);
        EXPECT_EQ(lineup->dialogsAsked, c.dialogs);
        EXPECT_EQ(host->notices, c.notices);
        EXPECT_EQ(GameInfo::getInstance()->getLittleFriendFlag(), 0);
        host->closeAllDlg();
    }
}

TEST(TeamButtonsStars, StarsShareThePlateAndANarrowPlateLinesThemUpFromTheLeft) {
    struct Case {
        int i, n, width, x;
    };
    // gap = (width - 40 n) / (n + 1), star i at (i + 1) gap / 2 + 225 + 30 i.
    const Case cases[] = {{0, 3, 340, 252}, {2, 3, 340, 367}, {0, 1, 340, 300}, {4, 5, 100, 345}, {0, 0, 340, 395}};
    // For 340 with 3 stars the gap is (340 - 120) / 4 = 55, so star 0 is at 55 / 2 + 225 = 252
    // with the half dropped. For 100 with 5 stars the gap would be negative, and 345 = 225 + 30 *
    // 4 shows it counts as 0. With no stars the gap is 340, giving 170 + 225 = 395.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.i << " of " << c.n << " over " << c.width);
        EXPECT_EQ(CTeamButtenLayer::starX(c.i, c.n, c.width), c.x);
    }
}

TEST_F(TeamButtonsTest, AnEmptySlotShowsTheFirstGeneralWithoutItsValues) {
    velkor::BattleCardInfo& own = ownLineup(30);
    GeneralInBattle empty;
    // The empty general takes slot 1, the index the page below is built for.
    own.addGeneralInBattle(empty);
    CTeamButtenLayer* p = CTeamButtenLayer::create(1, &own);
    ASSERT_NE(p, nullptr);
    p->reLoadInfo();
    EXPECT_EQ(p->getStars().size(), 3u) << "the name plate of slot 0's star-3 general";
    EXPECT_TRUE(cards_test::hasText(p, "G1001"));
    EXPECT_EQ(p->getCard().gid, 0) << "the page's own card stays the empty slot";
}

}  // namespace
