/*
 * Tests the shared main scene. It covers how server error ids become a fixed text, the gold dialog
 * or a script's text, and how go-to operations stay put, refresh or open a screen. It also covers
 * how the back step follows the scene history, which task events the shared card-list replies
 * raise, and what signing in again and payment tips do. HostedMainScene inits itself and adds a
 * NoticeHost child that records notices and the gold dialog. The fixture can write Lua scripts
 * into a temporary folder that comes first in the search order. Opened screens are read from
 * links.calls as "show id page" strings.
 */
#include <filesystem>
#include <functional>
#include <set>
#include <fstream>

#include "../framework/FrameworkTestSupport.h"
#include "data/SceneIds.h"
#include "main/MainScene.h"
#include "ContentFakes.h"
#include "main/ServerErrors.h"
#include "support/TempDir.h"
#include "taskmanage/TaskEvents.h"
#include "tcpengine/Commands.h"
#include "tcpengine/session.h"

namespace {

using velkor::CMainScene;

// A main scene whose notices and dialogs land in a recording host.
class HostedMainScene : public CMainScene {
public:
    // init runs in the constructor, so the host is already a child before any reply arrives.
    explicit HostedMainScene(int16_t id) : CMainScene(id) {
        init();
        host = NoticeHost::create();
        addChild(host);
    }
    // The gold dialog is recorded as a notice, so a single list shows its order among the texts.
    void showGoldDlg() override { host->notices.push_back("gold dialog"); }
    NoticeHost* host = nullptr;
};

class MainSceneTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        Session::getInstance()->snClear();
        GameInfo::getInstance()->clearSceneID();
    }

    // Each call builds and autoreleases a new scene, so every go-to case starts from its own id.
    HostedMainScene* scene(int16_t id) {
        auto* s = new HostedMainScene(id);
        s->autorelease();
        return s;
    }

    // Scripts written for one test, first in the search order.
    void script(const std::string& name, const std::string& text) {
        std::ofstream(scripts.path() / name) << text;
        CToLua* bridge = CToLua::getInstance();
        bridge->setScriptFolders({scripts.path().string()});
        bridge->init(scripts.path().string().c_str());
    }

    void TearDown() override {
        CToLua::getInstance()->closeLuaState();
        CToLua::getInstance()->setScriptFolders({});
        FrameworkTest::TearDown();
    }

    TempDir scripts;
};

// ---- server error texts ----

TEST(ServerErrorTable, EveryFixedIdHasOneAnswer) {
    // This test has no fixture, so it initialises GameInfo itself and destroys the instance at the
    // end.
    GameInfo::getInstance()->init();
    // The ids without an entry go to the script; 9006 is the gold dialog.
    const std::set<int> scripted = {9004, 9005, 9012, 9015, 9038, 9047, 9050, 9051, 9061, 9062, 9104};
    // Every id in the fixed range gets exactly one kind of answer. One id gets the gold dialog,
    // the listed ids go to the script, and all the rest get a non-empty text.
    for (int id = velkor::kFirstFixedError; id <= velkor::kLastFixedError; ++id) {
        SCOPED_TRACE(id);
        const velkor::ServerErrorAnswer a = velkor::serverErrorAnswer(id);
        if (id == velkor::kErrorNotEnoughGold) {
            EXPECT_EQ(a.kind, velkor::ServerErrorAnswer::GoldDialog);
        } else if (scripted.count(id)) {
            EXPECT_EQ(a.kind, velkor::ServerErrorAnswer::Script);
        } else {
            ASSERT_EQ(a.kind, velkor::ServerErrorAnswer::Text);
            EXPECT_TRUE(a.text && *a.text);
        }
    }
    struct Case {
        int id;
        const char* text;
    };
    const Case fixed[] = {
        {9003, "相同idx的用户已经登录"}, {9030, "被进化武将卡牌不存在"}, {9031, "被进化武将等级或者经验不够"},
        {9046, "已经领取过了"},          {9052, "已经领取"},              {9048, "玩家的精力值不够"},
        {9060, "材料不足，无法进阶"},    {9127, "物资不足！"},
    };
    for (const Case& c : fixed) EXPECT_STREQ(velkor::serverErrorAnswer(c.id).text, c.text) << c.id;
    // The ids outside the range tried here, both below and above it, go to the script.
    for (int outside : {8999, 9128, 1000}) EXPECT_EQ(velkor::serverErrorAnswer(outside).kind, velkor::ServerErrorAnswer::Script);
    GameInfo::destroyInstance();
}

TEST_F(MainSceneTest, ErrorNoticesComeFromTheTableTheBaseAndTheScript) {
    // The script answers three ids and returns an empty string for any other.
    script("globalerrorconfigbll.lua",
           "function getErrorIDdescription(id)\n"
           "  if id == 9038 then return 'script 9038' end\n"
           "  if id == 8999 then return 'script 8999' end\n"
           "  if id == 9012 then return 'script 9012' end\n"
           "  return ''\nend\n");
    struct Case {
        int id;
        std::vector<std::string> notices;
    };
    // 9061 goes to the script, but the script answers empty, so the fallback unknown-error text
    // shows. 9128 is outside the range and falls back the same way. 9012 and 1000 first show the
    // base scene's own text.
    const Case cases[] = {
        {9046, {"已经领取过了"}},
        {9006, {"gold dialog"}},
        {9038, {"script 9038"}},
        {9061, {"未知错误"}},
        {8999, {"script 8999"}},
        {9128, {"未知错误"}},
        // The base scene's own text first, then the script's.
        {9012, {"系统有问题", "script 9012"}},
        {1000, {"本地网络出问题", "未知错误"}},
    };
    HostedMainScene* s = scene(kSceneTeam);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        s->host->notices.clear();
        s->onError(c.id);
        EXPECT_EQ(s->host->notices, c.notices);
    }
}

TEST_F(MainSceneTest, ALongScriptTextIsCutOnACharacterBoundary) {
    // 300 three-byte characters: 900 bytes, more than a notice holds.
    std::string text;
    for (int i = 0; i < 300; ++i) text += "错";
    script("globalerrorconfigbll.lua", "function getErrorIDdescription(id) return '" + text + "' end\n");
    // 511 bytes hold 170 whole three-byte characters, which is 510 bytes. The 171st character
    // would need 513 bytes, so the cut is 510 bytes, a prefix of the text.
    const std::string cut = velkor::scriptErrorText(8999);
    EXPECT_EQ(cut.size(), 170u * 3);  // the whole characters within 511 bytes
    EXPECT_EQ(text.compare(0, cut.size(), cut), 0);
}

TEST_F(MainSceneTest, AnyErrorAnswersAnUpgradeWaitingForTheServer) {
    GameInfo* info = GameInfo::getInstance();
    // Any error, here one with a fixed text, moves a waiting upgrade on to state 102.
    info->startUpdateWait();
    scene(kSceneTeam)->onError(9046);
    EXPECT_EQ(info->getUpdateState(), 102);
}

// ---- go-to operations, history and back ----

TEST_F(MainSceneTest, GoToWithCheckStaysOnTheSameScreenOthersBuildIt) {
    struct Case {
        const char* name;
        int16_t here;
        std::function<void(CMainScene*)> go;
        const char* opened;  // null: nothing opens
    };
    // A checked go-to opens nothing when the scene is already its target. Inlay and recharge open
    // whatever the check says. The treasure level-up stays put on kSceneShengJi because the two
    // share screen 600.
    const Case cases[] = {
        {"team from team, checked", kSceneTeam, [](CMainScene* s) { s->goToTeamScene(true); }, nullptr},
        {"team from team, unchecked", kSceneTeam, [](CMainScene* s) { s->goToTeamScene(false); }, "show 1400 0"},
        {"team from home", kSceneShouYe, [](CMainScene* s) { s->goToTeamScene(true); }, "show 1400 0"},
        {"inlay has no check", kSceneInlay, [](CMainScene* s) { s->goToInlayScene(true); }, "show 5500 0"},
        {"recharge has no check", kSceneChange, [](CMainScene* s) { s->goToChangeScene(true, true); }, "show 2300 0"},
        {"activities open the default page", kSceneShouYe, [](CMainScene* s) { s->goToUnitedScene(true); }, "show 1600 -1"},
        {"treasure level-up shares 600", kSceneShengJi, [](CMainScene* s) { s->goToBaoWuShengJiScene(true); }, nullptr},
        {"treasure level-up from home", kSceneShouYe, [](CMainScene* s) { s->goToBaoWuShengJiScene(true); }, "show 600 1"},
        {"legion", kSceneShouYe, [](CMainScene* s) { s->goToConsortiaScene(); }, "show 2800 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        links.calls.clear();
        c.go(scene(c.here));
        // A null opened means no link call at all.
        if (c.opened)
            EXPECT_EQ(links.calls, std::vector<std::string>{c.opened});
        else
            EXPECT_TRUE(links.calls.empty());
    }
}

TEST_F(MainSceneTest, TheShopWaitsForTheDrawCoolDowns) {
    GameInfo* info = GameInfo::getInstance();
    // With draw cool-downs of 5, 0 and 5, the shop go-to sends a request for the remaining
    // cool-down time instead of opening. Once all three are 5, it opens screen 500.
    info->setDrawCardTime(5, 0, 5);
    scene(kSceneShouYe)->goToShangPuScene(true);
    EXPECT_TRUE(links.calls.empty());
    const std::vector<char> sent = Session::getInstance()->snGetLastRequest();
    ASSERT_GE(sent.size(), 5u);
    // Bytes 3 and 4 of the last request hold its command number, high byte first. For example,
    // 0x01 then 0x02 reads as 0x0102.
    EXPECT_EQ((static_cast<uint8_t>(sent[3]) << 8) | static_cast<uint8_t>(sent[4]), kCmdGetDrawCardRemainingCDTime);
    info->setDrawCardTime(5, 5, 5);
    scene(kSceneShouYe)->goToShangPuScene(true);
    EXPECT_EQ(links.calls, std::vector<std::string>{"show 500 0"});
}

TEST_F(MainSceneTest, BackStepsFollowTheHistory) {
    GameInfo* info = GameInfo::getInstance();
    // Set so that a back step to the shop opens it at once, without a cool-down request.
    GameInfo::getInstance()->setDrawCardTime(5, 5, 5);
    struct Case {
        const char* name;
        std::vector<int> before;  // the history before the current screen
        const char* opened;       // null: the screen stays
    };
    // The last entry before the current screen decides the outcome. Home and a battle playback
    // both lead home, recharge and VIP lead to the shop, and the handbook or an empty history
    // leaves the screen where it is.
    const Case cases[] = {
        {"back to home", {kSceneShouYe}, "show 400 0"},
        {"after a battle playback goes home", {kSceneShouYe, kSceneFighting}, "show 400 0"},
        {"recharge goes back to the shop", {kSceneShouYe, kSceneChange}, "show 500 0"},
        {"VIP goes back to the shop", {kSceneShouYe, kSceneVIP}, "show 500 0"},
        {"no action for the handbook", {kSceneShouYe, kSceneHandbook}, nullptr},
        {"no action for an empty history", {}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        info->clearSceneID();
        for (int id : c.before) info->pushSceneID(id);
        HostedMainScene* here = scene(kSceneTeam);
        // Read after the scene is built; a back step that opens a screen removes one entry from
        // this size.
        const unsigned size = info->getSceneHistorySize();
        links.calls.clear();
        here->onBackPage();
        if (c.opened) {
            EXPECT_EQ(links.calls, std::vector<std::string>{c.opened});
            EXPECT_EQ(info->getSceneHistorySize(), size - 1);
        } else {
            // The screen stays with its place in the history, and the next
            // screen is recorded again.
            EXPECT_TRUE(links.calls.empty());
            EXPECT_EQ(info->getSceneHistorySize(), size);
            EXPECT_EQ(info->getLastSceneID(), kSceneTeam);
            info->pushSceneID(kSceneMission);
            EXPECT_EQ(info->getLastSceneID(), kSceneMission);
        }
        // Every case, whether or not it opens a screen, leaves the back-page flag set.
        EXPECT_TRUE(info->isOnBackPage());
    }
}

TEST_F(MainSceneTest, RefreshingGoTosRefreshWhenAlreadyThere) {
    // Records the two refresh hooks instead of running them.
    struct RefreshScene : HostedMainScene {
        using HostedMainScene::HostedMainScene;
        void onGiftReceived() override { refreshed.push_back("gift"); }
        void onRefreshResource() override { refreshed.push_back("resource"); }
        std::vector<std::string> refreshed;
    };
    auto* bounty = new RefreshScene(kSceneXuanShang);
    bounty->autorelease();
    // Already on the bounty screen, so the checked go-to opens nothing, as the empty links check
    // below shows.
    bounty->goToXuanShangScene(true);
    auto* robbery = new RefreshScene(kSceneRobbery);
    robbery->autorelease();
    // On the robbery screen, this reply with true refreshes the resources and opens nothing.
    robbery->onGetMaterialInfo(true);
    EXPECT_EQ(robbery->refreshed, std::vector<std::string>{"resource"});
    EXPECT_TRUE(links.calls.empty());
    // From the robbery screen, the bounty go-to opens screen 5000.
    robbery->goToXuanShangScene(true);
    EXPECT_EQ(links.calls, std::vector<std::string>{"show 5000 0"});
}

// ---- shared replies ----

TEST_F(MainSceneTest, CardListRepliesWakeTheirTasks) {
    HostedMainScene* s = scene(kSceneTeam);
    struct Case {
        std::function<void()> reply;
        int event;
    };
    // Each reply raises exactly one event.
    const Case cases[] = {
        {[&] { s->onGetGeneralCount(); }, kEventGeneralFirstPage},
        {[&] { s->onGetGeneralPrePage(); }, kEventGeneralShown},
        {[&] { s->onGetEquipmentCount(); }, kEventEquipFirstPage},
        {[&] { s->onGetEquipmentPrepage(); }, kEventEquipWornPass},
        {[&] { s->onEquipmenyStatusByGid(); }, kEventEquipStatusShown},
        {[&] { s->onSkillStatusByGid(); }, kEventSkillStatusStored},
        {[&] { s->onGetFormationCount(3); }, kEventFormationFirstPage},
        {[&] { s->onGetFormationPrePage(); }, kEventFormationShown},
        {[&] { s->onGetMaxGameLevelTid(); }, kEventChapterStars},
    };
    for (const Case& c : cases) {
        EventLog::seen().clear();
        c.reply();
        EXPECT_EQ(EventLog::seen(), std::vector<int>{c.event});
    }
    // With go-straight-to-battle set, the same level reply raises the chapter-levels event instead
    // of the stars event.
    GameInfo::getInstance()->Battle_setGoStraightToBattle(true);
    EventLog::seen().clear();
    s->onGetMaxGameLevelTid();
    EXPECT_EQ(EventLog::seen(), std::vector<int>{kEventChapterLevels});
}

TEST_F(MainSceneTest, SignInAgainAsksForTheHomeDataOnTheScreensThatShowIt) {
    GameInfo* info = GameInfo::getInstance();
    // The recharge screen asks for nothing of its own; a pending share
    // success is reported on every screen.
    info->ThirdPartyShare_success();
    // Set to 2 so any change shows: the recharge screen leaves it at 2, while the team screen sets
    // it to 1 along with the reconnect flag.
    g_shouYeEntryState = 2;
    scene(kSceneChange)->onSwitchAccountDone();
    EXPECT_EQ(g_shouYeEntryState, 2);
    EXPECT_FALSE(info->ThirdPartyShare_IsSuccess());

    scene(kSceneTeam)->onSwitchAccountDone();
    EXPECT_EQ(g_shouYeEntryState, 1);
    EXPECT_TRUE(info->getReInConnectFlag());
}

// ---- payment tips ----

// A payment tip that writes down when it is asked to show.
class FakeTip : public FakeContent<FakeTip, velkor::CPaymentTipInterface> {
public:
    void delayShow() override { heard("show " + text); }
    std::string text;
};

TEST_F(MainSceneTest, ASecondPaymentResultReplacesTheWaitingTipAndTheReconnectionShowsIt) {
    // The creator builds a FakeTip whose text is the code followed by the message, so a shown tip
    // logs, for example, "show 1 支付失败".
    velkor::CContentCreators::installPaymentTip([](int code, const char* text, gameScene*) {
        FakeTip* tip = FakeTip::create();
        tip->text = std::to_string(code) + " " + text;
        return velkor::CContent{tip, static_cast<velkor::CPaymentTipInterface*>(tip)};
    });
    HostedMainScene* s = scene(kSceneChange);
    // Counts the FakeTip children currently on the scene.
    auto tips = [s] {
        int n = 0;
        for (unsigned i = 0; i < s->getChildrenCount(); ++i)
            n += dynamic_cast<FakeTip*>(s->getChildren()->objectAtIndex(i)) != nullptr;
        return n;
    };
    contentCalls().clear();
    s->onPaymentTips(0, "支付成功");
    s->onPaymentTips(1, "支付失败");
    // Two results leave a single tip, the second one, and it does not show until the reconnection.
    EXPECT_EQ(tips(), 1);
    EXPECT_TRUE(contentCalls().empty()) << "a tip waits for the reconnection";
    s->onSwitchAccountDone();
    EXPECT_EQ(contentCalls(), std::vector<std::string>{"show 1 支付失败"});
    s->removePaymentTip();
    EXPECT_EQ(tips(), 0);
    contentCalls().clear();
    // After removePaymentTip, a further reconnection has no tip to show.
    s->onSwitchAccountDone();
    EXPECT_TRUE(contentCalls().empty());
    // Uninstalled so that later tests build no fake tips.
    velkor::CContentCreators::installPaymentTip(nullptr);
}

}  // namespace
