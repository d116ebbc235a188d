/*
 * Exercises AppController's handling of the application life cycle on top of the sign-in fixture.
 * It covers focus changes, background and foreground, low memory, sign-out, launch, push token
 * text and handed-back addresses. LifeScene appends one label per hook it receives, so each test
 * compares its calls with an ordered list. LifeCycleTest's TearDown ends any busy state a return
 * began, then resumes and restarts the director so the next test starts with a running director.
 */
#include "SignInTestSupport.h"

#include "CCTextureCache.h"
#include "framework/SpriteManage.h"
#include "login/RootViewController.h"

namespace {

TEST(AppController, APushTokenIsKeptAsItsBareDigits) {
    // Angle brackets and spaces are dropped: the example leaves 24 hex digits, and text without
    // them is unchanged.
    EXPECT_EQ(AppController::tokenText("<0a1b2c3d 4e5f6071 8293a4b5>"), "0a1b2c3d4e5f60718293a4b5");
    EXPECT_EQ(AppController::tokenText("abc"), "abc");
}

// A scene that writes down what the life cycle asks of it.
class LifeScene : public TestScene {
public:
    explicit LifeScene(int16_t id) : TestScene(id) {}
    void onResumeScene(bool on) override { calls.push_back(on ? "resume on" : "resume off"); }
    void removeNewGuide() override { calls.push_back("no guide"); }
    void pauseBackgroundMusic() override { calls.push_back("music paused"); }
    void pauseAllEffects() override { calls.push_back("effects paused"); }
    void onSelectCardDone() override { calls.push_back("card selection closed"); }
};

class LifeCycleTest : public SignInTest {
protected:
    void TearDown() override {
        CTaskManage::sendEvent(kEventReplySeen);  // a busy state a return began
        cocos2d::CCDirector::sharedDirector()->resume();
        cocos2d::CCDirector::sharedDirector()->startAnimation();
        SignInTest::TearDown();
    }
    // Replaces the running scene when there is one, or else starts the director with it; a frame
    // then makes it current.
    LifeScene* runScene(int16_t id) {
        auto* scene = new LifeScene(id);
        scene->autorelease();
        cocos2d::CCDirector* director = cocos2d::CCDirector::sharedDirector();
        if (director->getRunningScene()) director->replaceScene(scene);
        else director->runWithScene(scene);
        frames();
        return scene;
    }
    // A fresh controller per test; launch registers it as AppController::instance().
    AppController controller;
};

TEST_F(LifeCycleTest, LosingFocusPausesTheDirectorAndNothingElse) {
    LifeScene* scene = runScene(400);
    controller.willResignActive();
    EXPECT_TRUE(cocos2d::CCDirector::sharedDirector()->isPaused());
    controller.didBecomeActive();
    EXPECT_FALSE(cocos2d::CCDirector::sharedDirector()->isPaused());
    // Focus changes touch neither the scene nor the event log.
    EXPECT_TRUE(scene->calls.empty());
    EXPECT_TRUE(EventLog::seen().empty());
}

TEST_F(LifeCycleTest, TheBackgroundForgetsTheConnectionAndTellsTheScene) {
    struct Case {
        int16_t sceneId;
        std::vector<std::string> calls;
    };
    const std::vector<std::string> common = {"resume on", "no guide", "music paused", "effects paused"};
    std::vector<std::string> team = common;
    team.push_back("card selection closed");
    // Only the team scene also gets its card selection closed.
    const Case kCases[] = {{400, common}, {kSceneTeam, team}, {200, common}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.sceneId);
        LifeScene* scene = runScene(c.sceneId);
        GameInfo::getInstance()->setReInConnectFlag(true);
        // Leaves a reload request pending when the background comes.
        Session::getInstance()->snToReLoadPlayerinfo();  // awaiting its reply
        controller.didEnterBackground();
        const std::vector<char> kept = Session::getInstance()->snGetLastRequest();
        ASSERT_GE(kept.size(), 5u) << "kept for the handshake of the return";
        // Bytes 3 and 4, read big-endian, must hold 10064.
        EXPECT_EQ((static_cast<uint8_t>(kept[3]) << 8) | static_cast<uint8_t>(kept[4]), 10064);
        // Cleared so the next case starts with no kept request.
        Session::getInstance()->snClear();
        EXPECT_EQ(scene->calls, c.calls);
        EXPECT_TRUE(scene->isEnterBackground());
        EXPECT_FALSE(GameInfo::getInstance()->getReInConnectFlag());
        // The background stops animation and drops the session key.
        EXPECT_FALSE(cocos2d::CCDirector::sharedDirector()->isAnimating());
        EXPECT_FALSE(Session::getInstance()->isKeyReady());
        // Animation is restarted for the next case's frames.
        cocos2d::CCDirector::sharedDirector()->startAnimation();
    }
}

TEST_F(LifeCycleTest, TheForegroundRestartsTheNetworkBehindTheBusyLayerOutsideSignInAndNickname) {
    struct Case {
        int16_t sceneId;
        bool busy;
    };
    // Scenes 200 and 300 return without the busy lock; 400 and the team scene raise it.
    for (const Case& c : {Case{200, false}, Case{300, false}, Case{400, true}, Case{kSceneTeam, true}}) {
        SCOPED_TRACE(c.sceneId);
        runScene(c.sceneId);
        controller.didEnterBackground();
        EventLog::seen().clear();
        controller.willEnterForeground();
        EXPECT_TRUE(cocos2d::CCDirector::sharedDirector()->isAnimating());
        EXPECT_EQ(EventLog::saw(kEventBusyLock), c.busy);
        // Ends the busy state before the next case.
        CTaskManage::sendEvent(kEventReplySeen);
    }
}

TEST_F(LifeCycleTest, LowMemoryDropsCachedTexturesButNotTheSceneOrTheConnection) {
    LifeScene* scene = runScene(400);
    // Lets the textures generated into the test data folder be found by name.
    files->addSearchPath(data.path.c_str());
    data.solidPng("unused.png", 8, 8, {1, 2, 3, 255});
    data.solidPng("factory.png", 8, 8, {1, 2, 3, 255});
    cocos2d::CCTextureCache* cache = cocos2d::CCTextureCache::sharedTextureCache();
    cache->addImage("unused.png");
    cocos2d::CCSprite* made = CSpriteManage::createSprite("factory.png");
    ASSERT_NE(made, nullptr);
    scene->addChild(made);  // in use, but the factory lets its own textures go
    controller.didReceiveMemoryWarning();
    EXPECT_EQ(cache->textureForKey("unused.png"), nullptr);
    // Gone from the cache even though a sprite on the scene uses it.
    EXPECT_EQ(cache->textureForKey("factory.png"), nullptr);
    EXPECT_EQ(cocos2d::CCDirector::sharedDirector()->getRunningScene(), scene);
    EXPECT_TRUE(scene->calls.empty());
    EXPECT_FALSE(EventLog::saw(kEventSignOut));
}

TEST_F(LifeCycleTest, SignOutEndsTheSessionTheStoreAndThePlatformAccountAndReturnsToSignIn) {
    runScene(400);
    CSDKHelper* sdk = CSDKHelper::getInstance();
    sdk->setLoginFlag(true);
    ASSERT_TRUE(sdk->setOpenId(kOpenId));
    sdk->setNickName(kNick);
    // A nonzero gongHuiId, to show the store is replaced.
    GameInfo::getInstance()->getPlayerInfo().gongHuiId = 77;
    ASSERT_NE(controller.viewController(), nullptr);
    controller.viewController()->onLogout("account-1");
    EXPECT_TRUE(EventLog::saw(kEventSignOut));
    EXPECT_EQ(GameInfo::getInstance()->getPlayerInfo().gongHuiId, 0) << "a fresh store";
    EXPECT_EQ(sdk->getOpenId(), "");
    EXPECT_EQ(sdk->getNickName(), CSDKHelper::kDefaultNickName);
    EXPECT_FALSE(sdk->getLoginFlag());
    EXPECT_FALSE(Session::getInstance()->isKeyReady());
    // The switch to the sign-in scene shows only after a frame.
    frames();
    EXPECT_NE(layer(), nullptr) << "the sign-in scene runs";
    // The account id is no secret of the log's.
    EXPECT_EQ(readLog(logs).find("account-1"), std::string::npos);
}

TEST_F(LifeCycleTest, ThePushTokenFromTheSettingsIsKeptAsNativeSettingAtLaunch) {
    EXPECT_EQ(getNSUserDefaultString("deviceToken"), "") << "before any registration";
    // The token in its bracketed, spaced form, which tokenText accepts.
    ClientSettings::current().pushToken = "<ab12 cd34>";
    controller.launch();
    EXPECT_EQ(getNSUserDefaultString("deviceToken"), "ab12cd34");
    EXPECT_EQ(device.values["deviceToken"], "ab12cd34");
    EXPECT_EQ(readLog(logs).find("ab12cd34"), std::string::npos) << "the token is masked in the log";
}

TEST_F(LifeCycleTest, LaunchLeavesThePlatformSignInOpenAndRemembersThePlatform) {
    // Set before launch to show that afterEngineStart overwrites it.
    cocos2d::CCUserDefault::sharedUserDefault()->setIntegerForKey("lastLoginState", 1);
    CSDKHelper::getInstance()->setLoginFlag(true);
    controller.launch();
    EXPECT_FALSE(CSDKHelper::getInstance()->getLoginFlag());
    EXPECT_EQ(AppController::instance(), &controller);
    controller.afterEngineStart();
    EXPECT_EQ(cocos2d::CCUserDefault::sharedUserDefault()->getIntegerForKey("lastLoginState"), 3);
    // afterEngineStart also sets the sns type and the last login type to the platform's.
    EXPECT_EQ(CSDKHelper::getInstance()->getSnsType(), CSDKHelper::kPlatformSnsType);
    EXPECT_EQ(CSDKHelper::getInstance()->getLastLoginType(), CSDKHelper::kPlatformSnsType);
    EXPECT_FALSE(CSDKHelper::getInstance()->getLoginFlag());
}

TEST_F(LifeCycleTest, AHandedBackAddressGoesToTheSocialHandlersInOrderUntilOneTakesIt) {
    // With no handlers registered, the address is refused.
    EXPECT_FALSE(controller.handleOpenURL("qq123://x")) << "the desktop has no handler";
    std::vector<std::string> asked;
    controller.urlHandlers().push_back([&](const std::string&) {
        asked.push_back("social");
        return false;
    });
    controller.urlHandlers().push_back([&](const std::string&) {
        asked.push_back("messaging");
        return true;
    });
    controller.urlHandlers().push_back([&](const std::string&) {
        asked.push_back("never");
        return true;
    });
    // Handlers run in order and the first true return stops the walk, so the third is never asked.
    EXPECT_TRUE(controller.handleOpenURL("wx123://x"));
    EXPECT_EQ(asked, (std::vector<std::string>{"social", "messaging"}));
}

}  // namespace
