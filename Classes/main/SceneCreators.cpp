/*
 * Maps scene ids to creators through one constant table sorted by id and searched by binary
 * search. Both `showScene` and `hasSceneCreator` look rows up through `creatorOf`, so they agree
 * on which ids exist. `CMainSceneLinks` is the link object the other parts call: its scene jump
 * ends in the same table, and its button call finds the scene's CMainBaseLayer and shows or hides
 * that layer's button bar. A row may carry a null creator, which marks a known id that opens
 * nothing from here.
 */
#include "main/SceneCreators.h"

#include <algorithm>
#include <iterator>

#include "battle/FightingScene.h"
#include "data/SceneIds.h"
#include "gamescene.h"
#include "main/MainBaseLayer.h"
#include "main/GongHui/ConsortiaScenes.h"
#include "main/HaoYou/FriendScene.h"
#include "main/HaoYou/InvitationScene.h"
#include "main/HuoDong/GiftScenes.h"
#include "main/PaiHang/RankScene.h"
#include "main/RenWu/MissionScene.h"
#include "main/ShangPu/SecretStoreScene.h"
#include "main/ShangPu/ShangPuScene.h"
#include "main/SheZhi/SettingScene.h"
#include "main/ShouYe/ShouYeScene.h"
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

namespace velkor {

namespace {

// One table row: the scene id and its creator, which always receives the page argument even though
// most creators ignore it. A null creator keeps the id known to `hasSceneCreator` while
// `showScene` refuses it.
struct SceneCreator {
    int sceneId;
    void (*show)(int arg);
};

// Sorted by scene id. A row without a creator opens nothing here: the
// recharge screen and the level-up screens belong to the shop's and the
// cards' own parts. The battle row is where the loading scene for 2100 ends.
constexpr SceneCreator kCreators[] = {
    {kSceneShouYe, [](int) { CShouYeScene::show(); }},
    {kSceneShangPu, [](int) { CShangPuScene::show(); }},
    {kSceneShengJi, nullptr},
    {kSceneWuJiangXinXi, [](int) { CWuJiangXinXiScene::show(); }},
    {kSceneZhengFa, [](int) { CzhengFaScene::show(); }},
    {kSceneBattle, [](int) { CBattleScene::show(); }},
    {kSceneDrawCard, [](int) { CDrawCardScene::show(); }},
    {kSceneTeam, [](int) { CTeamScene::show(); }},
    {kSceneMission, [](int) { CMissionScene::show(); }},
    {kSceneUnited, [](int page) { CUnitedScene::show(page); }},
    {kSceneHandbook, [](int) { CHandbookScene::show(); }},
    {kSceneFriend, [](int) { CFriendScene::show(); }},
    {kSceneSetting, [](int) { CSettingScene::show(); }},
    {kSceneInformation, [](int) { CInformationScene::show(); }},
    {kSceneFighting, [](int) { CFightingScene::show(); }},
    {kSceneRobbery, [](int) { CRobberyScene::show(); }},
    {kSceneChange, nullptr},
    {kSceneRobberyMaterial, [](int) { CRobberyMaterialScene::show(); }},
    {kSceneTongQueTai, [](int) { CTongQueTaiScene::show(); }},
    {kSceneVIP, [](int) { CVIPScene::show(); }},
    {kSceneConsortia, [](int) { CConsortiaScene::show(); }},
    {kSceneLevelGift, [](int) { CLevelGiftScene::show(); }},
    {kSceneLoginGift, [](int) { CLoginGiftScene::show(); }},
    {kSceneCoinTree, [](int) { CCoinTreeScene::show(); }},
    {kSceneSevenDay, [](int) { CSevenDayScene::show(); }},
    {kSceneCraftBoss, [](int) { CCraftBossScene::show(); }},
    {kSceneInvitation, [](int) { CInvitationScene::show(); }},
    {kSceneSevenGift, [](int) { CSevenGiftScene::show(); }},
    {kSceneRank, [](int) { CRankScene::show(); }},
    {kSceneChallenge, [](int) { CChallengeScene::show(); }},
    {kSceneSecretStore, [](int storeType) { CSecretStoreScene::show(storeType); }},
    {kSceneSmelting, [](int) { CSmeltingScene::show(); }},
    {kSceneCraftTower, [](int) { CCraftTowerScene::show(); }},
    {kSceneConsortiaShop, [](int) { CConsortiaShopScene::show(); }},
    {kSceneConsortiaMain, [](int) { CConsortiaMainScene::show(); }},
    {kSceneConsortiaMember, [](int) { CConsortiaMemberScene::show(); }},
    {kSceneConsortiaJunTuan, [](int) { CConsortiaJunTuanScene::show(); }},
    {kSceneConsortiaDaTing, [](int) { CConsortiaDaTingScene::show(); }},
    {kSceneCraftWorldTongQueTai, [](int) { CCraftWorldTongQueTaiScene::show(); }},
    {kSceneDifficultyFuBen, [](int) { CDifficultyFuBenScene::show(); }},
    {kSceneXuanShang, [](int) { CXuanShangScene::show(); }},
    {kSceneWanted, [](int) { CWantedScene::show(); }},
    {kSceneCraftGongHuiBattle, [](int) { CCraftGongHuiBattleScene::show(); }},
    {kSceneConsortiaChuZheng, [](int) { CConsortiaChuZhengScene::show(); }},
    {kSceneConsortiaChuZhengStatus, [](int) { CConsortiaChuZhengStatusScene::show(); }},
    {kSceneInlay, [](int) { CInlayScene::show(); }},
};

// A lower_bound search, so kCreators must stay sorted by ascending sceneId or rows will be missed.
// Example: with rows for 1500 and 2100, looking up 1600 stops at 2100, fails the equality test and
// returns null. With duplicate ids, the first of them wins.
const SceneCreator* creatorOf(int sceneId) {
    const auto* end = std::end(kCreators);
    const auto* it = std::lower_bound(std::begin(kCreators), end, sceneId,
                                      [](const SceneCreator& c, int id) { return c.sceneId < id; });
    return it != end && it->sceneId == sceneId ? it : nullptr;
}

}  // namespace

// Also true for rows whose creator is null, such as the level-up and change rows. So a true result
// does not mean `showScene` will open anything.
bool hasSceneCreator(int sceneId) { return creatorOf(sceneId) != nullptr; }

// Returns false in two cases, an unknown id and a row without a creator, and opens nothing in
// either. Otherwise the creator runs with `arg` and the result is true.
bool showScene(int sceneId, int arg) {
    const SceneCreator* creator = creatorOf(sceneId);
    if (!creator || !creator->show) return false;
    creator->show(arg);
    return true;
}

// The `velkor::` qualifier makes the call reach the free function rather than this member of the
// same name. Its result is not passed on, because the link operation returns nothing.
void CMainSceneLinks::showScene(int sceneId, int arg) { velkor::showScene(sceneId, arg); }

void CMainSceneLinks::setMainButtonsVisible(gameScene* scene, bool visible) {
    // A null scene, or a scene without a CMainBaseLayer child, leaves everything as it is.
    auto* layer = scene ? scene->firstChildOf<CMainBaseLayer>() : nullptr;
    if (!layer) return;
    if (visible)
        layer->showButtonLayer();
    else
        layer->hideButtonLayer();
}

}  // namespace velkor
