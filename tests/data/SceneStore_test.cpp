// The store's rules that depend on the running scene.
#include <string>
#include <vector>

#include "StoreFixture.h"
#include "gamescene.h"

namespace {

// A minimal concrete gameScene built with a chosen ID; the store's results in these tests differ
// with which Scene object is alive and with its ID.
class Scene : public gameScene {
public:
    explicit Scene(int16_t id) : gameScene(id) {}
    void onConnected() override {}
    void onDisconnected() override {}
};

using SceneStore = StoreTest;

// A scene that records the effects it is asked to unload.
class UnloadingScene : public Scene {
public:
    using Scene::Scene;
    // Records each name instead of unloading it, so the test can check which names the store asked
    // for and in what order.
    void unloadEffect(const char* file) override { unloaded.emplace_back(file); }
    std::vector<std::string> unloaded;
};

// Four adds with "win.mp3" twice produce three unload calls in sorted name order, made during
// removeSpriteFramesFiles. The list is then emptied, so a later unloadEffectFiles asks for
// nothing.
TEST_F(SceneStore, RememberedEffectsAreUnloadedOnceInNameOrder) {
    UnloadingScene scene(1400);
    for (const char* file : {"win.mp3", "attack.mp3", "win.mp3", "char_levelup.mp3"}) store->addEffectFile(file);
    store->removeSpriteFramesFiles();
    EXPECT_EQ(scene.unloaded, (std::vector<std::string>{"attack.mp3", "char_levelup.mp3", "win.mp3"}));
    scene.unloaded.clear();
    store->unloadEffectFiles();  // forgotten after the first unload
    EXPECT_TRUE(scene.unloaded.empty());
}

// Turning the flag on while scene 1100 runs with parameter 4 remembers that entry and marks the
// battle ID set next (33, not 34). Restoring pushes 1100 and its parameter back after the history
// was cleared. With the flag off, no ID counts as a straight battle and restoring adds no entry.
TEST_F(SceneStore, StraightBattleComesBackToTheSceneThatStartedIt) {
    Scene chapters(1100);
    store->pushSceneID(1100);
    store->setSceneParam(4);
    store->Battle_setGoStraightToBattle(true);
    store->Battle_setCurrentBattleId(33);
    EXPECT_TRUE(store->Battle_isGoStraightBattleId(33));
    EXPECT_FALSE(store->Battle_isGoStraightBattleId(34));
    store->clearSceneID();
    store->Battle_restoreGoStraightScene();
    EXPECT_EQ(store->getLastSceneID(), 1100);
    EXPECT_EQ(store->getSceneParam(), 4);

    store->Battle_setGoStraightToBattle(false);
    EXPECT_FALSE(store->Battle_isGoStraightBattleId(33));
    store->Battle_restoreGoStraightScene();
    EXPECT_EQ(store->getSceneHistorySize(), 1u);
}

// The flag is set under scene 1100, but the battle ID is set while scene 1200 runs. The ID is
// stored all the same, yet it is not marked as a straight battle.
TEST_F(SceneStore, OnlyTheRememberedSceneSetsTheStraightBattle) {
    {
        Scene chapters(1100);
        store->pushSceneID(1100);
        store->Battle_setGoStraightToBattle(true);
    }
    Scene other(1200);
    store->Battle_setCurrentBattleId(33);
    EXPECT_EQ(store->Battle_getCurrentBattleId(), 33);
    EXPECT_FALSE(store->Battle_isGoStraightBattleId(33));
}

// With no Scene object alive, battle 0 is not reported as a straight battle even though the flag
// is on.
TEST_F(SceneStore, NoStraightBattleWithoutAScene) {
    store->pushSceneID(100);
    store->Battle_setGoStraightToBattle(true);  // remembers scene 100, battle 0
    EXPECT_FALSE(store->Battle_isGoStraightBattleId(0));
}

// Starting from a card total of 20: with an empty history the filtered-out lineup card adds one,
// giving 21. Scene 700 on the history gives 20. Scene 900 also subtracts the shown card, giving
// 19. After clearing, sell mode gives 19, and so does scene 600 running with sell mode off.
TEST_F(SceneStore, BagCountsTheLineupByStarFilterSellModeAndScene) {
    store->init();
    store->setGeneralCardTotal(20);
    GeneralInBattle shown = placed(1, 1);
    shown.star = 2;
    GeneralInBattle hidden = placed(2, 2);
    hidden.star = 5;
    store->addBattleCard(shown);
    store->addBattleCard(hidden);
    store->setBagFilter(4, 0);  // star 5 hidden

    EXPECT_EQ(store->getGeneralCardShowCount(), 21);  // + hidden
    store->pushSceneID(700);
    EXPECT_EQ(store->getGeneralCardShowCount(), 20);
    store->pushSceneID(900);
    EXPECT_EQ(store->getGeneralCardShowCount(), 19);  // - shown
    store->clearSceneID();
    store->setSellFlag(true);
    EXPECT_EQ(store->getGeneralCardShowCount(), 19);
    store->setSellFlag(false);
    Scene levelUp(600);
    EXPECT_EQ(store->getGeneralCardShowCount(), 19);
}

// Traced counts with a star-3 formation in use and a total of 5: 5 by default, 4 in sell mode, 5
// with filter 2 in sell mode, and 6 with filter 2 outside sell mode.
TEST_F(SceneStore, BagCountsTheFormationInUse) {
    store->init();
    store->setFormationCardTotal(5);
    FormationCardClient inUse;
    inUse.star = 3;
    store->setCurrentFormationCard(inUse);
    EXPECT_EQ(store->getFormationCardShowCount(), 5);
    store->setSellFlag(true);
    EXPECT_EQ(store->getFormationCardShowCount(), 4);
    store->setBagFilter(2, 0);
    EXPECT_EQ(store->getFormationCardShowCount(), 5);
    store->setSellFlag(false);
    EXPECT_EQ(store->getFormationCardShowCount(), 6);
}

}  // namespace
