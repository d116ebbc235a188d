/*
 * Checks the table that maps scene ids to creators and the sprite sheets each screen loads.
 * showScene is driven for every id, and each test checks the scene's type, its first layer, the id
 * it reports, the scene history, its first values and what a jump to its own id does. Jumps that
 * must wait for the server are checked through the request they record. Fake one-frame sheets are
 * written to a temporary folder, so the tests can see which sheets are in the sprite-frame cache
 * as screens replace each other, leave for the bag, or come in through a transition.
 */
#include <typeinfo>

#include "CCSpriteFrameCache.h"
#include "CCTextureCache.h"

#include "ScenesTestSupport.h"
#include "main/BeiBao/BagLayer.h"
#include "main/GongHui/ConsortiaScenes.h"
#include "main/HaoYou/FriendScene.h"
#include "main/HaoYou/InvitationScene.h"
#include "main/HuoDong/GiftScenes.h"
#include "main/PaiHang/RankScene.h"
#include "main/RenWu/MissionScene.h"
#include "main/SceneCreators.h"
#include "main/ScreenLayers.h"
#include "main/ShangPu/SecretStoreScene.h"
#include "main/ShangPu/ShangPuScene.h"
#include "main/SheZhi/SettingScene.h"
#include "main/ShouYe/UnitedScene.h"
#include "main/Smelting/SmeltingScene.h"
#include "main/WuJiang/CardScenes.h"
#include "main/WuJiang/ChangeGeneralScene.h"
#include "main/WuJiang/WuJiangXinXiScene.h"
#include "main/XiaoXi/InformationScene.h"
#include "main/ZhanDou/BattleScene.h"
#include "main/ZhanDou/CraftBossScene.h"
#include "main/ZhanDou/CraftTowerScene.h"
#include "main/ZhanDou/ModeScenes.h"
#include "main/ZhanDou/RobberyScene.h"
#include "main/ZhanDou/TongQueTaiScene.h"

namespace {

using namespace velkor;

// Checks the scene's dynamic type first, then requires at least one child and that child 0 is
// Layer. A null or empty child list gives false and is never indexed.
template <class Scene, class Layer>
bool is(gameScene* scene) {
    if (!dynamic_cast<Scene*>(scene)) return false;
    cocos2d::CCArray* children = scene->getChildren();
    return children && children->count() > 0 && dynamic_cast<Layer*>(children->objectAtIndex(0));
}

class SceneTableTest : public ScenesTest {
protected:
    void SetUp() override {
        ScenesTest::SetUp();
        // Gives the director a running scene, so each later showScene replaces a scene instead of
        // starting the first one.
        cocos2d::CCDirector::sharedDirector()->runWithScene(cocos2d::CCScene::create());
        // The links object is a fixture member, so the installed pointer stays valid for the whole
        // test body.
        CSceneLinks::install(&sceneLinks);
        GameInfo::getInstance()->setDrawCardTime(5, 5, 5);
    }
    CMainSceneLinks sceneLinks;
};

TEST_F(SceneTableTest, EveryIdOpensItsSceneWithItsLayerAndFirstValues) {
    struct Row {
        int id;
        int arg;
        bool (*built)(gameScene*);
        // This differs from id in only one row: the guild battle answers with kSceneBattle.
        int runningId;          // the id the scene answers with
        std::function<void(gameScene*)> initial;  // the values a new scene holds
        // With the default 0, the jump must leave the same scene object current.
        int afterJump = 0;  // jumpToScene(id) there: 0 keeps the scene, else the id of a new one
    };
    const Row rows[] = {
        {kSceneShangPu, 0, is<CShangPuScene, CShangPuLayer>, kSceneShangPu, nullptr},
        {kSceneWuJiangXinXi, 0, is<CWuJiangXinXiScene, CWuJiangXinXiLayer>, kSceneWuJiangXinXi, nullptr},
        {kSceneZhengFa, 0, is<CzhengFaScene, CzhengFaLayer>, kSceneZhengFa, nullptr},
        {kSceneBattle, 0, is<CBattleScene, CBattlePreLayer>, kSceneBattle,
         [](gameScene* s) { EXPECT_EQ(s->getBattleValue(), 0); }},
        {kSceneDrawCard, 0, is<CDrawCardScene, CDrawCardLayer>, kSceneDrawCard, nullptr},
        {kSceneTeam, 0, is<CTeamScene, CTeamLayer>, kSceneTeam,
         [](gameScene* s) { EXPECT_EQ(s->getTeamSceneValue(), 0); }},
        {kSceneMission, 0, is<CMissionScene, CMissionLayer>, kSceneMission, nullptr},
        // The activity hall opens at the page it is given; its jump opens it again.
        {kSceneUnited, 5, is<CUnitedScene, CUnitedLayer>, kSceneUnited,
         [](gameScene* s) {
             EXPECT_EQ(s->onActivityTitleBuilt(), 5);
             EXPECT_EQ(s->onActivityRound3(), 0);
         },
         kSceneUnited},
        {kSceneHandbook, 0, is<CHandbookScene, CHandbookLayer>, kSceneHandbook, nullptr},
        {kSceneFriend, 0, is<CFriendScene, CFriendLayer>, kSceneFriend, nullptr},
        {kSceneSetting, 0, is<CSettingScene, CSettingLayer>, kSceneSetting, nullptr},
        {kSceneInformation, 0, is<CInformationScene, CInformationLayer>, kSceneInformation, nullptr},
        {kSceneRobbery, 0, is<CRobberyScene, CRobberyLayer>, kSceneRobbery, nullptr},
        {kSceneRobberyMaterial, 0, is<CRobberyMaterialScene, CRobberyMaterialLayer>, kSceneRobberyMaterial, nullptr,
         kSceneRobberyMaterial},
        {kSceneTongQueTai, 0, is<CTongQueTaiScene, CTongQueTaiLayer>, kSceneTongQueTai,
         [](gameScene* s) { EXPECT_EQ(s->onTongQueTaiRefresh(), 0); }},
        {kSceneVIP, 0, is<CVIPScene, CVIPPage>, kSceneVIP, nullptr, kSceneShangPu},
        {kSceneConsortia, 0, is<CConsortiaScene, CConsortiaLayerFa>, kSceneConsortia, nullptr},
        {kSceneLevelGift, 0, is<CLevelGiftScene, CLevelGiftLayer>, kSceneLevelGift, nullptr},
        {kSceneLoginGift, 0, is<CLoginGiftScene, CLoginGiftLayer>, kSceneLoginGift, nullptr},
        {kSceneCoinTree, 0, is<CCoinTreeScene, CCoinTreeLayer>, kSceneCoinTree,
         [](gameScene* s) { EXPECT_FALSE(s->isCoinTreeRewarded()); }},
        {kSceneSevenDay, 0, is<CSevenDayScene, CSevenDayLayer>, kSceneSevenDay, nullptr},
        {kSceneCraftBoss, 0, is<CCraftBossScene, CCraftBossLayer>, kSceneCraftBoss,
         [](gameScene* s) {
             EXPECT_EQ(s->getBossHarmCount(), 0);
             EXPECT_FALSE(s->onBossInfo());
         }},
        {kSceneInvitation, 0, is<CInvitationScene, CInvitationLayer>, kSceneInvitation, nullptr},
        {kSceneSevenGift, 0, is<CSevenGiftScene, CSevenGiftLayer>, kSceneSevenGift, nullptr},
        {kSceneRank, 0, is<CRankScene, CRankListLayer>, kSceneRank,
         [](gameScene* s) {
             EXPECT_EQ(s->getRankKind(), 1);
             EXPECT_EQ(s->getMyRank(), 0);
             EXPECT_EQ(s->getRankTotalNum(), 100);
             EXPECT_EQ(s->getRankPage(), 1);
         }},
        {kSceneChallenge, 0, is<CChallengeScene, CChallengeLayer>, kSceneChallenge, nullptr},
        {kSceneSecretStore, 3, is<CSecretStoreScene, CSecretStoreLayer>, kSceneSecretStore,
         [](gameScene* s) { EXPECT_EQ(s->onGetCovertStoreReward(), 1); }},
        {kSceneSmelting, 0, is<CSmeltingScene, CSmeltLayer>, kSceneSmelting, nullptr},
        {kSceneCraftTower, 0, is<CCraftTowerScene, CCraftTowerLayer>, kSceneCraftTower,
         [](gameScene*) { EXPECT_EQ(GameInfo::getInstance()->getPreSceneID(), kSceneCraftTower); }},
        {kSceneConsortiaShop, 0, is<CConsortiaShopScene, CConsortiaShopLayer>, kSceneConsortiaShop, nullptr},
        {kSceneConsortiaMain, 0, is<CConsortiaMainScene, CConsortiaMainLayer>, kSceneConsortiaMain, nullptr},
        {kSceneConsortiaMember, 0, is<CConsortiaMemberScene, CGongHuiLayer>, kSceneConsortiaMember, nullptr},
        {kSceneConsortiaJunTuan, 0, is<CConsortiaJunTuanScene, CJunTuanLayer>, kSceneConsortiaJunTuan, nullptr},
        {kSceneConsortiaDaTing, 0, is<CConsortiaDaTingScene, CConsortiaDaTingLayer>, kSceneConsortiaDaTing, nullptr},
        // The cross-server arena belongs to the tower for the battle results.
        {kSceneCraftWorldTongQueTai, 0, is<CCraftWorldTongQueTaiScene, CCraftWorldTongQueTaiLayer>,
         kSceneCraftWorldTongQueTai,
         [](gameScene*) { EXPECT_EQ(GameInfo::getInstance()->getPreSceneID(), kSceneCraftTower); }},
        {kSceneDifficultyFuBen, 0, is<CDifficultyFuBenScene, CDifficultyFuBenLayer>, kSceneDifficultyFuBen, nullptr},
        {kSceneXuanShang, 0, is<CXuanShangScene, CXuanShangLayer>, kSceneXuanShang,
         [](gameScene* s) { EXPECT_EQ(dynamic_cast<CXuanShangScene*>(s)->getXuanShangValue(), 2); }},
        {kSceneWanted, 0, is<CWantedScene, CWantedLayer>, kSceneWanted, nullptr},
        // The guild battle answers as the chapter scene; its own id stays in
        // the history and the previous-scene id.
        {kSceneCraftGongHuiBattle, 0, is<CCraftGongHuiBattleScene, CCraftGongHuiBattleLayer>, kSceneBattle,
         [](gameScene*) { EXPECT_EQ(GameInfo::getInstance()->getPreSceneID(), kSceneCraftGongHuiBattle); }},
        {kSceneConsortiaChuZheng, 0, is<CConsortiaChuZhengScene, CConsortiaChuZhengLayer>, kSceneConsortiaChuZheng,
         nullptr, kSceneConsortiaChuZheng},
        {kSceneConsortiaChuZhengStatus, 0, is<CConsortiaChuZhengStatusScene, CConsortiaChuZhengStatusLayer>,
         kSceneConsortiaChuZhengStatus, nullptr},
        {kSceneInlay, 0, is<CInlayScene, CInlayLayer>, kSceneInlay, nullptr},
    };
    GameInfo* info = GameInfo::getInstance();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.id);
        // History and previous-scene id are reset for each row, so getLastSceneID and the
        // previous-scene checks see only this row's effects.
        info->clearSceneID();
        info->setPreSceneID(kSceneNone);
        // This is an ASSERT because every line after it dereferences the shown scene.
        ASSERT_TRUE(showScene(row.id, row.arg));
        gameScene* shown = gameScene::getCurrentScene();
        ASSERT_NE(shown, nullptr);
        EXPECT_TRUE(row.built(shown));
        EXPECT_EQ(shown->getSceneId(), row.runningId);
        EXPECT_EQ(info->getLastSceneID(), row.id);
        if (row.initial) row.initial(shown);
        // The guild battle's transition plays out first.
        cocos2d::CCDirector* director = cocos2d::CCDirector::sharedDirector();
        // Waits at most 30 frames for the transition. A scene that never becomes the running scene
        // fails the check below instead of looping forever.
        for (int frame = 0; frame < 30 && director->getRunningScene() != shown; ++frame) frames();
        EXPECT_EQ(director->getRunningScene(), shown);

        // A jump to the scene's own id keeps it where the go-to checks, and
        // builds it again (or the shop) where it does not.
        shown->jumpToScene(row.id);
        gameScene* after = gameScene::getCurrentScene();
        if (row.afterJump == 0) {
            // The jump kept the same scene object instead of building a new one.
            EXPECT_EQ(after, shown);
        } else {
            EXPECT_NE(after, shown);
            EXPECT_EQ(after->getSceneId(), row.afterJump);
        }
        // One more frame lets a scene built by the jump settle before the next row clears the
        // history.
        frames();
    }
    // The recharge row has no scene to open: recharge is not built here.
    EXPECT_TRUE(hasSceneCreator(kSceneChange));
    // A creator entry exists for the recharge id, yet showing it returns false.
    EXPECT_FALSE(showScene(kSceneChange));
}

}  // namespace

namespace {

// Jumps that ask the server first: the reply opens the scene.
TEST_F(SceneTableTest, JumpsThatAskTheServerSendTheirRequest) {
    GameInfo* info = GameInfo::getInstance();
    struct Case {
        const char* name;
        int id;
        std::function<void()> before;
        int command;
        // Each sent.i32() call reads the next field in order, so the order of this list matters.
        // For example, bounty type 2 sends -1 and any other type sends 0.
        std::vector<int> i32s;  // leading 32-bit fields
        std::function<void()> after;
    };
    const Case cases[] = {
        {"activity dungeons", kSceneBattle, [&] { info->setCarbonDegreeOfDifficulty(3); }, 10173, {60001, 3}, nullptr},
        {"hero dungeon list", kSceneBattle, [&] { info->setCarbonDegreeOfDifficulty(2); }, 10224, {}, nullptr},
        {"invitations", kSceneInvitation, nullptr, 10099, {}, nullptr},
        {"tower", kSceneCraftTower, nullptr, 10189, {}, nullptr},
        {"cross-server arena", kSceneCraftWorldTongQueTai, nullptr, 10212, {},
         [&] { EXPECT_EQ(info->getTowerFlag(), 2); }},
        // The hero dungeons' reply opens the scene the guild record names.
        {"hero dungeons", kSceneDifficultyFuBen, nullptr, 10222, {}, [&] {
             // The guild temp record's follow-up slot holds the id of the scene the reply is to
             // open.
             EXPECT_EQ(info->getGongHuiTempInfo().values[GongHuiTempInfo::kFollowUpScene], kSceneDifficultyFuBen);
         }},
        {"bounties of type 2", kSceneXuanShang, [&] { info->setXuanShangType(2); }, 10231, {-1}, nullptr},
        {"other bounties", kSceneXuanShang, [&] { info->setXuanShangType(1); }, 10231, {0}, nullptr},
        {"arena ranks", kSceneTongQueTai, nullptr, 10069, {}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Session::getInstance()->snClear();
        if (c.before) c.before();
        gameScene* here = fresh<CMissionScene>();
        here->jumpToScene(c.id);
        // The jump only sends a request, so the mission scene is still current until a reply
        // comes.
        EXPECT_EQ(gameScene::getCurrentScene(), here);
        SentRequest sent = SentRequest::last();
        EXPECT_EQ(sent.command, c.command);
        for (int v : c.i32s) EXPECT_EQ(sent.i32(), v);
        if (c.after) c.after();
    }
}

}  // namespace

namespace {

// A one-frame sheet N (N.plist over N.pvr.ccz) whose frame is "N.png".
void writeSheet(TempFolder& art, const std::string& name) {
    // 8 by 8 pixels at 4 bytes each gives 256 bytes, all set to 200.
    const std::vector<unsigned char> pixels(8 * 8 * 4, 200);
    const std::vector<unsigned char> ccz = cczContainer(pvr3(8, 8, pixels, false), false);
    art.write(name + ".pvr.ccz", std::string(ccz.begin(), ccz.end()));
    // The plist names one frame, "<name>.png", covering the whole 8 by 8 texture. Sheets named in
    // several rows are written again with the same content.
    art.write(name + ".plist",
              "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>frames</key><dict><key>" + name +
                  ".png</key><dict><key>frame</key><string>{{0,0},{8,8}}</string><key>offset</key>"
                  "<string>{0,0}</string><key>sourceSize</key><string>{8,8}</string></dict></dict>"
                  "<key>metadata</key><dict><key>format</key><integer>1</integer></dict></dict></plist>");
}

// Looks up the frame name that writeSheet gives each sheet, so a hit means the sheet's plist was
// loaded.
bool cached(const std::string& sheet) {
    return cocos2d::CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName((sheet + ".png").c_str()) !=
           nullptr;
}

// Each screen in the order of the ids: its sheets are in the caches once it
// runs, also those it shares with the screen that just left.
TEST_F(SceneTableTest, EachScreenHoldsItsSheets) {
    struct Row {
        int id;
        std::vector<std::string> sheets;
    };
    const Row rows[] = {
        {kSceneShangPu, {"chongzhi", "chongzhi2", "ShopScene", "ShopScene2"}},
        {kSceneWuJiangXinXi, {}},
        {kSceneZhengFa, {"EmbattleScene", "EmbattleScene2"}},
        {kSceneBattle, {"CustomsScene", "CustomsScene2"}},
        {kSceneDrawCard, {"ChouKa1", "ChouKa3", "ChouKa4"}},
        {kSceneTeam, {}},
        {kSceneMission, {"mission"}},
        {kSceneUnited, {"OnlineActivityPackagedR", "ActiveLayer2", "ActiveLayer"}},
        {kSceneHandbook, {}},
        {kSceneFriend, {"EmbattleScene", "EmbattleScene2", "Friend", "Friend2"}},
        {kSceneSetting, {"SetScene"}},
        {kSceneInformation, {"Message"}},
        {kSceneRobbery, {"robberyFragment", "robberyFragment2"}},
        {kSceneRobberyMaterial, {"robberyFragment", "robberyFragment2"}},
        {kSceneTongQueTai, {"EmbattleScene", "EmbattleScene2", "tongquetai"}},
        {kSceneVIP, {"chongzhi", "chongzhi2"}},
        {kSceneConsortia, {}},
        {kSceneLevelGift, {"ActiveLayer", "ActiveLayer2"}},
        {kSceneLoginGift, {"ActiveLayer", "ActiveLayer2"}},
        {kSceneCoinTree, {"ActiveLayer", "ActiveLayer2", "yaoqianshu"}},
        {kSceneSevenDay, {"ActiveLayer", "ActiveLayer2"}},
        {kSceneCraftBoss, {"WorldBoss", "WorldBoss2", "EmbattleScene", "EmbattleScene2"}},
        {kSceneInvitation, {"Invitation", "Invitation2"}},
        {kSceneSevenGift, {"ActiveLayer", "ActiveLayer2"}},
        {kSceneRank, {"RankList"}},
        {kSceneChallenge, {"Challenge"}},
        {kSceneSecretStore, {"SecretStore"}},
        {kSceneSmelting, {"smelting", "OnlineActivityPackagedR", "TeamAnimation"}},
        {kSceneCraftTower, {"Tower", "CustomsScene", "CustomsScene2"}},
        {kSceneConsortiaShop, {"GongHui"}},
        {kSceneConsortiaMain, {"GongHui", "GongHui2", "OnlineActivityPackagedR"}},
        {kSceneConsortiaMember, {"GongHui"}},
        {kSceneConsortiaJunTuan, {"GongHui"}},
        {kSceneConsortiaDaTing, {"GongHui"}},
        {kSceneCraftWorldTongQueTai, {"EmbattleScene", "EmbattleScene2", "WorldTQT", "tongquetai"}},
        {kSceneDifficultyFuBen, {"CustomsScene"}},
        {kSceneXuanShang, {"CustomsScene"}},
        {kSceneWanted, {}},
        {kSceneCraftGongHuiBattle, {"CustomsScene", "CustomsScene2", "BattleResult"}},
        {kSceneConsortiaChuZheng, {"GongHui", "Invitation2"}},
        {kSceneConsortiaChuZhengStatus, {"GongHui", "Message", "BattleResult"}},
        {kSceneInlay, {"robberyFragment", "TeamScene"}},
    };
    TempFolder art;
    for (const Row& row : rows)
        for (const std::string& sheet : row.sheets) writeSheet(art, sheet);
    cocos2d::CCDirector* director = cocos2d::CCDirector::sharedDirector();
    // Rows run in table order with no reset between them, so a sheet shared with the previous
    // screen must survive the hand-over.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.id);
        // Every row is shown with argument 1.
        ASSERT_TRUE(showScene(row.id, 1));
        gameScene* shown = gameScene::getCurrentScene();
        for (int frame = 0; frame < 30 && director->getRunningScene() != shown; ++frame) frames();
        // This is an ASSERT, so the sheets are checked only while this screen is the one running.
        ASSERT_EQ(director->getRunningScene(), shown);
        for (const std::string& sheet : row.sheets) EXPECT_TRUE(cached(sheet)) << sheet;
    }
}

// A screen's sheets let go while the bag covers it (as any other screen may
// let them go) are loaded again when the screen comes back.
TEST_F(SceneTableTest, SheetsLetGoComeBackWhenTheScreenEntersAgain) {
    TempFolder art;
    for (const char* sheet : {"ActiveLayer", "ActiveLayer2"}) writeSheet(art, sheet);
    ASSERT_TRUE(showScene(kSceneLevelGift));
    frames();
    gameScene* gifts = gameScene::getCurrentScene();
    ASSERT_TRUE(cached("ActiveLayer"));
    // The bag covers the gift screen. After it, both cache entries are removed by hand, as a
    // release by another screen would remove them.
    velkor::showBagPage(gifts, 4);
    frames();
    // Gone from both caches, as a sheet goes with its last holder.
    cocos2d::CCSpriteFrameCache::sharedSpriteFrameCache()->removeSpriteFramesFromFile("ActiveLayer.plist");
    cocos2d::CCTextureCache::sharedTextureCache()->removeTextureForKey("ActiveLayer.pvr.ccz");
    ASSERT_FALSE(cached("ActiveLayer"));
    // Leaving the bag must rebuild the gift layer and load the removed sheet again. ActiveLayer2
    // was never removed and must still be in the cache.
    gifts->onSelectCardDone();
    EXPECT_NE(gifts->firstChildOf<CLevelGiftLayer>(), nullptr);
    EXPECT_TRUE(cached("ActiveLayer"));
    EXPECT_TRUE(cached("ActiveLayer2"));
}

// The chapter scene and the guild battle share two sheets; the guild battle
// comes in by a split-rows transition, which enters it before the chapter
// scene leaves.
TEST_F(SceneTableTest, SheetsTheGuildBattleSharesSurviveItsTransition) {
    TempFolder art;
    for (const char* sheet : {"CustomsScene", "CustomsScene2", "BattleResult"}) writeSheet(art, sheet);
    ASSERT_TRUE(showScene(kSceneBattle));
    // Two frames let the chapter scene enter and load its sheets before the guild battle is shown.
    frames(2);
    ASSERT_TRUE(cached("CustomsScene"));
    ASSERT_TRUE(showScene(kSceneCraftGongHuiBattle));
    frames(30);  // the transition's 1.5 seconds and more
    // The two sheets the scenes share must outlive the chapter scene leaving after the guild
    // battle has entered.
    EXPECT_TRUE(cached("CustomsScene"));
    EXPECT_TRUE(cached("CustomsScene2"));
    EXPECT_TRUE(cached("BattleResult"));
}

}  // namespace
