/*
 * Extends the decoder test fixture for the reward, prop, arena, activity and world boss replies.
 * It adds a recording scene whose overrides write each call down as a fact, plus recording task
 * screens and links, and a test base that installs them. SetUp installs the links, screens and
 * event numbers after the base setup. TearDown removes the screens and the Lua state before the
 * base teardown. onScene swaps the running scene, and startScripts loads the rule scripts into the
 * store.
 */
#ifndef VELKOR_TESTS_DECODERS_FEATUREDECODERSFIXTURE_H
#define VELKOR_TESTS_DECODERS_FEATUREDECODERSFIXTURE_H

// The reply fixture with a scene that also writes down the operations of the
// prop, arena, activity and world boss replies, the badge and bag links of
// the tasks, the data items of the task events, and small rule scripts.

#include "support/TempDir.h"
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data/ToLua.h"
#include "data/WorldBossRecords.h"
#include "decoders/DecoderFixture.h"
#include "taskmanage/TaskScreens.h"

namespace decoders_test {

using Widgets = std::vector<std::pair<int, WidgetInfo>>;

// Each widget becomes " id:stage/value", so widget 3 at stage 1 with value 20 gives " 3:1/20"; an
// empty list gives an empty string.
inline std::string widgetFacts(const Widgets& widgets) {
    std::string s;
    for (const auto& [id, w] : widgets)
        s += " " + std::to_string(id) + ":" + std::to_string(w.stage) + "/" + std::to_string(w.value);
    return s;
}

// Each override here records a fact with its arguments; a few also keep data, so a test can check
// what the decoder handed over or pass something back.
class RewardReplyScene : public Scene6 {
public:
    explicit RewardReplyScene(int16_t id) : Scene6(id) {}

    // Returns the day a test chose and records no fact.
    int onActiveSucceed() override { return chosenDay; }
    void goToSevenGiftScene(bool keep) override { note("goToSevenGiftScene" + args({keep})); }
    void goToLoginGiftScene(bool keep) override { note("goToLoginGiftScene" + args({keep})); }
    void onGiftReceived() override { note("onGiftReceived"); }
    void onBuyProps(int16_t tid) override { note("onBuyProps" + args({tid})); }
    void onUseProps(int16_t tid) override { note("onUseProps" + args({tid})); }
    void onGetAchievement() override { note("onGetAchievement"); }
    void onGetUserLevelUp() override { note("onGetUserLevelUp"); }
    void onGetCombineMaterial() override { note("onGetCombineMaterial"); }
    void onGetMaterialPlayerInfo(bool open) override { note("onGetMaterialPlayerInfo" + args({open})); }
    void onGetMsgReward() override { note("onGetMsgReward"); }
    void onDeleteMessage() override { note("onDeleteMessage"); }
    void onReLoadPlayerinfo() override { note("onReLoadPlayerinfo"); }
    void onGetRankNearPlayerInfo() override { note("onGetRankNearPlayerInfo"); }
    void onGetZerotimeRank() override { note("onGetZerotimeRank"); }
    void onGetRankReward() override { note("onGetRankReward"); }
    void onGetBindingThirdPartyAccount(int page) override { note("onGetBindingThirdPartyAccount" + args({page})); }
    void showSwitchAccountDlg() override { note("showSwitchAccountDlg"); }
    // Keeps its own copy of the count cards, so a test can compare them after the reply.
    void onGetOneKeyCardInfo(const Card* cards, int count) override {
        note("onGetOneKeyCardInfo" + args({count}));
        oneKeyCards.assign(cards, cards + count);
    }
    void showGetGiftDlg(int gift, const char*) override { note("showGetGiftDlg" + args({gift})); }
    void showGetGiftDlgWithResult(const char*, BATTLE_RESULT* result) override {
        // Records only the number of lost goods, not the text.
        note("showGetGiftDlgWithResult" + args({static_cast<int>(result->lost.size())}));
    }
    void onGetIllustrated() override { note("onGetIllustrated"); }
    void onStartShengJie(int advanced) override { note("onStartShengJie" + args({advanced})); }
    void onStartShengJieCheck() override { note("onStartShengJieCheck"); }
    void setCoinTreeGold(int v) override { note("setCoinTreeGold" + args({v})); }
    void setCoinTreeSliver(int v) override { note("setCoinTreeSliver" + args({v})); }
    void setCoinTreeResult(int v) override { note("setCoinTreeResult" + args({v})); }
    void setCoinTreeRewarded(bool v) override { note("setCoinTreeRewarded" + args({v})); }
    void onGetCoinTreeReward() override { note("onGetCoinTreeReward"); }
    void onGetActivityInfo(int tid, const Widgets& widgets) override {
        note("onGetActivityInfo" + args({tid}) + widgetFacts(widgets));
    }
    void onGetActivityReward(int mode, const Widgets& widgets) override {
        note("onGetActivityReward" + args({mode}) + widgetFacts(widgets));
    }
    void onGetActivityRewardDone(int why) override { note("onGetActivityRewardDone" + args({why})); }
    void onGetWorldBossStatu(int total, int health, int begin, int end) override {
        note("onGetWorldBossStatu" + args({total, health, begin, end}));
    }
    void requestWorldBossStatu(bool keep) override { note("requestWorldBossStatu" + args({keep})); }
    // Records the health and the hit count, and copies that many hits.
    void onSetBossHarmId(int health, velkor::WORLD_BOSS_HARM* hits, int count) override {
        note("onSetBossHarmId" + args({health, count}));
        bossHits.assign(hits, hits + count);
    }
    // Gives the decoder the scene's record without a fact. onWorldBossHarmList then records a fact
    // and takes the updated record back, so a test can seed bossRecord and check it afterwards.
    void onWorldBossInfo(velkor::WORLD_BOSS_USER* user) override { *user = bossRecord; }
    void onWorldBossHarmList(velkor::WORLD_BOSS_USER user) override {
        note("onWorldBossHarmList");
        bossRecord = user;
    }
    void showWorldBossLayer(int page) override { note("showWorldBossLayer" + args({page})); }
    void onGetWorldBossAttackCD() override { note("onGetWorldBossAttackCD"); }

    int chosenDay = 0;
    std::vector<Card> oneKeyCards;
    std::vector<velkor::WORLD_BOSS_HARM> bossHits;
    velkor::WORLD_BOSS_USER bossRecord;
};

// Task screen calls, recorded as facts next to the scene's.
class RecordingScreens : public velkor::TaskScreens {
public:
    void showBagPage(gameScene*, int page) override { note("showBagPage" + args({page})); }
    void updateTip(int entry) override { note("updateTip" + args({entry})); }
    void updateAllTips() override { note("updateAllTips"); }
};

class RewardReplyLinks : public RecordingLinks {
public:
    void showBroadMessage(const char* text) override { note(std::string("broadcast ") + text); }
    void reLoadPlayerInfo() override { note("reLoadPlayerInfo"); }
    void reloadBag() override { note("reloadBag"); }
};

class FeatureDecoderTest : public DecoderTest {
protected:
    void SetUp() override {
        DecoderTest::SetUp();
        EventNumbers::install();
        velkor::ScreenLinks::install(&featureLinks);
        velkor::TaskScreens::install(&screens);
    }
    // The screens are uninstalled, the Lua state is closed and its folders are cleared before the
    // base teardown, so the next test starts with no script state.
    void TearDown() override {
        velkor::TaskScreens::install(nullptr);
        CToLua::getInstance()->closeLuaState();
        CToLua::getInstance()->setScriptFolders({});
        DecoderTest::TearDown();
    }
    // A running scene of that id in place of the last.
    RewardReplyScene& onScene(int16_t id) {
        // The old scene is destroyed before the new one is built, so at most one recording scene
        // exists at a time.
        feature.reset();
        feature = std::make_unique<RewardReplyScene>(id);
        return *feature;
    }
    // The rule scripts next to these tests, over those of the store tests.
    void startScripts() {
        CToLua* bridge = CToLua::getInstance();
        const std::string here = std::string(VELKOR_FIXTURES) + "/scripts/replies";
        // The reply scripts come before the store scripts in the folder list.
        bridge->setScriptFolders({here, std::string(VELKOR_FIXTURES) + "/scripts/store"});
        bridge->setLogFolder(scratchFolder("velkor-log").c_str());
        // Init's stdout is captured and dropped. The capture ends before the assertion, so it is
        // closed even when init fails.
        testing::internal::CaptureStdout();
        const bool started = static_cast<velkor::CLocalInfo*>(store)->init();
        testing::internal::GetCapturedStdout();
        ASSERT_TRUE(started);
    }

    RewardReplyLinks featureLinks;
    RecordingScreens screens;
    // Every test starts with a scene of id 400 running.
    std::unique_ptr<RewardReplyScene> feature = std::make_unique<RewardReplyScene>(400);
};

}  // namespace decoders_test

#endif
