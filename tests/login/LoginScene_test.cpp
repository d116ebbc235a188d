/*
 * Tests of LoginScene's reply handlers. Each reply method posts one login-task event, which
 * EventLog records. onCalculateEffectlists writes each bonus into the battle slot whose general
 * has the same gid. onThirdPartyLogout records a web sign-in and starts a bind check whose answer
 * picks the panel. SetUp starts the scene and clears the log so only a test's own events count.
 */
#include "SignInTestSupport.h"

namespace {

class LoginSceneTest : public SignInTest {
protected:
    void SetUp() override {
        SignInTest::SetUp();
        startScene(1);
        scene = static_cast<LoginScene*>(gameScene::getCurrentScene());
        EventLog::seen().clear();
    }
    LoginScene* scene = nullptr;
};

// The login replies reaching the scene move the login task on.
TEST_F(LoginSceneTest, LoginRepliesBecomeTheLoginTasksEvents) {
    struct Case {
        const char* name;
        std::function<void(LoginScene*)> reply;
        int event;
    };
    const Case kCases[] = {
        {"a new player", [](LoginScene* s) { s->onSwitchAccount(); }, kEventLoginNewPlayer},
        {"a player still to name", [](LoginScene* s) { s->onSwitchAccountRegister(); }, kEventLoginNicknameDone},
        {"an existing player", [](LoginScene* s) { s->onSwitchAccountDone(); }, kEventLoginAwaitServer},
        {"the player's power", [](LoginScene* s) { s->onGetPlayerPower(); }, kEventLoginReady},
        {"the lineup's bonuses", [](LoginScene* s) { s->onCalculateEffectlists({}); }, kEventLoginReady},
        {"the connection lost", [](LoginScene* s) { s->onDisconnected(); }, kEventEndRequestTasks},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        // Clearing before each case means exactly one event is expected from each reply.
        EventLog::seen().clear();
        c.reply(scene);
        EXPECT_EQ(EventLog::seen(), std::vector<int>{c.event});
    }
}

TEST_F(LoginSceneTest, TheLineupsBonusesGoToTheSlotsOfTheirGenerals) {
    GameInfo* info = GameInfo::getInstance();
    info->clearBattleCard();
    GeneralInBattle first, second;
    first.gid = 501;
    second.gid = 502;
    info->addBattleCard(first);
    info->addBattleCard(second);
    GeneralAddition bonus;
    bonus.gid = 502;
    bonus.attack = 1;
    bonus.tough = 10;
    GeneralAddition stranger;
    stranger.gid = 999;  // no slot of its own: left out
    stranger.attack = 7;
    // Bonuses are matched to slots by gid, not by their position in the list. The bonus for 502
    // lands in slot 1, and slot 0 keeps an attack of 0.
    scene->onCalculateEffectlists({stranger, bonus});
    EXPECT_EQ(info->getBattleComposeByIndex(1).general.battle_attrs.attack, 1);
    EXPECT_EQ(info->getBattleComposeByIndex(1).general.battle_attrs.tough, 10);
    EXPECT_EQ(info->getBattleComposeByIndex(0).general.battle_attrs.attack, 0);
}

TEST_F(LoginSceneTest, AReturnedWebSignInIsRememberedAndItsBindingChecked) {
    // The openid "ID 7" is percent-encoded as ID%207, the form CCheckBindInfo::path gives.
    web1.route("/install/checkUserBindStatus?snskind=1&openid=ID%207", {200, R"({"status":"0"})"});
    // Records login type 1 and lastLoginState 2, and sends the bind-status request.
    scene->onThirdPartyLogout("ID 7", 1);
    EXPECT_EQ(GameInfo::getInstance()->getLoginType(), 1);
    EXPECT_EQ(cocos2d::CCUserDefault::sharedUserDefault()->getIntegerForKey("lastLoginState"), 2);
    // The check answers "not bound elsewhere": the web account's panel.
    cocos2d::CCUserDefault::sharedUserDefault()->setStringForKey("qqNickName", "小明");
    // Status "0" leads to the kind-2 web account panel, named by the qqNickName stored just before
    // the frames run.
    ASSERT_TRUE(framesUntil([&] { return layer()->getAccountKind() == 2; }));
    EXPECT_EQ(std::string(layer()->getAccountLabel()->getString()), "小明");
    EXPECT_EQ(web1.requests().back(), "GET /install/checkUserBindStatus?snskind=1&openid=ID%207");
}

}  // namespace
