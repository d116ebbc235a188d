/*
 * Runs the world-boss scene. Status replies set the boss state and pass the player record through
 * the current scene, then request the attack cool-down. Damage lists feed a first-in-first-out
 * queue that the screen reads with getFrontBossHarm and popBossHarm. Cool-down and refresh replies
 * go to the running boss layer and do nothing when it isn't running.
 */
#include "main/ZhanDou/CraftBossScene.h"

#include "data/GameInfo.h"
#include "main/SceneCreators.h"
#include "main/ScreenLayers.h"
#include "tcpengine/session.h"

namespace velkor {

void CCraftBossScene::show() { showPlainScene<CCraftBossScene, CCraftBossLayer>(); }

void CCraftBossScene::onGetWorldBossStatu(int fullHealth, int health, int toStart, int toEnd) {
    m_bossState = health;
    WORLD_BOSS_USER record;
    record.fullHealth = fullHealth;
    record.health = health;
    record.secondsToStart = toStart;
    record.secondsToEnd = toEnd;
    // The record reaches m_user only through the current scene's onWorldBossHarmList; with no
    // current scene it is dropped.
    if (gameScene* scene = gameScene::getCurrentScene()) scene->onWorldBossHarmList(record);
    // Requested after the record is handed on, for the boss tid held in the store.
    beginRequest()->snToGetWorldBossAttackCD(GameInfo::getInstance()->getWorldBossTag().tid);
}

// The highest id appended becomes the boss's mark, whatever order the list
// comes in: a list whose last entry is old must not lower it.
void CCraftBossScene::onSetBossHarmId(int, WORLD_BOSS_HARM* entries, int count) {
    GameInfo* info = GameInfo::getInstance();
    const int boss = info->getWorldBossTag().tid;
    const int before = info->getBossHarmId(boss);
    int highest = before;
    // A null list or a count of zero or less queues nothing. For example, with 5 stored and ids 7,
    // 6, 9 arriving, 7 and 9 are queued, 6 is skipped, and 9 is stored.
    for (int i = 0; entries && i < count; ++i) {
        if (entries[i].id <= highest) continue;
        m_harms.push_back(entries[i]);
        highest = entries[i].id;
    }
    // The store is written only when at least one new entry was queued.
    if (highest != before) info->setBossHarmId(boss, highest);
}

void CCraftBossScene::onGetWorldBossAttackCD() {
    if (CCraftBossLayer* layer = runningChildOf<CCraftBossLayer>()) layer->showBossInfo();
}

void CCraftBossScene::onCraftRefresh() {
    if (CCraftBossLayer* layer = runningChildOf<CCraftBossLayer>()) layer->updateBossInfo();
}

void CCraftBossScene::onBossRefresh() {
    if (CCraftBossLayer* layer = runningChildOf<CCraftBossLayer>()) layer->showBossList();
}

void CCraftBossScene::onWorldBossInfo(WORLD_BOSS_USER* out) {
    if (out) *out = m_user;
}

void CCraftBossScene::popBossHarm() {
    if (!m_harms.empty()) m_harms.pop_front();
}

WORLD_BOSS_HARM CCraftBossScene::getFrontBossHarm() { return m_harms.empty() ? WORLD_BOSS_HARM{} : m_harms.front(); }

}  // namespace velkor
