#ifndef VELKOR_MAIN_ZHANDOU_CRAFTBOSSSCENE_H
#define VELKOR_MAIN_ZHANDOU_CRAFTBOSSSCENE_H

// The world boss (3300). The scene keeps the player's boss record and a
// first-in-first-out queue of the damage entries the boss screen shows one
// at a time. The store remembers, per boss, the highest entry id queued, so
// a damage list that repeats entries already shown (also after leaving and
// coming back) queues only the new ones.

#include <deque>

#include "data/SceneIds.h"
#include "data/WorldBossRecords.h"
#include "main/MainScene.h"

namespace velkor {

class CCraftBossScene : public CMainScene {
public:
    CCraftBossScene() : CMainScene(kSceneCraftBoss) {}
    static void show();

    // The boss's health and times: the boss state takes the health, the
    // running scene's record the four values; then the attack cool-down of
    // the selected boss is asked for.
    void onGetWorldBossStatu(int fullHealth, int health, int toStart, int toEnd) override;
    // Queues the entries newer than any queued before for the selected boss.
    void onSetBossHarmId(int bossHealth, WORLD_BOSS_HARM* entries, int count) override;
    void onGetWorldBossAttackCD() override;
    void onCraftRefresh() override;
    void onBossRefresh() override;

    void onWorldBossHarmList(WORLD_BOSS_USER record) override { user_ = record; }
    void onWorldBossInfo(WORLD_BOSS_USER* out) override;
    void popBossHarm() override;
    // The oldest queued entry; a default entry when none is queued.
    WORLD_BOSS_HARM getFrontBossHarm() override;
    int getBossHarmCount() override { return static_cast<int>(harms_.size()); }
    void setBossState(int state) override { bossState_ = state; }
    int getBossState() override { return bossState_; }
    void onInputName(int value) override { spare_ = value; }
    int onActiveSucceed() override { return spare_; }
    void onResumeScene(bool resumed) override { resumed_ = resumed; }
    bool onBossInfo() override { return resumed_; }

private:
    WORLD_BOSS_USER user_;
    std::deque<WORLD_BOSS_HARM> harms_;
    int bossState_ = 0;
    int spare_ = 0;
    bool resumed_ = false;
};

}  // namespace velkor

#endif
