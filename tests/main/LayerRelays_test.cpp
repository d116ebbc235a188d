/*
 * Checks that each feature scene relays a server reply to its own layer's content and to nothing
 * else. SetUp gives every content class these layers build a recording fake, and TearDown removes
 * every creator so no later test inherits one. Recorded wraps a scene so that its gift dialog is
 * logged together with the content calls, letting one expected list cover both the layer's refresh
 * and the dialog, in order. The main test runs each case in three stands. Further tests check the
 * level gift's first-child rule, the login gift's day range, and a VIP purchase's count, notice
 * and redraw.
 */
#include <functional>

#include "ScenesTestSupport.h"
// After the support, which brings the card records the fakes read.
#include "ContentFakes.h"
#include "main/BeiBao/BagLayer.h"
#include "main/HuoDong/GiftScenes.h"
#include "main/PaiHang/RankScene.h"
#include "main/ScreenLayers.h"
#include "main/ShangPu/SecretStoreScene.h"
#include "main/SheZhi/SettingScene.h"
#include "main/ZhanDou/ModeScenes.h"

namespace {

using namespace velkor;

// A scene of the class whose gift dialogs are written down among the
// contents' calls (the dialog itself is the host's, and any main layer is one).
template <class Scene>
class Recorded : public Scene {
public:
    // Logs only whether a title or result was passed, never their text. An expectation of plain
    // "gift dialog" therefore holds only when both are null.
    void showGetGiftDlgWithResult(const char* title, BATTLE_RESULT* result) override {
        contentCalls().push_back(std::string("gift dialog") + (title || result ? " with a title or result" : ""));
    }
};

template <class Scene>
CMainScene* recorded() {
    // The scene is returned as a CMainScene, so cases built from different scene types fit one
    // function type.
    return fresh<Recorded<Scene>>();
}

class LayerRelaysTest : public ScenesTest {
protected:
    void SetUp() override {
        ScenesTest::SetUp();
        contentCalls().clear();
        // These six classes all share the refresh fake; the classes below get the fake that
        // matches their interface.
        for (ContentClass c : {ContentClass::VIPInfoPage, ContentClass::LevelGift, ContentClass::LoginGift,
                               ContentClass::YaoQianShuLayer, ContentClass::ChallengeBackLayer,
                               ContentClass::WantedStaticLayer})
            CContentCreators::install(c, creatorOf<FakeRefresh, CRefreshInterface>());
        CContentCreators::install(ContentClass::SetBackLayer, creatorOf<FakePage, CPageInterface>());
        CContentCreators::install(ContentClass::SecretStore, creatorOf<FakePage, CPageInterface>());
        CContentCreators::install(ContentClass::XuanShangStaitcLayer, creatorOf<FakeBounty, CBountyInterface>());
        CContentCreators::install(ContentClass::ShowRank, creatorOf<FakeRank, CRankInterface>());
        CContentCreators::install(ContentClass::BeiBaoMainNode, creatorOf<FakeBag, CBagInterface>());
    }
    void TearDown() override {
        // Walks every class below Count, so creators that a test installs itself are removed as
        // well.
        for (int c = 0; c < static_cast<int>(ContentClass::Count); ++c)
            CContentCreators::install(static_cast<ContentClass>(c), nullptr);
        ScenesTest::TearDown();
    }
};

// How the scene stands when the reply comes: its layer first, no layer at
// all, or the bag opened over the layer.
enum class Stand { Layer, NoLayer, BagOpen };

TEST_F(LayerRelaysTest, EachRelayReachesItsLayerAndNothingElse) {
    struct Case {
        const char* name;
        std::function<CMainScene*()> scene;
        std::function<cocos2d::CCNode*()> layer;
        std::function<void(gameScene*)> reply;
        std::vector<std::string> withLayer, otherwise;
    };
    const std::vector<std::string> none;
    // withLayer is expected only when the layer is a child and nothing is opened over it.
    // otherwise is expected both with no layer and with the bag opened over the layer.
    const Case cases[] = {
        {"bounty list", recorded<CXuanShangScene>, CXuanShangLayer::create,
         [](gameScene* s) { s->onGetXuanShangList(); }, {"resetTab"}, none},
        {"bounty gift", recorded<CXuanShangScene>, CXuanShangLayer::create, [](gameScene* s) { s->onGiftReceived(); },
         {"updateList"}, none},
        {"wanted target", recorded<CWantedScene>, CWantedLayer::create,
         [](gameScene* s) { s->onGetReinforceInfoByGid(); }, {"refresh"}, none},
        {"settings tab", recorded<CSettingScene>, CSettingLayer::create,
         [](gameScene* s) { s->onGetBindingThirdPartyAccount(14); }, {"showPage 14"}, none},
        {"ranking list", recorded<CRankScene>, CRankListLayer::create, [](gameScene* s) { s->onGiftReceived(); },
         {"rank refresh"}, none},
        {"money tree", recorded<CCoinTreeScene>, CCoinTreeLayer::create, [](gameScene* s) { s->onGetCoinTreeReward(); },
         {"refresh"}, none},
        {"rivals", recorded<CChallengeScene>, CChallengeLayer::create, [](gameScene* s) { s->onChallengeRefresh(); },
         {"refresh"}, none},
        {"exchange store", recorded<CSecretStoreScene>, [] { return CSecretStoreLayer::create(1); },
         [](gameScene* s) { s->onGetCovertStoreInfo(3); }, {"showPage 3"}, none},
        {"level gift", recorded<CLevelGiftScene>, CLevelGiftLayer::create, [](gameScene* s) { s->onGiftReceived(); },
         {"refresh", "gift dialog"}, none},
        {"login gift", recorded<CLoginGiftScene>, CLoginGiftLayer::create, [](gameScene* s) { s->onGiftReceived(); },
         {"refresh", "gift dialog"}, none},
        // The seven gifts' dialog shows with or without the list.
        {"seven gifts", recorded<CSevenGiftScene>, CSevenGiftLayer::create, [](gameScene* s) { s->onGiftReceived(); },
         {"refresh", "gift dialog"}, {"gift dialog"}},
    };
    for (const Case& c : cases) {
        for (Stand stand : {Stand::Layer, Stand::NoLayer, Stand::BagOpen}) {
            SCOPED_TRACE(std::string(c.name) + " " + std::to_string(static_cast<int>(stand)));
            CMainScene* scene = c.scene();
            // The layer is added first and the bag is opened after it, so in BagOpen the bag comes
            // later than the layer.
            if (stand != Stand::NoLayer) scene->addChild(c.layer());
            if (stand == Stand::BagOpen) scene->showBagPage(2);
            // Cleared after the stand is set up, so calls made while building the layer or opening
            // the bag do not count.
            contentCalls().clear();
            c.reply(scene);
            EXPECT_EQ(contentCalls(), stand == Stand::Layer ? c.withLayer : c.otherwise);
        }
    }
}

// The level gift takes the scene's first child as its layer only when it is one.
TEST_F(LayerRelaysTest, TheLevelGiftLooksOnlyAtTheFirstChild) {
    CMainScene* scene = recorded<CLevelGiftScene>();
    // A NoticeHost is the first child here, so the gift layer added second is never looked at.
    // Neither its refresh nor the dialog happens.
    scene->addChild(NoticeHost::create());
    scene->addChild(CLevelGiftLayer::create());
    scene->onGiftReceived();
    EXPECT_TRUE(contentCalls().empty());
}

TEST_F(LayerRelaysTest, TheLoginGiftMarksItsDayOnlyInsideTheThirtyDays) {
    std::vector<bool>& days = GameInfo::getInstance()->get30dayLoginState();
    struct Case {
        int day;
        int marked;  // index marked, -1 none
    };
    // Day d marks index d-1 for days 1 through 30, so day 1 marks 0 and day 30 marks 29. Day 0,
    // day 31 and negative days mark nothing.
    const Case cases[] = {{1, 0}, {30, 29}, {0, -1}, {31, -1}, {-4, -1}};
    CLoginGiftScene* scene = fresh<CLoginGiftScene>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.day);
        // Reset for each case, so only this case's mark can show.
        days.assign(30, false);
        // The chosen day is only stored here; it is marked when the gift reply arrives.
        scene->onLoginGiftItem(c.day);
        scene->onGiftReceived();
        for (int i = 0; i < 30; ++i) EXPECT_EQ(days[static_cast<size_t>(i)], i == c.marked) << i;
    }
}

TEST_F(LayerRelaysTest, AVipPurchaseCountsTheItemOnceAndRedrawsThePage) {
    NoticeHost* host = nullptr;
    CVIPScene* scene = hosted(new CVIPScene(), &host);
    scene->addChild(CVIPPage::create());
    // One purchase should move the entry set here to count 5, state1 2 and state2 8.
    GameInfo::getInstance()->updateToolNum(601, 4, 2, 7);
    scene->onBuyProps(601);
    const ToolOnlineInfo entry = GameInfo::getInstance()->getToolOnlineInfo(601);
    EXPECT_EQ(entry.count, 5);
    EXPECT_EQ(entry.state1, 2);
    EXPECT_EQ(entry.state2, 8);
    // The success notice goes to the host, while the page's redraw is logged among the content
    // calls.
    EXPECT_EQ(host->notices, std::vector<std::string>{"购买成功"});
    EXPECT_EQ(contentCalls(), std::vector<std::string>{"refresh"});
}

}  // namespace
