#ifndef VELKOR_DATA_SCENEIDS_H
#define VELKOR_DATA_SCENEIDS_H

// Every scene id of the client, the one place they are written. A scene is
// built with its 16-bit id; the scene history, the go-to operations, the
// previous-scene id and the follow-up scene id of the guild temporary record
// all speak in these ids. Names follow the scene classes; a few ids belong to
// no scene class and only mark a step in the history or the previous-scene id.
//
// The same screen may sit under two ids (600 for both level-up scenes), and
// the guild battle scene answers as 1100 once it runs.

#include <cstdint>

enum SceneId : int16_t {
    kSceneMainLoad = 1,                // the loading scene, when built without an id of its own
    kSceneNone = 100,                  // no scene: an empty history, no remembered scene
    kSceneLogin = 200,                 // sign-in
    kSceneSetNick = 300,               // nickname
    kSceneShouYe = 400,                // home
    kSceneShangPu = 500,               // shop
    kSceneShengJi = 600,               // level-up (cards and treasures)
    kSceneShengJie = 700,              // advancement: a dialog, no scene class
    kSceneWuJiangXinXi = 800,          // general details
    kSceneZhengFa = 900,               // formation, opened from home
    kSceneZhengFaReopen = 1000,        // formation as goToZhengFaScene opens it; no scene class
    kSceneBattle = 1100,               // chapter map and its dungeons
    kSceneRobberyReturn = 1200,        // previous-scene id of a battle result going back to plunder
    kSceneDrawCard = 1300,             // card draw
    kSceneTeam = 1400,                 // line-up
    kSceneMission = 1500,              // missions
    kSceneUnited = 1600,               // activity hall
    kSceneHandbook = 1700,             // handbook
    kSceneFriend = 1800,               // friends
    kSceneSetting = 1900,              // settings
    kSceneInformation = 2000,          // message centre
    kSceneFighting = 2100,             // battle playback
    kSceneRobbery = 2200,              // plunder
    kSceneChange = 2300,               // recharge
    kSceneRobberyMaterial = 2400,      // plunder targets of one material
    kSceneTongQueTai = 2500,           // arena
    kSceneVIP = 2700,                  // VIP pages
    kSceneConsortia = 2800,            // legion
    kSceneLevelGift = 2900,            // level gifts
    kSceneLoginGift = 3000,            // login gifts
    kSceneCoinTree = 3100,             // money tree
    kSceneSevenDay = 3200,             // seven-day activity
    kSceneCraftBoss = 3300,            // world boss
    kSceneInvitation = 3400,           // invitations
    kSceneSevenGift = 3600,            // seven gifts
    kSceneRank = 3700,                 // rankings
    kSceneMessageReplay = 3800,        // previous-scene id of a battle replayed from a message
    kSceneChallenge = 3900,            // challenges
    kSceneSecretStore = 4000,          // exchange store
    kSceneSmelting = 4100,             // smelting
    kSceneCraftTower = 4200,           // climbing tower
    kSceneConsortiaShop = 4300,        // guild shop
    kSceneConsortiaMain = 4400,        // guild main
    kSceneConsortiaMember = 4500,      // guild members
    kSceneConsortiaJunTuan = 4600,     // legion of a guild
    kSceneConsortiaDaTing = 4700,      // guild hall
    kSceneCraftWorldTongQueTai = 4800, // cross-server arena
    kSceneDifficultyFuBen = 4900,      // hero dungeons
    kSceneXuanShang = 5000,            // bounties
    kSceneWanted = 5100,               // wanted targets
    kSceneCraftGongHuiBattle = 5200,   // guild battle
    kSceneConsortiaChuZheng = 5300,    // guild war
    kSceneConsortiaChuZhengStatus = 5400,  // guild war status
    kSceneInlay = 5500,                // gem inlay
};

#endif
