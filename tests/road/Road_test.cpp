#include "RoadTestSupport.h"

#include "support/WindowImage.h"

#include "CCUserDefault.h"
#include "framework/GameMoveStringLayerPlus.h"
#include "login/NickScene.h"
#include "main/MainBackLayer.h"
#include "main/MainButtonLayer.h"
#include "main/ShouYe/ShouYeLayer.h"
#include "main/ShouYe/ShouYeScene.h"
#include "tcpengine/CodeConvert.h"
#include "tcpengine/Commands.h"

namespace {

// The last n ids of the scene history, oldest first.
std::string historyTail(size_t n) {
    const auto& history = GameInfo::getInstance()->getSceneHistory();
    std::string out;
    size_t skip = history.size() > n ? history.size() - n : 0;
    for (const SCENE_ID& entry : history) {
        if (skip > 0) {
            --skip;
            continue;
        }
        out += (out.empty() ? "" : " ") + std::to_string(entry.id);
    }
    return out;
}

std::vector<char> gbkString(const std::string& utf8) {
    const std::string gbk = utf8ToGbk(utf8.c_str());
    std::vector<char> f = {static_cast<char>(gbk.size() >> 8), static_cast<char>(gbk.size())};
    f.insert(f.end(), gbk.begin(), gbk.end());
    return f;
}

// The commands the home screen asks for once per sign-in, and once per process.
constexpr Command kFirstHomeFetches[] = {kCmdGetBroadMessage, kCmdGetMaxGameLevelTid, kCmdGetNewAddInfo,
                                         kCmdPrepareLoginGift, kCmdGetFriendInfoMsg,  kCmdGetCoinTreeStatus,
                                         kCmdGetActiveResult,  kCmdGetProps,          kCmdGetActivityOpenFlag};

}  // namespace

TEST_F(RoadTest, KnownPlayerGoesFromSignInThroughLoadingToHome) {
    knownPlayer("老玩家");
    signInAndEnter();
    ASSERT_TRUE(framesUntil([&] { return sceneId() == kSceneShouYe; })) << sceneId() << eventsSeen();
    for (int e : {kEventLoginAccount, kEventLoginServer, kEventLoginResolved, kEventLoginAwaitServer, kEventLoginReady})
        EXPECT_TRUE(EventLog::saw(e)) << e;
    EXPECT_FALSE(EventLog::saw(kEventLoginNewPlayer));
    EXPECT_EQ(sentCount(kCmdSetNick), 0);
    const playerBaseInfo& p = GameInfo::getInstance()->getPlayerInfo();
    EXPECT_EQ(std::string(p.nick), "老玩家");
    EXPECT_EQ(p.allpower, 1200);  // the 10090 pushed after the login
    EXPECT_EQ(historyTail(2), "1 400");

    // Without the art packs the home screen still shows its pieces as
    // labelled stand-in boxes: the button bar along the bottom, the info
    // strip along the top, the feature buttons between them and the
    // background under them all.
    frames(3);
    WindowImage home = WindowImage::capture();
    home.save("road", "home");
    const auto isFill = [](const unsigned char* p) { return p[0] == 38 && p[1] == 44 && p[2] == 58; };
    EXPECT_TRUE(isFill(home.at(8, 50))) << "the button bar";
    EXPECT_TRUE(isFill(home.at(8, 960 - 34 - 60))) << "the info strip";
    // The background's box fills what the strips and buttons leave: no black.
    EXPECT_TRUE(isFill(home.at(8, 960 - 200))) << "the background under the feature buttons";
    EXPECT_TRUE(isFill(home.at(600, 500))) << "the background";
    int fill = 0, label = 0;  // the first feature button, "UI_button_sy003.png"
    for (int y = 704; y < 776; ++y)
        for (int x = 40; x < 112; ++x) {
            fill += isFill(home.at(x, y));
            label += home.at(x, y)[0] > 100;
        }
    EXPECT_GT(fill, 72 * 72 / 2);
    EXPECT_GT(label, 50);

    auto* defaults = cocos2d::CCUserDefault::sharedUserDefault();
    EXPECT_EQ(defaults->getStringForKey("name"), "演示服务器");
    EXPECT_EQ(defaults->getStringForKey("ip"), "127.0.0.1");
    EXPECT_EQ(defaults->getIntegerForKey("port"), demo.game().port());
    EXPECT_EQ(defaults->getIntegerForKey("gid"), 1);
    EXPECT_EQ(defaults->getIntegerForKey("lastLoginState"), 3);
    EXPECT_EQ(defaults->getStringForKey("bgm"), "on");
    EXPECT_EQ(defaults->getStringForKey("se"), "on");
}

TEST_F(RoadTest, NewPlayerPicksANicknameAndTheFirstGeneralOnTheWayHome) {
    signInAndEnter();
    ASSERT_TRUE(framesUntil([&] { return sceneId() == kSceneSetNick; })) << eventsSeen();
    auto* layer = gameScene::getCurrentScene()->firstChildOf<setNickLayer>();
    ASSERT_TRUE(layer && layer->getNickBox());
    layer->getNickBox()->setText("新玩家");
    cocos2d::CCNode confirm;
    confirm.setTag(setNickLayer::kTagConfirm);
    layer->menuCallback(&confirm);
    ASSERT_TRUE(framesUntil([&] { return sceneId() == kSceneShouYe; })) << sceneId() << eventsSeen();

    for (int e : {kEventLoginNewPlayer, kEventLoginNicknameDone, kEventLoginReady}) EXPECT_TRUE(EventLog::saw(e)) << e;
    std::vector<char> nickFields = gbkString("新玩家");
    nickFields.insert(nickFields.end(), {0, 0, 0, 0});
    EXPECT_EQ(lastSent(kCmdSetNick).fields, nickFields);
    // Without a tap on another general the first one is sent.
    EXPECT_EQ(lastSent(kCmdSelectRole).fields, (std::vector<char>{0, 1}));
    const auto player = demo.accounts().find(std::string("open:") + testsrv::DemoService::kOpenId);
    EXPECT_EQ(player.nick, "新玩家");
    EXPECT_EQ(player.role, 1);
    EXPECT_EQ(std::string(GameInfo::getInstance()->getPlayerInfo().nick), "新玩家");
    // The main sheets load once per process: a later loading only jumps.
    const std::string tail = historyTail(3);
    EXPECT_TRUE(tail == "300 1 400" || tail == "200 300 400") << tail;
    EXPECT_EQ(sentCount(kCmdHandshake), 1);
}

TEST_F(RoadTest, HomeAsksForItsDataOnceAndTheTickerTakesBroadcasts) {
    velkor::g_buttonBarCount = 0;  // this home screen is the first of the process
    device.values["deviceToken"] = "tok en/+1";
    knownPlayer("老玩家");
    signInAndEnter();
    ASSERT_TRUE(framesUntil([&] { return sceneId() == kSceneShouYe && sentCount(kCmdGetRewardCenterStatus) > 0; }))
        << eventsSeen();
    // Replies after the login keep the connection it made.
    EXPECT_EQ(sentCount(kCmdHandshake), 1);
    for (Command c : kFirstHomeFetches) EXPECT_EQ(sentCount(c), 1) << c;
    EXPECT_EQ(sentCount(kCmdGetZeroTimeRank), 1);
    EXPECT_EQ(sentCount(kCmdGetAllActivityState), 1);
    // The first home screen of the process reports the push token, its
    // values percent-encoded.
    const auto served = demo.web().requests();
    const auto report = std::find(served.begin(), served.end(), "POST /account/reporttoken");
    ASSERT_NE(report, served.end());
    EXPECT_EQ(demo.web().bodies()[static_cast<size_t>(report - served.begin())],
              "idx=10001&token=tok%20en%2F%2B1&channel=104");

    // The message check the home panel starts is polled on this first
    // screen too, until it ends, and then let go.
    velkor::CShouYeStaticLayer* panel = nullptr;
    forEachNode(gameScene::getCurrentScene(), [&](cocos2d::CCNode* n) {
        if (auto* p = dynamic_cast<velkor::CShouYeStaticLayer*>(n)) panel = p;
    });
    ASSERT_TRUE(panel);
    ASSERT_TRUE(framesUntil([&] { return !panel->isCheckingMessages(); }));
    const auto asked = demo.web().requests();
    EXPECT_TRUE(std::any_of(asked.begin(), asked.end(),
                            [](const std::string& r) { return r.rfind("GET /api/message?", 0) == 0; }))
        << this->served();

    // A second home screen of the same sign-in asks for none of it again.
    velkor::CShouYeScene::show();
    ASSERT_TRUE(framesUntil([&] { return sentCount(kCmdGetAllActivityState) == 2; }));
    frames(10);
    for (Command c : kFirstHomeFetches) EXPECT_EQ(sentCount(c), 1) << c;
    EXPECT_EQ(sentCount(kCmdGetZeroTimeRank), 1);

    // A broadcast the server sends joins the ticker, its markup resolved.
    demo.game().send(demo.game().frameT(kCmdGetBroadMessage, 0, gbkString("#3#号服开启")));
    ASSERT_TRUE(framesUntil([&] {
        const auto& queue = velkor::g_broadTicker->getQueue();
        return std::find(queue.begin(), queue.end(), "三号服开启") != queue.end();
    }));
}
