#ifndef VELKOR_TESTS_DECODERS_FEATUREFIXTURE_H
#define VELKOR_TESTS_DECODERS_FEATUREFIXTURE_H

// The decoder test bench for the guild, tower, arena, bounty, gem and
// dungeon replies: the recording scene and links of DecoderFixture.h,
// plus the scene operations and screen links these replies reach, and a
// running scene whose id a case chooses.

#include <memory>

#include "data/WorldBossRecords.h"
#include "decoders/DecoderFixture.h"

namespace decoders_test {

class FeatureLinks : public RecordingLinks {
public:
    void reLoadPlayerInfo() override { note("reLoadPlayerInfo"); }
    void reLoadInfoLayerPlayerInfo() override { note("reLoadInfoLayerPlayerInfo"); }
    void showBagPage(int page) override { note("showBagPage" + args({page})); }
    void showLegionManageDlg() override { note("showLegionManageDlg"); }
    void openChapterScene() override { note("openChapterScene"); }
    void showHeroFuBenList() override { note("showHeroFuBenList"); }
    void showActiveFuben() override { note("showActiveFuben"); }
};

class FeatureScene : public Scene6 {
public:
    explicit FeatureScene(int16_t id) : Scene6(id) {}
    void goToJunTuanScene(bool b) override { note("goToJunTuanScene" + args({b})); }
    void goToConsortiaMainScene(bool b) override { note("goToConsortiaMainScene" + args({b})); }
    void goToConsortiaDaTingScene(bool b) override { note("goToConsortiaDaTingScene" + args({b})); }
    void goToConsortiaShopScene(bool b) override { note("goToConsortiaShopScene" + args({b})); }
    void onGetShouYeActivityState() override { note("onGetShouYeActivityState"); }
    void goToConsortiaChuZhengScene(bool b) override { note("goToConsortiaChuZhengScene" + args({b})); }
    void goToConsortiaChuZhengStatusScene(bool b) override { note("goToConsortiaChuZhengStatusScene" + args({b})); }
    void onSocietyWarRet(bool b) override { note("onSocietyWarRet" + args({b})); }
    void goToInlayScene(bool b) override { note("goToInlayScene" + args({b})); }
    void goToCraftTowerScene(bool b) override { note("goToCraftTowerScene" + args({b})); }
    void showTowerRank() override { note("showTowerRank"); }
    void showTowerDlg(int page) override { note("showTowerDlg" + args({page})); }
    void goToCraftWorldTongQueTaiScene(bool b) override { note("goToCraftWorldTongQueTaiScene" + args({b})); }
    void onGetGeneralInbattle(int gid, int index, int cell) override {
        note("onGetGeneralInbattle" + args({gid, index, cell}));
    }
    void showWorldBossLayer(int page) override { note("showWorldBossLayer" + args({page})); }
    void onWorldBossInfo(velkor::WORLD_BOSS_USER* user) override {
        note("onWorldBossInfo");
        *user = boss;
    }
    void onWorldBossHarmList(velkor::WORLD_BOSS_USER user) override {
        note("onWorldBossHarmList");
        boss = user;
    }
    void onGetAllWorldBossTime() override { note("onGetAllWorldBossTime"); }
    void goToXuanShangScene(bool b) override { note("goToXuanShangScene" + args({b})); }
    void onGetXuanShangList() override { note("onGetXuanShangList"); }
    void onGetReinforceInfoByGid() override { note("onGetReinforceInfoByGid"); }
    void goToWantedScene(bool b) override { note("goToWantedScene" + args({b})); }
    void showWantedDlg(int kind) override { note("showWantedDlg" + args({kind})); }
    void showWantedFightResult() override { note("showWantedFightResult"); }
    void showWantedRankDlg() override { note("showWantedRankDlg"); }
    void goToDifficultyFuBenScene(bool b) override { note("goToDifficultyFuBenScene" + args({b})); }
    void goToBattleScene(bool b) override { note("goToBattleScene" + args({b})); }
    void onGetGeneralPrePage() override { note("onGetGeneralPrePage"); }
    void onGetEquipmentPrepage() override { note("onGetEquipmentPrepage"); }
    void onGetFormationPrePage() override { note("onGetFormationPrePage"); }

    // The boss scene's own record, copied out and taken back by the decoder.
    velkor::WORLD_BOSS_USER boss{};
};

class FeatureTest;

// A table case: a reply, what is set up before it, the facts it leaves in
// call order, the request it sends last (0: none) and what it stores.
struct FeatureCase {
    const char* name;
    int command;
    Bytes body;
    std::function<void(GameInfo&, FeatureTest&)> prepare;
    std::vector<std::string> facts;
    int request;
    std::function<void(GameInfo&)> check;
};

class FeatureTest : public DecoderTest {
public:
    // Makes a recording scene of the id the running one.
    FeatureScene& useScene(int16_t id) {
        running.reset();
        running = std::make_unique<FeatureScene>(id);
        return *running;
    }

protected:
    void SetUp() override {
        DecoderTest::SetUp();
        EventNumbers::install();
        velkor::ScreenLinks::install(&featureLinks);
        useScene(400);
    }
    void TearDown() override {
        running.reset();
        DecoderTest::TearDown();
    }

    // Each case on a fresh store and scene.
    void runCases(const std::vector<FeatureCase>& cases) {
        for (const FeatureCase& c : cases) {
            SCOPED_TRACE(c.name);
            TearDown();
            SetUp();
            if (c.prepare) c.prepare(*store, *this);
            run(c.command, c.body);
            EXPECT_EQ(facts(), c.facts);
            EXPECT_EQ(lastRequest(), c.request);
            if (c.check) c.check(*store);
        }
    }

    FeatureLinks featureLinks;
    std::unique_ptr<FeatureScene> running;
};

}  // namespace decoders_test

#endif
