// Tower replies: the climb's battle, reset, revival, sweep and inspiration
// (10186 to 10188, 10190, 10193), the tower state that all of them chain
// into (10189) and the tower ranking (10196).

#include "data/GameInfo.h"
#include "data/SceneIds.h"
#include "decoders/CheckedReader.h"
#include "decoders/DecoderSupport.h"
#include "decoders/ScreenLinks.h"
#include "gamescene.h"
#include "msgqueue.h"
#include "tcpengine/session.h"

using velkor::CheckedReader;
using velkor::ScreenLinks;
using velkor::tellScene;

namespace {

constexpr int kRankKindPlayers = 1;
constexpr int kTowerFlagOpenScene = 1;
constexpr int kTowerDlgRanking = 2;

void requestTowerState() { gameScene::beginRequest()->snToGetClimbTheTowerStatus(); }

// Reset (10187) and revival (10188) share one layout: the gold left.
void payGoldAndAskState(CheckedReader& r) {
    int32_t gold;
    if (!r.i32("gold", gold)) return;
    GameInfo::getInstance()->getPlayerInfo().gold = gold;
    requestTowerState();
}

}  // namespace

// The result holds what the battle won: new totals minus the values held before.
void msgQueue::onGetStarClimbTheTowerWar(ac::BinaryReadStream& in) {
    CheckedReader r(in);
    int16_t quality;
    velkor::PlayerProgress now;
    if (!(velkor::readLevelProgress(r, now) && r.i16("completeQuality", quality))) return;
    GameInfo* info = GameInfo::getInstance();
    playerBaseInfo& p = info->getPlayerInfo();
    BATTLE_RESULT result = info->getBattleRet();
    result.clear_result();
    result.exp = now.exp - p.exp;
    result.silver = now.silver - p.silver;
    result.fourth = now.gold - p.gold;
    result.completeQuality = quality;
    p.level = now.level;
    p.gold = now.gold;
    p.exp = now.exp;
    p.silver = now.silver;
    info->setBattleRet(result);
    tellScene(&gameScene::goToFight);
}

void msgQueue::onGetClimbTheTowerReset(ac::BinaryReadStream& in) {
    CheckedReader r(in);
    payGoldAndAskState(r);
}

void msgQueue::onGetClimbTheTowerRebirth(ac::BinaryReadStream& in) {
    CheckedReader r(in);
    payGoldAndAskState(r);
}

void msgQueue::onGetClimbTheTowerSwiping(ac::BinaryReadStream& in) {
    CheckedReader r(in);
    int32_t dbret;
    if (!r.i32("dbret", dbret)) return;
    if (dbret == 0) {
        int32_t silver, exp;
        if (!(r.i32("silver", silver) && r.i32("exp", exp))) return;
        playerBaseInfo& p = GameInfo::getInstance()->getPlayerInfo();
        p.exp = exp;
        p.silver = silver;
    }
    requestTowerState();
}

void msgQueue::onGetClimbTheTowerInspire(ac::BinaryReadStream& in) {
    CheckedReader r(in);
    int32_t dbret;
    if (!r.i32("dbret", dbret)) return;
    if (dbret == 0) {
        int32_t gold;
        if (!r.i32("gold", gold)) return;
        GameInfo::getInstance()->getPlayerInfo().gold = gold;
    }
    requestTowerState();
}

// A refused state keeps the stored one; the tower flag is served either way.
void msgQueue::onGetClimbTheTowerStatus(ac::BinaryReadStream& in) {
    CheckedReader r(in);
    int32_t dbret;
    if (!r.i32("dbret", dbret)) return;
    GameInfo* info = GameInfo::getInstance();
    if (dbret == 0) {
        GameInfo::TOWER_BASE_INFO base;
        if (!(r.i32("curlayer", base.curlayer) && r.i32("maxlayer", base.maxlayer) &&
              r.i32("maxlayertoday", base.maxlayertoday) && r.i32("resettimestoday", base.resettimestoday) &&
              r.i32("rebirthtimestoday", base.rebirthtimestoday) && r.i32("curuselife", base.curuselife) &&
              r.i32("inspireTimes", base.inspireTimes)))
            return;
        info->setClimbTowerBaseInfo(&base);
        ScreenLinks::get().reLoadInfoLayerPlayerInfo();
        if (info->getPreSceneID() == kSceneCraftTower) tellScene(&gameScene::onCraftRefresh);
    }
    if (info->getTowerFlag() == kTowerFlagOpenScene) {
        tellScene(&gameScene::goToCraftTowerScene, true);
        info->setTowerFlag(0);
    }
    info->setTowerRankOrReward(0);
}

// Nicks stay in GBK; the ranking screens convert them as they draw.
void msgQueue::onGetClimbTheTowerRank(ac::BinaryReadStream& in) {
    CheckedReader r(in);
    int16_t rownum;
    if (!r.i16("rownum", rownum)) return;
    GameInfo* info = GameInfo::getInstance();
    info->clearTowerRankInfo();
    for (int i = 0; i < rownum; ++i) {
        GameInfo::TOWER_RANK_INFO row;
        row.count = rownum;
        char nick[129];
        if (!(r.i32("orderindex", row.orderindex) && r.i32("idx", row.idx))) return;
        r.setFailure(CheckedReader::Failure::LogOnly);
        if (!r.text("nick", nick)) return;
        r.setFailure(CheckedReader::Failure::Report);
        velkor::storeGbkText(row.nick, nick, "nick");
        if (!(r.i32("maxlayer", row.maxlayer) && r.i32("tid", row.tid) && r.i32("star", row.star) &&
              r.i32("glevel", row.glevel) && r.i32("viplevel", row.viplevel)))
            return;
        info->addTowerRankInfo(row);
    }
    if (info->getLastSceneID() == kSceneRank) {
        info->clearRankInfo(kRankKindPlayers);
        tellScene(&gameScene::showTowerRank);
    } else {
        tellScene(&gameScene::showTowerDlg, kTowerDlgRanking);
    }
}
