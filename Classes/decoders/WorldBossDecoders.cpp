// The world boss: its state and damage ranking, the hits of all players, an
// attack, an inspire and the attack cool-down: 10091, 10092, 10093, 10098,
// 10096, 10166, 10097.

#include <array>
#include <cstdint>
#include <ctime>

#include "data/GameInfo.h"
#include "data/SceneIds.h"
#include "data/WorldBossRecords.h"
#include "decoders/DecoderSupport.h"
#include "decoders/ScreenLinks.h"
#include "gamescene.h"
#include "msgqueue.h"
#include "tcpengine/session.h"
#include "tcpengine/util/log.h"

using velkor::CheckedReader;
using velkor::secondsFromNow;
using velkor::ListCount;
using velkor::tellScene;

namespace {

// The most hits one reply carries; the boss screen polls again for more.
constexpr int kHitsPerReply = 300;


// 10096 and 10166: the list is emptied before anything is read.
bool readRankList(CheckedReader& r) {
    GameInfo* info = GameInfo::getInstance();
    info->clearWorldBossInfo();
    ListCount rows;
    if (!velkor::readCount16(r, "rownum", rows, velkor::kUnboundedList)) return false;
    GameInfo::WORLD_BOSS_LIST_INFO row;
    for (int i = 0; i < rows.rows; ++i) {
        char nick[33];
        int16_t star, level, vipLevel;
        if (!(r.i32("rank", row.place) && r.i32("idx", row.idx) && r.i32("attribute", row.damage) &&
              r.text("nick", nick) && r.i32("tid", row.tid) && r.i16("star", star) && r.i16("level", level) &&
              r.i16("vipLevel", vipLevel)))
            return false;
        velkor::storeText(row.nick, nick, "nick");
        row.star = star;
        row.level = level;
        row.vipLevel = vipLevel;
        info->addWorldBossInfo(row);
    }
    info->sortWorldBossInfo();
    return true;
}

// The boss screen's record as the running scene holds it (zeros elsewhere).
velkor::WORLD_BOSS_USER sceneBossRecord() {
    velkor::WORLD_BOSS_USER user;
    tellScene(&gameScene::onWorldBossInfo, &user);
    return user;
}

}  // namespace

void msgQueue::onGetWorldBossStatu(ac::BinaryReadStream& in) {
    CheckedReader r(in);
    ListCount rows;
    if (!velkor::readCount16(r, "num", rows, velkor::kUnboundedList)) return;
    GameInfo* info = GameInfo::getInstance();
    info->clearWorldBossInfo();
    for (int i = 0; i < rows.rows; ++i) {
        GameInfo::WORLD_BOSS_LIST_INFO row;
        char nick[41];
        if (!(r.i32("index", row.place) && r.i32("damage", row.damage) && r.i32("idx", row.idx) &&
              r.text("nick", nick)))
            return;
        velkor::storeText(row.nick, nick, "nick");
        info->addWorldBossInfo(row);
    }
    info->sortWorldBossInfo();
    int32_t total, health, begintime, endtime;
    if (!(r.i32("word_boss_health_totle", total) && r.i32("word_boss_health", health) &&
          r.i32("word_boss_begintime", begintime) && r.i32("word_boss_endtime", endtime)))
        return;
    const int32_t begin = begintime != 0 ? begintime + 1 : 0;
    info->setSelectedWorldBossTime(begin, endtime, health);
    if (endtime <= 0 || (health == 0 && begin <= 0)) {
        velkor::ScreenLinks::get().showMessageBox("服务器返回数据错误");
        tellScene(&gameScene::requestWorldBossStatu, true);
        return;
    }
    gameScene* scene = gameScene::getCurrentScene();
    if (scene && scene->getSceneId() != kSceneCraftBoss) tellScene(&gameScene::requestWorldBossStatu, true);
    tellScene(&gameScene::onGetWorldBossStatu, int{total}, int{health}, int{begin}, int{endtime});
}

// Hits past the first 300 are read and dropped.
void msgQueue::onGetWorldBossHarm(ac::BinaryReadStream& in) {
    CheckedReader r(in);
    int32_t health;
    ListCount rows;
    if (!(r.i32("word_boss_health", health) && velkor::readCount32(r, "count", rows, kHitsPerReply))) return;
    std::array<velkor::WORLD_BOSS_HARM, kHitsPerReply> hits;
    for (int i = 0; i < rows.rows; ++i) {
        velkor::WORLD_BOSS_HARM hit;
        char name[257];
        if (!(r.i32("data[i].health", hit.damage) && r.i32("data[i].id", hit.id) && r.text("buf", name) &&
              r.i32("data[i].Bosshealth", hit.bossHealth)))
            return;
        velkor::storeText(hit.name, name, "buf");
        if (i < rows.kept) hits[static_cast<size_t>(i)] = hit;
    }
    tellScene(&gameScene::onSetBossHarmId, int{health}, hits.data(), rows.kept);
}

void msgQueue::onWorldBossAttack(ac::BinaryReadStream& in) {
    CheckedReader r(in);
    int32_t gold, silver, prestige;
    int16_t ret;
    if (!(r.i32("gold", gold) && r.i32("sliver", silver) && r.i32("prestige", prestige) && r.i16("ret", ret))) return;
    GameInfo* info = GameInfo::getInstance();
    playerBaseInfo& p = info->getPlayerInfo();
    info->setWorldBossResult(GameInfo::WORLDBOSS_RESULT{static_cast<int16_t>(ret == 1 ? 3 : 0), silver - p.silver,
                                                        prestige - p.prestige});
    p.silver = silver;
    p.gold = gold;
    p.prestige = prestige;
    LOGD("Battle::Boss Back");
    tellScene(&gameScene::onCraftRefresh);
    tellScene(&gameScene::goToFight);
}

// Only a silver inspire starts the inspire cool-down.
void msgQueue::onWorldBossCourage(ac::BinaryReadStream& in) {
    CheckedReader r(in);
    int32_t gold, silver;
    int16_t silverCount, goldCount;
    if (!(r.i32("gold", gold) && r.i32("siliver", silver) && r.i16("sliverCount", silverCount) &&
          r.i16("goldCount", goldCount)))
        return;
    GameInfo* info = GameInfo::getInstance();
    playerBaseInfo& p = info->getPlayerInfo();
    p.silver = silver;
    p.gold = gold;
    velkor::WORLD_BOSS_USER user = sceneBossRecord();
    if (silverCount > user.silverInspireCount) info->setInspireCD(secondsFromNow(info->getWorldBossTag().inspireCD));
    user.silverInspireCount = silverCount;
    user.goldInspireCount = goldCount;
    tellScene(&gameScene::onWorldBossHarmList, user);
    tellScene(&gameScene::onCraftRefresh);
    velkor::ScreenLinks::get().showMessageBox("鼓舞成功，伤害加成得到提升！");
}

void msgQueue::onGetWorldBossListInfo(ac::BinaryReadStream& in) {
    CheckedReader r(in);
    if (!readRankList(r)) return;
    const int boss = GameInfo::getInstance()->getWorldBossTag().tid;
    gameScene::beginRequest()->snToGetAllWorldBossHarmInfoByCenterServer(static_cast<short>(boss));
}

void msgQueue::onGetWorldBossWeekListInfo(ac::BinaryReadStream& in) {
    CheckedReader r(in);
    if (!readRankList(r)) return;
    tellScene(&gameScene::showWorldBossLayer, 1);
}

void msgQueue::onGetWorldBossAttackCD(ac::BinaryReadStream& in) {
    CheckedReader r(in);
    int32_t cdtime, silverEncouraged, goldEncouraged;
    if (!(r.i32("cdtime", cdtime) && r.i32("silverEncouraged", silverEncouraged) &&
          r.i32("GoldEncouraged", goldEncouraged)))
        return;
    velkor::WORLD_BOSS_USER user = sceneBossRecord();
    user.attackCD = static_cast<int16_t>(cdtime);
    user.silverInspireCount = silverEncouraged;
    user.goldInspireCount = goldEncouraged;
    tellScene(&gameScene::onWorldBossHarmList, user);
    if (GameInfo::getInstance()->getWorldBossTag().tid != -1) tellScene(&gameScene::onGetWorldBossAttackCD);
}
