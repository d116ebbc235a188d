/*
 * Tests the friend and invitation scenes against recording fakes of their page contents. The
 * friend scene's list kind picks one of three GameInfo lists and decides whether more rows can
 * load. Its stored row, gift state and origin scene read back as they were set, and its replies
 * reach the page only once a CFriendLayer is a child. The invitation scene's figures, reward and
 * tiers start empty and then hold what its replies give. Each test starts with the content call
 * log cleared, and ScopedContent keeps both page fakes installed for the fixture's lifetime.
 */
#include "../../framework/FrameworkTestSupport.h"
#include "../ContentFakes.h"
#include "main/HaoYou/FriendScene.h"
#include "main/HaoYou/InvitationScene.h"

namespace {

using velkor::CFriendLayer;
using velkor::CFriendScene;
using velkor::CInvitationLayer;
using velkor::CInvitationScene;
using velkor::ContentClass;

// Builds a scene the way a create() would: init, then autorelease so the pool owns it. The result
// of init is not checked.
template <class Scene>
Scene* newScene() {
    auto* scene = new Scene();
    scene->init();
    scene->autorelease();
    return scene;
}

class FriendSceneTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        // Cleared after the base setup, so each test sees only the calls its own scenes make.
        contentCalls().clear();
    }
    // Installed for the fixture's lifetime, so every CFriendLayer or CInvitationLayer a test
    // builds gets a recording fake page.
    ScopedContent<FakeFriendPage, velkor::CFriendPageInterface> page{ContentClass::FriendPage};
    ScopedContent<FakeInvitationPage, velkor::CInvitationPageInterface> invitation{ContentClass::InvitationPage};
};

// Sets the loaded rows and the server total separately, so a test can put the total ahead of the
// rows. For example, 20 rows with a total of 35 leaves 15 rows still to load.
void fill(velkor::FriendsListInfo& list, int rows, int total) {
    list.list.assign(static_cast<size_t>(rows), {});
    list.count = total;
}

TEST_F(FriendSceneTest, TheListKindPicksItsListAndMoreRowsLoadWhileTheTotalIsAhead) {
    GameInfo* info = GameInfo::getInstance();
    fill(info->getFriendInfo(), 20, 20);
    fill(info->getEnemyInfo(), 20, 35);
    fill(info->getAddFriendInfo(), 0, 3);
    struct Case {
        int kind;
        velkor::FriendsListInfo* list;
        bool more;
    };
    // Kind 2001 has 20 of 20 loaded, so nothing more loads. 2002 has 20 of 35 and 2003 has 0 of 3,
    // so both can load more. 2004 and 0 select no list, and with no list nothing more loads.
    const Case cases[] = {
        {2001, &info->getFriendInfo(), false},
        {2002, &info->getEnemyInfo(), true},
        {2003, &info->getAddFriendInfo(), true},
        {2004, nullptr, false},
        {0, nullptr, false},
    };
    CFriendScene* scene = newScene<CFriendScene>();
    EXPECT_EQ(scene->getFriendList(), nullptr) << "no list before a kind is set";
    EXPECT_FALSE(scene->canLoadMoreFriends());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        scene->setFriendListKind(c.kind);
        EXPECT_EQ(scene->getFriendListKind(), c.kind);
        EXPECT_EQ(scene->getFriendList(), c.list);
        EXPECT_EQ(scene->canLoadMoreFriends(), c.more);
    }
}

TEST_F(FriendSceneTest, KeepsTheRowTheGiftStateAndTheSceneItCameFrom) {
    CFriendScene* scene = newScene<CFriendScene>();
    // Before any setter runs, the row and the gift state both read back as 0.
    EXPECT_EQ(scene->onActiveSucceed(), 0);
    EXPECT_EQ(scene->onGiveGiftToFriend(), 0);
    scene->onInputName(7);
    scene->setFriendGiftState(2);
    scene->setFriendFromScene(1400);
    EXPECT_EQ(scene->onActiveSucceed(), 7);
    EXPECT_EQ(scene->onGiveGiftToFriend(), 2);
    EXPECT_EQ(scene->getFriendFromScene(), 1400);
}

TEST_F(FriendSceneTest, TheStoredFriendFlagOpensTheAddFriendViewOnce) {
    GameInfo::getInstance()->setFriendFlag(1);
    ASSERT_NE(CFriendLayer::create(), nullptr);
    EXPECT_EQ(contentCalls(), std::vector<std::string>{"showAddFriend"});
    EXPECT_EQ(GameInfo::getInstance()->getFriendFlag(), 0);
    contentCalls().clear();
    ASSERT_NE(CFriendLayer::create(), nullptr);
    EXPECT_TRUE(contentCalls().empty());
}

TEST_F(FriendSceneTest, RepliesReachThePageOnlyThroughTheFriendLayer) {
    struct Case {
        const char* name;
        void (gameScene::*reply)();
        const char* call;
    };
    const Case cases[] = {
        {"enemy list", &gameScene::onGetEnemyList, "showEnemyList"},
        {"search result", &gameScene::onGetSearchFriendInfo, "showAddFriend"},
        {"friend added", &gameScene::onGetAddNewFriend, "updateLastItem"},
    };
    // bare never gets a CFriendLayer child, so each reply must record nothing there. scene gets
    // one before the loop.
    CFriendScene* bare = newScene<CFriendScene>();
    CFriendScene* scene = newScene<CFriendScene>();
    scene->addChild(CFriendLayer::create());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared for each case, so both expectations see only this case's calls.
        contentCalls().clear();
        (bare->*c.reply)();
        EXPECT_TRUE(contentCalls().empty()) << "no layer, nothing happens";
        (scene->*c.reply)();
        EXPECT_EQ(contentCalls(), std::vector<std::string>{c.call});
    }
}

TEST_F(FriendSceneTest, TheInvitationFiguresTiersAndRewardStartEmptyAndKeepWhatRepliesGive) {
    CInvitationScene* scene = newScene<CInvitationScene>();
    int flag = 9, gold = 9, count = 9;
    // Before any info arrives, the three outputs are overwritten with 0 rather than left at 9. The
    // reward reads -1 and no tier is open.
    scene->onGetInvitedResult(&flag, &gold, &count);
    EXPECT_EQ(std::vector<int>({flag, gold, count}), std::vector<int>({0, 0, 0}));
    EXPECT_EQ(scene->onGetInviteReward(), -1);
    EXPECT_FALSE(scene->onInvitePage(3));

    scene->onGetInviteInfo(1, 50, 4);
    scene->onGetInvitedResult(&flag, &gold, &count);
    EXPECT_EQ(std::vector<int>({flag, gold, count}), std::vector<int>({1, 50, 4}));
    scene->onInviteShare(12);
    EXPECT_EQ(scene->onGetInviteReward(), 12);
    // Tier 3 is reported twice and tier 5 once. The checks below show that the repeat keeps 3 open
    // and that only reported tiers answer true, so 4 stays false.
    scene->onGetInviteState(3);
    scene->onGetInviteState(3);
    scene->onGetInviteState(5);
    EXPECT_TRUE(scene->onInvitePage(3));
    EXPECT_TRUE(scene->onInvitePage(5));
    EXPECT_FALSE(scene->onInvitePage(4));
}

TEST_F(FriendSceneTest, TheInvitationRefreshRedrawsBothListsWhenTheLayerIsThere) {
    CInvitationScene* bare = newScene<CInvitationScene>();
    // Without an invitation layer the refresh records nothing.
    bare->onRefreshResource();
    EXPECT_TRUE(contentCalls().empty());
    CInvitationScene* scene = newScene<CInvitationScene>();
    scene->addChild(CInvitationLayer::create());
    scene->onRefreshResource();
    // Both lists redraw in this order: the invited rewards first, then the invite-count rewards.
    EXPECT_EQ(contentCalls(), (std::vector<std::string>{"loadInvitedReward", "loadInviteNumRewards"}));
}

}  // namespace
