// Chapter levels and chapter battles: 10026, 10027, 10046, 10047, 10048.

#include "data/GameInfo.h"
#include "data/SceneIds.h"
#include "decoders/CheckedReader.h"
#include "decoders/DecoderSupport.h"
#include "decoders/ScreenLinks.h"
#include "gamescene.h"
#include "msgqueue.h"
#include "taskmanage/TaskManage.h"
#include "tcpengine/session.h"
#include "tcpengine/util/log.h"

using velkor::CheckedReader;
using velkor::tellScene;

namespace {


// A before-battle row of the start reply; its log names are the server's.
bool readPersonRow(CheckedReader& r) {
    int32_t gid;
    int16_t v[4], hp;
    return r.i32("Round_size", gid) && r.i16("Round_size", v[0]) && r.i16("Round_size", v[1]) &&
           r.i16("Round_size", v[2]) && r.i16("Round_size", v[3]) && r.i16("HP", hp);
}

bool readActionRow(CheckedReader& r) {
    int32_t srcGid, destGid;
    int16_t v[13];
    return r.i32("srcGid", srcGid) && r.i16("srcTid", v[0]) && r.i16("srcStar", v[1]) && r.i16("srcPos", v[2]) &&
           r.i16("srcStatus", v[3]) && r.i32("destGid", destGid) && r.i16("destTid", v[4]) &&
           r.i16("destStar", v[5]) && r.i16("destPos", v[6]) && r.i16("destStatus", v[7]) &&
           r.i16("attacktype", v[8]) && r.i16("bcriticalattack", v[9]) && r.i16("bdodge", v[10]) &&
           r.i16("skillTid", v[11]) && r.i16("destHP", v[12]);
}

bool readRows(CheckedReader& r, const char* countName, bool (*row)(CheckedReader&)) {
    int16_t count;
    if (!r.i16(countName, count)) return false;
    for (int i = 0; i < count; ++i)
        if (!row(r)) return false;
    return true;
}

}  // namespace

// The battle this reply describes is played from the result and script
// frames that arrive apart; this one is read to its end and dropped.
void msgQueue::onStartWarPve(ac::BinaryReadStream& in) {
    CheckedReader r(in, CheckedReader::Failure::LogOnly);
    int16_t roundnum, rounds;
    if (!(r.i16("roundnum", roundnum) && r.i16("Round_size", rounds))) return;
    for (int i = 0; i < rounds; ++i) {
        if (!(readRows(r, "srcPersonNum", readPersonRow) && readRows(r, "destPersonNum", readPersonRow) &&
              readRows(r, "srcTimes", readActionRow) && readRows(r, "destTimes", readActionRow)))
            return;
    }
}

void msgQueue::onStartWarPvp(ac::BinaryReadStream&) {}

// The hero tab of the chapter screen marks its request with the follow-up
// scene 1100: the reply then goes on to the hero dungeon's open counts.
void msgQueue::onGetMaxGameLevelTid(ac::BinaryReadStream& in) {
    CheckedReader r(in, CheckedReader::Failure::LogOnly);
    int16_t maxgateTid, count;
    int32_t cdtime;
    if (!r.i16("maxgateTid", maxgateTid)) return;
    GameInfo* info = GameInfo::getInstance();
    info->Battle_setMaxBattleIdByDifficulty(maxgateTid);
    info->Battle_setHeroMaxBattleId(static_cast<unsigned>(maxgateTid));
    r.setFailure(CheckedReader::Failure::Report);
    if (!(r.i16("count", count) && r.i32("cdtime", cdtime))) return;
    info->Battle_setMultiFightAtOnceCount(count);
    info->Battle_setMultiFightCD(cdtime);
    GongHuiTempInfo temp = info->getGongHuiTempInfo();
    if (temp.values[GongHuiTempInfo::kFollowUpScene] == kSceneBattle) {
        temp.values[GongHuiTempInfo::kFollowUpScene] = 0;
        info->setGongHuiTempInfo(temp);
        gameScene::beginRequest()->snToGetHeroFuBenOpenInfo();
        return;
    }
    tellScene(&gameScene::onGetMaxGameLevelTid);
}

void msgQueue::onGetGameLevelInfobyChapterId(ac::BinaryReadStream& in) {
    GameInfo* info = GameInfo::getInstance();
    info->Battle_clearAllBattleInfo();
    CheckedReader r(in, CheckedReader::Failure::LogOnly);
    int16_t chapterNum;
    if (!r.i16("chapterNum", chapterNum)) return;
    for (int i = 0; i < chapterNum; ++i) {
        int16_t warlevelTid;
        velkor::BATTLE_ADDSECTION level;
        if (!(r.i16("warlevelTid", warlevelTid) && r.i16("CompleteQuality", level.CompleteQuality) &&
              r.i16("times", level.times) && r.i16("resetcount", level.resetcount)))
            return;
        info->Battle_addBattleInfo(warlevelTid, &level);
    }
    CTaskManage::sendEvent(kEventChapterLevelsStored);
}

// The player's totals arrive new; the result screen shows what was won,
// taken against the totals held before this reply. Nothing is stored
// before the last field was read.
void msgQueue::onGetBroadCastEndWarPve(ac::BinaryReadStream& in) {
    CheckedReader r(in);
    int16_t lostgoodsnum, completeQuality, isFirst2threestar;
    velkor::PlayerProgress now;
    if (!(velkor::readProgress(r, now, {"sellsilver", "deltatime", "pvpdeltatime"}) &&
          r.i16("lostgoodsnum", lostgoodsnum)))
        return;
    BATTLE_RESULT result;
    for (int i = 0; i < lostgoodsnum; ++i) {
        velkor::BATTLE_LOST lost;
        if (!velkor::readGoods(r, lost)) return;
        result.lost.push_back(lost);
    }
    if (!(r.i16("completeQuality", completeQuality) && r.i16("isFirst2threestar", isFirst2threestar))) return;
    GameInfo* info = GameInfo::getInstance();
    playerBaseInfo& p = info->getPlayerInfo();
    result.exp = now.exp - p.exp;
    result.silver = now.silver - p.silver;
    result.completeQuality = completeQuality;
    result.isFirst2threestar = isFirst2threestar != 0;
    info->setBattleRet(result);
    p.stamina = now.stamina;
    p.pvpstamina = now.pvpStamina;
    p.deltatime = now.staminaCD;
    p.silver = now.silver;
    p.exp = now.exp;
    p.gold = now.gold;
    LOGD("Battle::Fuben Back");
    tellScene(&gameScene::goToFight);
    info->Battle_clearStarInfo();
}
