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

    void onWorldBossHarmList(WORLD_BOSS_USER record) override { m_user = record; }
    void onWorldBossInfo(WORLD_BOSS_USER* out) override;
    void popBossHarm() override;
    // The oldest queued entry; a default entry when none is queued.
    WORLD_BOSS_HARM getFrontBossHarm() override;
    int getBossHarmCount() override { return static_cast<int>(m_harms.size()); }
    void setBossState(int state) override { m_bossState = state; }
    int getBossState() override { return m_bossState; }
    void onInputName(int value) override { m_spare = value; }
    int onActiveSucceed() override { return m_spare; }
    void onResumeScene(bool resumed) override { m_resumed = resumed; }
    bool onBossInfo() override { return m_resumed; }

private:
    WORLD_BOSS_USER m_user;
    std::deque<WORLD_BOSS_HARM> m_harms;
    int m_bossState = 0;
    int m_spare = 0;
    bool m_resumed = false;
};

}  // namespace velkor

#endif
