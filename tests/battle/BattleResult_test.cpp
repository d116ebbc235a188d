/*
 * Tests the battle report shown after a battle. It covers the values, panel and content offset
 * each mode shows, the header art and sound for each star count, and where the buttons sit. It
 * also covers where close and confirm return, the formation, recharge and goods callbacks, the
 * world boss's automatic return, the stage and duel panels, real drawn pixels and the messages
 * sent to a server. ReportScene records each call the report makes to the running scene as a line.
 * The Report fixture registers every art frame as a solid image, puts a NoticeHost layer under the
 * battle field tag and stores a won chapter. In each case, won() rewrites the stored result and
 * show() then builds a new report from it. Helpers walk the node tree to collect label texts,
 * sprites showing a frame and menu items. ReportOnline adds a session connected to a loopback
 * GameTestServer so tests can inspect the requests sent.
 */
#include "battle/BattleTestSupport.h"

#include <functional>

#include "CCLabelTTF.h"
#include "CCLabelBMFont.h"
#include "CCMenu.h"
#include "CCMenuItem.h"
#include "CCSprite.h"
#include "CCSpriteFrameCache.h"
#include "servers/GameTestServer.h"
#include "support/NetTestKit.h"
#include "taskmanage/TaskManage.h"
#include "tcpengine/CodeConvert.h"

namespace battle_test {
namespace {

using Lines = std::vector<std::string>;

// The battle scene as the report sees it: what it is asked to open and play.
class ReportScene : public CFightingScene {
public:
    // Each override only appends a line to calls, so tests can compare the exact sequence of
    // sounds and screen changes the report asks for.
    void playEffect(const char* file) override { calls.push_back(std::string("sound ") + file); }
    void stopBackgroundMusic(bool) override { calls.push_back("music stopped"); }
    void goToTeamScene(bool) override { calls.push_back("team"); }
    void goToChangeScene(bool, bool) override { calls.push_back("recharge"); }
    // The line lists tid, star, kind and source in that order, matching the goods test's expected
    // "goods 1234 2 3 9001".
    void showGoodsInfoDlg(int tid, int star, int kind, int source) override {
        calls.push_back("goods " + std::to_string(tid) + " " + std::to_string(star) + " " + std::to_string(kind) +
                        " " + std::to_string(source));
    }
    Lines calls;
};

// Every node below a root, depth first.
void eachNode(cocos2d::CCNode* root, const std::function<void(cocos2d::CCNode*)>& visit) {
    visit(root);
    cocos2d::CCArray* children = root->getChildren();
    for (unsigned i = 0; children && i < children->count(); ++i)
        eachNode(static_cast<cocos2d::CCNode*>(children->objectAtIndex(i)), visit);
}

// Gathers the strings of both TTF and bitmap-font labels in tree order. Values drawn in either
// font are found the same way.
Lines texts(cocos2d::CCNode* root) {
    Lines out;
    eachNode(root, [&](cocos2d::CCNode* n) {
        if (auto* ttf = dynamic_cast<cocos2d::CCLabelTTF*>(n)) out.push_back(ttf->getString());
        if (auto* bm = dynamic_cast<cocos2d::CCLabelBMFont*>(n)) out.push_back(bm->getString());
    });
    return out;
}

bool has(const Lines& lines, const std::string& text) { return std::find(lines.begin(), lines.end(), text) != lines.end(); }

// The sprite showing a frame (the frame must be in the cache), or null.
cocos2d::CCSprite* showing(cocos2d::CCNode* root, const char* frame) {
    cocos2d::CCSpriteFrame* f = cocos2d::CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(frame);
    cocos2d::CCSprite* found = nullptr;
    eachNode(root, [&](cocos2d::CCNode* n) {
        auto* s = dynamic_cast<cocos2d::CCSprite*>(n);
        if (!found && f && s && s->isFrameDisplayed(f)) found = s;
    });
    return found;
}

// The report's buttons: tag and position.
struct Button {
    int tag;
    cocos2d::CCPoint at;
};
// Lists every child of every CCMenu under the report. Positions are the items' own, relative to
// their menu.
std::vector<Button> buttons(CBattleResult* report) {
    std::vector<Button> out;
    eachNode(report, [&](cocos2d::CCNode* n) {
        auto* menu = dynamic_cast<cocos2d::CCMenu*>(n);
        if (!menu) return;
        for (unsigned i = 0; i < menu->getChildrenCount(); ++i) {
            auto* item = static_cast<cocos2d::CCNode*>(menu->getChildren()->objectAtIndex(i));
            out.push_back({item->getTag(), item->getPosition()});
        }
    });
    return out;
}

// Matches on tag and on an exact y. The expected y values are computed from the report's content
// offset the same way the report places them.
const Button* button(const std::vector<Button>& all, int tag, float y) {
    for (const Button& b : all)
        if (b.tag == tag && b.at.y == y) return &b;
    return nullptr;
}

// Every frame the report looks up. Each is registered as a 10x10 solid image so creating a report
// finds them all. The drawing test registers larger, coloured versions of some.
constexpr const char* kFrames[] = {
    "UI_button_new_zdjs0001.png", "UI_button_new_zdjs0002.png",   "UI_button_new_zdjs0003.png",
    "UI_button_new_zdjs0004.png", "UI_button_new_zdjs0001_1.png", "UI_button_new_zdjs0005.png",
    "UI_button_new_sdxx0002.png", "UI_button_new_zdjs0013.png",   "UI_button_new_zdjs0009.png",
    "UI_button_new_zdjs0010.png", "UI_button_new_zdjs0007.png",   "UI_button_zzjg013.png",
};

class Report : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        // Frames and the number font exist before any report is created, because the report looks
        // them up while it is being built.
        for (const char* f : kFrames) addSolidFrame(f, 10, 10);
        writeNumberFont(3500);
        scene = new ReportScene();
        scene->autorelease();
        layer = NoticeHost::create();
        scene->addChild(layer, 0, velkor::kBattleFieldTag);
        // The scene is made the running scene and one frame is run before any report is created.
        cocos2d::CCDirector::sharedDirector()->runWithScene(scene);
        run(1);
        GameInfo* info = GameInfo::getInstance();
        // One empty play is stored so the close test can see the report empty the list.
        info->getBattlePlayList().assign(1, velkor::BATTLE_PLAY{});
        won(3, 2);
    }
    // A stored chapter result of that many stars and goods.
    static void won(int stars, int goods) {
        BATTLE_RESULT& r = GameInfo::getInstance()->getBattleRet();
        r = BATTLE_RESULT{};
        r.result = stars > 0 ? 1 : 0;
        r.completeQuality = stars;
        r.exp = 120;
        r.silver = 340;
        r.sixth = 77;
        for (int i = 0; i < goods; ++i) r.lost.push_back({6, static_cast<int16_t>(100 + i), 1, 0, 1, 1, 1});
    }
    // Recorded calls and endings are cleared before the report is created, because creation
    // already plays a sound and can start a return. Each case then sees only its own.
    CBattleResult* show(int preScene) {
        GameInfo::getInstance()->setPreSceneID(preScene);
        scene->calls.clear();
        clearEndings();
        CBattleResult* report = CBattleResult::create();
        EXPECT_TRUE(report);
        layer->addChild(report);
        return report;
    }
    // menuCallback is given a bare node carrying the tag, since the callback acts on the sender's
    // tag.
    void press(CBattleResult* report, int tag) {
        cocos2d::CCNode* sender = cocos2d::CCNode::create();
        sender->setTag(tag);
        report->menuCallback(sender);
    }

    ReportScene* scene = nullptr;
};

// Each mode sets the three reward values, a content offset and one of two panel frames. A
// chapter's offset is 150 with 3 goods and 0 with 4, and the tower's is 250. Chapter values are
// shown bare with 0 as the third, while other modes use a sign ("-500" for lost plunder silver).
// The messages screen keeps the stored chapter values, and an unlisted scene shows neither panel.
TEST_F(Report, TheBattlesModeDecidesItsValuesItsOffsetAndItsPanel) {
    GameInfo* info = GameInfo::getInstance();
    struct Case {
        const char* name;
        int scene;
        std::function<void()> prepare;
        float offset;
        Lines values;
        const char* panelFrame;
    };
    const Case cases[] = {
        {"a won chapter with 3 goods", kSceneBattle, [] { won(3, 3); }, 150, {"120", "340", "0"},
         "UI_button_new_zdjs0013.png"},
        {"a won chapter with 4 goods", kSceneBattle, [] { won(3, 4); }, 0, {"120", "340", "0"},
         "UI_button_new_zdjs0013.png"},
        {"the tower", kSceneCraftTower, [] { won(1, 6); }, 250, {"120", "340", "0"}, "UI_button_new_zdjs0013.png"},
        {"plunder", kSceneRobberyMaterial,
         [info] {
             gameinfo::ROBBERY_RESULT r;
             r.completeQuality = 1;
             r.exp = 11;
             r.rewardSilver = -500;
             r.prestige = 7;
             info->setRobberyResult(r);
         },
         0, {"+11", "-500", "+7"}, "UI_button_new_sdxx0002.png"},
        {"the arena", kSceneTongQueTai,
         [info] {
             gameinfo::TQTCHALLENGE_RESULT r;
             r.completeQuality = 2;
             r.exp = 21;
             r.sliver = 22;
             r.prestige = 23;
             info->setChallengResult(r);
         },
         250, {"+21", "+22", "+23"}, "UI_button_new_sdxx0002.png"},
        {"the world boss", kSceneCraftBoss,
         [info] { info->setWorldBossResult({3, 31, 32}); }, 250, {"+0", "+31", "+32"}, "UI_button_new_sdxx0002.png"},
        {"a lost friend duel", kSceneFriend, [info] { info->getFriendPkResult() = {1, 2, 0, 1}; }, 0,
         {"+0", "+0", "+0"}, "UI_button_new_sdxx0002.png"},
        {"a bounty", kSceneXuanShang,
         [info] {
             info->getWantedPkResult().completeQuality = 1;
             info->getWantedPkResult().prestige[0] = 55;
         },
         250, {"+0", "+0", "+55"}, "UI_button_new_sdxx0002.png"},
        {"the messages keep the stored values", kSceneInformation, [] { won(2, 1); }, 0, {"+120", "+340", "+77"},
         "UI_button_new_sdxx0002.png"},
        {"an unlisted scene shows no panel", kSceneShouYe, [] { won(2, 1); }, 0, {}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Results are stored before show, because the report reads them when it is created.
        c.prepare();
        CBattleResult* report = show(c.scene);
        EXPECT_FLOAT_EQ(report->getContentOffset(), c.offset);
        const Lines shown = texts(report);
        for (const std::string& v : c.values) EXPECT_TRUE(has(shown, v)) << v;
        // Both panel frames are checked, so a case passes only if its own panel is shown and the
        // other is not.
        for (const char* panel : {"UI_button_new_zdjs0013.png", "UI_button_new_sdxx0002.png"})
            EXPECT_EQ(showing(report, panel) != nullptr, c.panelFrame && std::string(panel) == c.panelFrame) << panel;
        report->removeFromParent();
    }
}

// Stars 1 to 3 share the win background and differ only in the star row. Stars 0 use the defeat
// art and the lost sound. The sound is asked for before the music is stopped, and the rays sprite
// is visible only on a win.
TEST_F(Report, TheHeaderAndSoundFollowTheStars) {
    struct Case {
        int stars;
        const char* back;
        const char* row;
        const char* sound;
        bool rays;
    };
    const Case cases[] = {
        {3, "UI_button_new_zdjs0001.png", "UI_button_new_zdjs0002.png", "battle_win.mp3", true},
        {2, "UI_button_new_zdjs0001.png", "UI_button_new_zdjs0003.png", "battle_win.mp3", true},
        {1, "UI_button_new_zdjs0001.png", "UI_button_new_zdjs0004.png", "battle_win.mp3", true},
        {0, "UI_button_new_zdjs0001_1.png", "UI_button_new_zdjs0005.png", "battle_lost.mp3", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stars);
        won(c.stars, 1);
        CBattleResult* report = show(kSceneBattle);
        EXPECT_TRUE(showing(report, c.back));
        EXPECT_TRUE(showing(report, c.row));
        EXPECT_EQ(scene->calls, (Lines{std::string("sound ") + c.sound, "music stopped"}));
        EXPECT_EQ(showing(report, "UI_button_zzjg013.png")->isVisible(), c.rays);
        report->removeFromParent();
    }
}

// Buttons sit at y = 94 + offset/2, and close sits at 902 - offset/2. With 4 goods a chapter's
// offset is 0, giving 94 and 902. The world boss's offset of 250 gives 219 and 777. Confirm shares
// close's tag. It sits at x 442 beside replay in a chapter, and alone at 320 for the boss.
// Formation and recharge appear at y 425 only after a lost chapter.
TEST_F(Report, ButtonsDependOnTheModeAndTheOutcome) {
    struct Case {
        const char* name;
        int scene;
        int stars;
        bool replay, defeatButtons;
        float confirmX;
    };
    const Case cases[] = {
        {"a won chapter", kSceneBattle, 3, true, false, 442},
        {"a lost chapter", kSceneBattle, 0, true, true, 442},
        {"the world boss", kSceneCraftBoss, 3, false, false, 320},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        won(c.stars, 4);
        // The boss result gets the same stars, so the world boss case has the same outcome as a
        // chapter with those stars.
        GameInfo::getInstance()->setWorldBossResult({static_cast<int16_t>(c.stars), 0, 0});
        CBattleResult* report = show(c.scene);
        const float bottom = 94 + report->getContentOffset() / 2;
        const std::vector<Button> all = buttons(report);
        EXPECT_TRUE(button(all, CBattleResult::kClose, 902 - report->getContentOffset() / 2)) << "close";
        const Button* confirm = button(all, CBattleResult::kClose, bottom);
        ASSERT_TRUE(confirm);
        EXPECT_FLOAT_EQ(confirm->at.x, c.confirmX);
        EXPECT_EQ(button(all, CBattleResult::kReplay, bottom) != nullptr, c.replay);
        EXPECT_EQ(button(all, CBattleResult::kFormation, 425) != nullptr, c.defeatButtons);
        EXPECT_EQ(button(all, CBattleResult::kRecharge, 425) != nullptr, c.defeatButtons);
        report->removeFromParent();
    }
}

// Close loads a screen chosen by the starting scene: plunder returns as kSceneRobberyReturn, and
// unlisted scenes load 400. In every case close empties the plays, clears the continue and
// scene-change flags, resets the battle sound and marks the report as pressed.
TEST_F(Report, CloseOrConfirmEmptiesThePlaysAndReturnsWhereTheBattleStarted) {
    struct Case {
        int scene;
        Lines loading;
        int sceneAfter;
    };
    const Case cases[] = {
        {kSceneBattle, {"loading 1100"}, kSceneBattle},
        {kSceneRobberyMaterial, {"loading 2400"}, kSceneRobberyReturn},
        {kSceneXuanShang, {"loading 5000"}, kSceneXuanShang},
        {kSceneInformation, {"loading 2000"}, kSceneInformation},
        {kSceneShouYe, {"loading 400"}, kSceneShouYe},
        {kSceneSetting, {"loading 400"}, kSceneSetting},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        GameInfo* info = GameInfo::getInstance();
        info->getBattlePlayList().assign(1, velkor::BATTLE_PLAY{});
        info->setContinueFlag(true);
        info->SetShowSceneChange(true);
        CBattleResult* report = show(c.scene);
        press(report, CBattleResult::kClose);
        EXPECT_EQ(ends.calls, c.loading);
        EXPECT_EQ(info->getPreSceneID(), c.sceneAfter);
        EXPECT_TRUE(info->getBattlePlayList().empty());
        EXPECT_FALSE(info->getContinueFladg());
        EXPECT_FALSE(info->getShowSceneChange());
        EXPECT_STREQ(info->getBattleSound(), "fight_01.mp3");
        EXPECT_TRUE(report->isButtonPressed());
        report->removeFromParent();
    }
}

// Formation turns boss auto-attack off. Recharge only asks for the month card, and the recharge
// screen opens once the stored-answer event comes back.
TEST_F(Report, FormationAndRechargeLeadToTheirScreens) {
    EventLog::seen().clear();
    CBattleResult* report = show(kSceneBattle);
    GameInfo::getInstance()->setBossAutoAttack(true);
    press(report, CBattleResult::kFormation);
    EXPECT_EQ(scene->calls.back(), "team");
    EXPECT_FALSE(GameInfo::getInstance()->getBossAutoAttack());
    press(report, CBattleResult::kRecharge);
    EXPECT_TRUE(EventLog::saw(kEventMonthCardAsked));
    CTaskManage::sendEvent(kEventMonthCardStored);
    EXPECT_EQ(scene->calls.back(), "recharge") << "the month card's answer opens the recharge screen";
}

// Tag 302001234 breaks down as kind 3 (hundred millions), star 2 (millions) and tid 1234 (the low
// digits), with source 9001 added by the report. Tag 5 is too small to hold a kind and opens
// nothing.
TEST_F(Report, AGoodsIconOpensItsInformationBox) {
    CBattleResult* report = show(kSceneBattle);
    for (int tag : {3 * 100000000 + 2 * 1000000 + 1234, 5}) {
        cocos2d::CCNode* icon = cocos2d::CCNode::create();
        icon->setTag(tag);
        report->itemCallback(icon);
    }
    EXPECT_EQ(scene->calls.back(), "goods 1234 2 3 9001") << "an index tag opens nothing";
}

// A world boss report in auto-attack loads its screen by itself once, after 3 seconds. 2.9 s shows
// nothing and 0.2 s more crosses the mark. Other modes, auto-attack off, or a button pressed first
// give no return.
TEST_F(Report, TheWorldBossReportGoesBackByItselfOnlyInAutomaticAttack) {
    struct Case {
        const char* name;
        int scene;
        bool autoAttack;
        int pressed;
        Lines loading;
    };
    const Case cases[] = {
        {"automatic attack", kSceneCraftBoss, true, 0, {"loading 3300"}},
        {"a button pressed first", kSceneCraftBoss, true, CBattleResult::kFormation, {}},
        {"without automatic attack", kSceneCraftBoss, false, 0, {}},
        {"another mode", kSceneBattle, true, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameInfo::getInstance()->getBattlePlayList().assign(1, velkor::BATTLE_PLAY{});
        GameInfo::getInstance()->setBossAutoAttack(c.autoAttack);
        CBattleResult* report = show(c.scene);
        if (c.pressed) press(report, c.pressed);
        // Pressing formation turns auto-attack off. Setting it again shows that the press itself,
        // not the flag, stops the automatic return.
        GameInfo::getInstance()->setBossAutoAttack(c.autoAttack);
        run(static_cast<int>(2.9f / kStep));
        EXPECT_TRUE(ends.calls.empty()) << "not before 3 s";
        run(static_cast<int>(0.2f / kStep));
        EXPECT_EQ(ends.calls, c.loading);
        run(static_cast<int>(4.0f / kStep));
        EXPECT_EQ(ends.calls, c.loading) << "once";
        report->removeFromParent();
    }
}

// The stage panel shows the round as n/20. The banner uses 0009 only for a first three-star result
// at difficulty 1 or 2, and 0010 otherwise. At VIP 3 a +30% bonus shows for chapters and hero
// dungeons but not for the tower.
TEST_F(Report, TheStagePanelShowsRoundsBannerAndBonus) {
    GameInfo* info = GameInfo::getInstance();
    scene->setRoundNum(7);
    won(3, 4);
    EXPECT_TRUE(has(texts(show(kSceneBattle)), "7/20"));

    struct Banner {
        bool first;
        int difficulty;
        const char* frame;
    };
    const Banner banners[] = {{true, 1, "UI_button_new_zdjs0009.png"},
                              {true, 2, "UI_button_new_zdjs0009.png"},
                              {true, 3, "UI_button_new_zdjs0010.png"},
                              {false, 1, "UI_button_new_zdjs0010.png"}};
    for (const Banner& b : banners) {
        SCOPED_TRACE(b.difficulty);
        won(3, 4);
        info->getBattleRet().isFirst2threestar = b.first;
        info->setCarbonDegreeOfDifficulty(b.difficulty);
        EXPECT_TRUE(showing(show(kSceneBattle), b.frame));
    }

    info->getPlayerInfo().vip = 3;
    const std::pair<int, bool> bonus[] = {{kSceneBattle, true}, {kSceneDifficultyFuBen, true}, {kSceneCraftTower, false}};
    for (const auto& [from, shown] : bonus) {
        SCOPED_TRACE(from);
        won(3, 4);
        EXPECT_EQ(has(texts(show(from)), "+30%"), shown);
    }
}

TEST_F(Report, ALostStageShowsPowerAndAdviceWithItsRowsMoved) {
    GameInfo::getInstance()->getPlayerInfo().allpower = 4321;
    auto expRow = [&](int stars) {
        won(stars, 4);
        CBattleResult* report = show(kSceneBattle);
        cocos2d::CCPoint at;
        eachNode(report, [&](cocos2d::CCNode* n) {
            // Keeps the position of the last label reading "120", the exp value.
            if (auto* l = dynamic_cast<cocos2d::CCLabelTTF*>(n); l && std::string(l->getString()) == "120")
                at = l->getPosition();
        });
        return std::pair{at, texts(report)};
    };
    const auto [wonAt, wonTexts] = expRow(3);
    const auto [lostAt, lostTexts] = expRow(0);
    // In a lost stage the exp row moves 40 left and 65 up, making room for the power and advice
    // rows.
    EXPECT_FLOAT_EQ(lostAt.x - wonAt.x, -40);
    EXPECT_FLOAT_EQ(lostAt.y - wonAt.y, 65);
    EXPECT_TRUE(has(lostTexts, "4321"));
    EXPECT_TRUE(has(lostTexts, "主公，以下两种方法可大幅提升战斗力!"));
    EXPECT_FALSE(has(wonTexts, "4321"));
}

// The boss panel shows the player's nick, and the boss name stored in GBK is shown converted. In
// the messages duel, the army name is read up to the full field length when it has no terminator.
TEST_F(Report, TheDuelPanelNamesBothSides) {
    GameInfo* info = GameInfo::getInstance();
    std::snprintf(info->getPlayerInfo().nick, sizeof info->getPlayerInfo().nick, "%s", "Ann");
    velkor::WORLD_BOSS_INFO boss;
    std::snprintf(boss.name, sizeof boss.name, "%s", utf8ToGbk("火龙").c_str());
    info->setWorldBossTag(boss);
    info->setWorldBossResult({3, 1, 1});
    const Lines shown = texts(show(kSceneCraftBoss));
    EXPECT_TRUE(has(shown, "Ann"));
    EXPECT_TRUE(has(shown, "火龙"));
    EXPECT_TRUE(has(shown, "9999999"));

    gameinfo::BATTLE_RESULT_ARMYINFO army;
    std::memset(army.name, 'z', sizeof army.name);  // no terminator: read up to the field's end
    army.power = 777;
    info->setBattleResultArmyInfo(army);
    const Lines duel = texts(show(kSceneInformation));
    EXPECT_TRUE(has(duel, std::string(sizeof army.name, 'z')));
    EXPECT_TRUE(has(duel, "777"));

    // A lost duel raises its reward row.
    auto silverY = [&](int stars) {
        won(stars, 1);
        float y = 0;
        eachNode(show(kSceneInformation), [&](cocos2d::CCNode* n) {
            if (auto* l = dynamic_cast<cocos2d::CCLabelTTF*>(n); l && std::string(l->getString()) == "+340")
                y = l->getPositionY();
        });
        return y;
    };
    // A lost duel shows its silver row 80 higher than a won one.
    EXPECT_FLOAT_EQ(silverY(0) - silverY(2), 80);
}

// The window pixel at a node's point (its own coordinates).
cocos2d::ccColor4B pixelAt(cocos2d::CCNode* node, cocos2d::CCPoint local) {
    const cocos2d::CCPoint at = node->convertToWorldSpace(local);
    cocos2d::ccColor4B c = {0, 0, 0, 0};
    glReadPixels(static_cast<int>(at.x), static_cast<int>(at.y), 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, &c);
    return c;
}

cocos2d::CCPoint middleOf(cocos2d::CCNode* node) {
    const cocos2d::CCSize size = node->getContentSize();
    return cocos2d::CCPoint(size.width / 2, size.height / 2);
}

// Solid frames in four distinct colours are registered, and one frame is run so the report is
// drawn. The header's middle, the panel's lower left and the left edge of each button-frame menu
// item are then sampled. Each must match its colour to within 8 per channel.
TEST_F(Report, TheReportIsDrawnAfterAWinAndAfterADefeat) {
    constexpr cocos2d::ccColor4B kPanel{30, 40, 140, 255}, kWin{240, 200, 20, 255}, kLoss{150, 40, 40, 255},
        kButton{20, 170, 60, 255};
    addSolidFrame("UI_button_new_zdjs0000.png", 600, 400, kPanel);
    addSolidFrame("UI_button_new_zdjs0002.png", 200, 60, kWin);
    addSolidFrame("UI_button_new_zdjs0005.png", 200, 60, kLoss);
    addSolidFrame("UI_button_new_haoyou017.png", 160, 60, kButton);
    struct Case {
        const char* name;
        int stars;
        const char* header;
        cocos2d::ccColor4B colour;
    };
    const Case cases[] = {{"a three-star win", 3, "UI_button_new_zdjs0002.png", kWin},
                          {"a defeat", 0, "UI_button_new_zdjs0005.png", kLoss}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        won(c.stars, 4);
        CBattleResult* report = show(kSceneBattle);
        run(1);
        cocos2d::CCSprite* header = showing(report, c.header);
        ASSERT_TRUE(header);
        EXPECT_COLOR_NEAR(pixelAt(header, middleOf(header)), c.colour.r, c.colour.g, c.colour.b, 8);
        // The panel's lower left, where nothing else is drawn.
        EXPECT_COLOR_NEAR(pixelAt(report, cocos2d::CCPoint(60, 60 + report->getContentOffset() / 2)), kPanel.r,
                          kPanel.g, kPanel.b, 8);
        int drawnButtons = 0;
        eachNode(report, [&](cocos2d::CCNode* n) {
            auto* item = dynamic_cast<cocos2d::CCMenuItem*>(n);
            if (!item || showing(item, "UI_button_new_haoyou017.png") == nullptr) return;
            // Beside the caption, which is drawn over the middle.
            const cocos2d::ccColor4B p = pixelAt(item, cocos2d::CCPoint(8, item->getContentSize().height / 2));
            if (std::abs(p.r - kButton.r) < 8 && std::abs(p.g - kButton.g) < 8 && std::abs(p.b - kButton.b) < 8)
                ++drawnButtons;
        });
        // Exactly two menu items must show the button frame drawn in its colour.
        EXPECT_EQ(drawnButtons, 2) << "confirm and replay";
        report->removeFromParent();
    }
}

// A connected session on a loopback game server.
class ReportOnline : public Report {
protected:
    // Connects the session to the loopback server and sends a first request. It waits for its
    // answer in the queue and lets the scene scan the queue. It then resends the last request and
    // waits until the server has seen two requests, so each test starts with a connected session.
    void SetUp() override {
        Report::SetUp();
        startNetworkOnce();
        Session* session = Session::getInstance();
        session->snClear();
        msgQueue::getInstance()->emptyMsgQueue();
        ASSERT_TRUE(session->snSetConnectInfo("127.0.0.1", server.port(), 1, 3, "device-1", 2, "acct-77", 70));
        auto first = builtRequest(10100);
        session->snSend(first.data(), static_cast<int>(first.size()));
        ASSERT_TRUE(waitUntil([] { return msgQueue::getInstance()->size() >= 1; }));
        scene->scanMsgQueue();
        session->snResendLast();
        ASSERT_TRUE(server.waitForRequests(2));
    }
    // Tears down in order: the socket is closed and the network turns finish before the session
    // and queue are cleared. The pending request-timeout event is cancelled so it cannot fire in a
    // later test.
    void TearDown() override {
        closeSocket(0);
        waitNetworkTurns();
        Session::getInstance()->snClear();
        msgQueue::getInstance()->emptyMsgQueue();
        CTaskManage::cancelDelayEvent(kEventRequestTimeout);
        Report::TearDown();
    }
    // Waits for the network turns first, so requests sent just before the call are counted. It
    // then keeps the requests with the given command.
    std::vector<GameTestServer::Request> sent(int16_t command) {
        waitNetworkTurns();
        std::vector<GameTestServer::Request> out;
        for (const auto& r : server.requests())
            if (r.command == command) out.push_back(r);
        return out;
    }
    GameTestServer server;
};

// Only a revenge (kind 2) that is not a replay sends a message to the other player, id 4242. The
// message holds an int32 id and a GBK string whose text depends on the outcome. The server keeps
// every request, so before carries the running count from case to case. In every case the report
// clears the replay flag.
TEST_F(ReportOnline, ARevengeTellsTheOtherPlayerOnceAndNeverOnReplay) {
    GameInfo* info = GameInfo::getInstance();
    std::snprintf(info->getPlayerInfo().nick, sizeof info->getPlayerInfo().nick, "%s", "Ann");
    struct Case {
        const char* name;
        int kind;
        int quality;
        bool replay;
        const char* text;
    };
    const Case cases[] = {
        {"a lost revenge", 2, 0, false, "[Ann]对主公复仇失败，主公所向披靡，勇冠三军！"},
        {"a won revenge", 2, 1, false, "[Ann]对主公复仇成功，还好主公机智逃脱一劫！"},
        {"a duel of another kind", 1, 1, false, nullptr},
        {"the replay of a revenge", 2, 1, true, nullptr},
    };
    size_t before = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        info->getFriendPkResult() = {1, 4242, static_cast<int16_t>(c.quality), static_cast<int16_t>(c.kind)};
        info->setReplayFlag(c.replay);
        show(kSceneFriend);
        const auto messages = sent(kCmdSendMessageToFriend);
        ASSERT_EQ(messages.size(), before + (c.text ? 1 : 0));
        if (c.text) {
            const std::string gbk = utf8ToGbk(c.text);
            const std::vector<char> fields = protocol_test::join({i32(4242), protocol_test::str(gbk)});
            EXPECT_EQ(messages.back().fields, fields);
        }
        before = messages.size();
        EXPECT_FALSE(info->getReplayFlag()) << "the report clears the flag";
    }
}

// Pressing recharge sends exactly one month-card status request to the server.
TEST_F(ReportOnline, RechargeAsksForTheMonthCard) {
    CBattleResult* report = show(kSceneBattle);
    press(report, CBattleResult::kRecharge);
    EXPECT_EQ(sent(kCmdGetYueKaStatus).size(), 1u);
}

}  // namespace
}  // namespace battle_test
