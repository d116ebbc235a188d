// Plunder of materials, the counter-attack, message rewards and the gold
// refresh after a purchase: 10059, 10060, 10061, 10164, 10063, 10067,
// 10068, 10074, 10064.

#include <cstdint>

#include "data/GameInfo.h"
#include "data/SceneIds.h"
#include "data/TextField.h"
#include "decoders/DecoderSupport.h"
#include "decoders/ScreenLinks.h"
#include "gamescene.h"
#include "msgqueue.h"
#include "taskmanage/TaskScreens.h"
#include "tcpengine/util/log.h"

using velkor::CheckedReader;
using velkor::ListCount;
using velkor::tellScene;

namespace {


// Both plunder screens count, the robbery scene and its material scene.
bool isPlunderScene(int id) { return id == kSceneRobbery || id == kSceneRobberyMaterial; }

// Answers 0 when no scene is running.
int runningSceneId() {
    gameScene* scene = gameScene::getCurrentScene();
    return scene ? scene->getSceneId() : 0;
}

}  // namespace

void msgQueue::onGetRobberyMaterialShowInfo(ac::BinaryReadStream& in) {
    CheckedReader r(in);
    GameInfo::MATERIAL_SHOWINFO show;
    if (!(r.i32("freeWarTime", show.freeWarTime) && r.i16("lootedTimesToday", show.lootedTimesToday) &&
          r.i16("APMaterialNum", show.APMaterialNum)))
        return;
    GameInfo* info = GameInfo::getInstance();
    info->setMaterialShowInfo(show);
    // The page shown is the content minus one, so a content of 1 opens page 0. The cast to int
    // makes 0 give -1 instead of wrapping.
    const unsigned content = info->getBagContent();
    if (isPlunderScene(runningSceneId())) tellScene(&gameScene::onRefreshResource);
    // The bag opens only when the switch is set, over whatever scene is running then.
    if (info->isBageContentSwitch())
        velkor::TaskScreens::get().showBagPage(gameScene::getCurrentScene(), static_cast<int>(content) - 1);
}

void msgQueue::onGetCombineMaterial(ac::BinaryReadStream& in) {
    CheckedReader r(in);
    int16_t tid, star, kind;
    if (!(r.i16("cardtid", tid) && r.i16("cardstar", star) && r.i16("cardkind", kind))) return;
    GameInfo::getInstance()->setCombineResult(tid, star, kind);
    tellScene(&gameScene::onGetCombineMaterial);
}

// A nickname that cannot be read only ends the list, without the error box.
void msgQueue::onGetMaterialPlayerInfo(ac::BinaryReadStream& in) {
    CheckedReader r(in);
    GameInfo* info = GameInfo::getInstance();
    // The list is emptied before the count is read, so a failed reply leaves it empty or partial,
    // and the scene is not told.
    info->clearMaterialPlayerInfoVec();
    ListCount rows;
    if (!velkor::readCount16(r, "rownum", rows, velkor::kUnboundedList)) return;
    for (int i = 0; i < rows.rows; ++i) {
        GameInfo::MaterialPlayerInfo player;
        char nick[129];
        if (!r.i32("idx", player.idx)) return;
        // Only the nickname read is switched to log-only failures; the reporting mode comes back
        // for the fields after it.
        r.setFailure(CheckedReader::Failure::LogOnly);
        if (!r.text("nick", nick)) return;
        r.setFailure(CheckedReader::Failure::Report);
        if (!(r.i16("glevel", player.glevel) && r.i16("cardtid", player.cardtid) &&
              r.i16("cardstar", player.cardstar) && r.i32("combat", player.combat)))
            return;
        velkor::storeText(player.nick, nick, "nick");
        velkor::GeneralCardEx card;
        // The card's small image is looked up from the row's card tid and star, then copied into
        // the player entry.
        info->getGeneralInfoClient(card, player.cardtid, player.cardstar, 0, 0);
        velkor::copyText(player.image, card.general_small_image, "general_small_image");
        info->addMaterialPlayerInfo(player);
    }
    // The check uses the last scene id stored in GameInfo, not the running scene.
    if (isPlunderScene(info->getLastSceneID())) tellScene(&gameScene::onGetMaterialPlayerInfo, true);
}

// The gains are the new totals minus what the player record held before.
void msgQueue::onGetRobberyMaterialResult(ac::BinaryReadStream& in) {
    CheckedReader r(in);
    int32_t silver, pvpstamina, pvpdeltatime, rewardSilver, exp, prestige;
    int16_t materialTid, looted, lootedAllPower, quality;
    if (!(r.i32("silver", silver) && r.i32("pvpstamina", pvpstamina) && r.i32("pvpdeltatime", pvpdeltatime) &&
          r.i16("materialTid", materialTid) && r.i16("lootedMaterial", looted) &&
          r.i16("lootedAllPowerMaterial", lootedAllPower) && r.i16("completeQuality", quality) &&
          r.i32("rewardSilver", rewardSilver) && r.i32("exp", exp) && r.i32("prestige", prestige)))
        return;
    GameInfo* info = GameInfo::getInstance();
    playerBaseInfo& p = info->getPlayerInfo();
    GameInfo::ROBBERY_RESULT result;
    // The gains must be taken before the record is overwritten below. For example, a new exp of
    // 1500 with 1200 stored gives a gain of 300.
    result.exp = exp - p.exp;
    // A negative reward is shown as 0.
    result.rewardSilver = rewardSilver < 0 ? 0 : rewardSilver;
    result.pvpstamina = pvpstamina;
    result.pvpdeltatime = pvpdeltatime;
    result.materialTid = materialTid;
    result.lootedMaterial = looted;
    result.lootedAllPowerMaterial = lootedAllPower;
    result.completeQuality = quality;
    // The prestige gain is narrowed to 16 bits.
    result.prestige = static_cast<int16_t>(prestige - p.prestige);
    // Only now do the totals replace the player record.
    p.exp = exp;
    p.silver = silver;
    p.pvpdeltatime = pvpdeltatime;
    // The stamina is narrowed to 16 bits.
    p.pvpstamina = static_cast<int16_t>(pvpstamina);
    p.prestige = prestige;
    info->setRobberyResult(result);
    LOGD("Battle::LueDuo Back");
    tellScene(&gameScene::goToFight);
}

void msgQueue::onGetResultOfFightBack(ac::BinaryReadStream& in) {
    CheckedReader r(in);
    GameInfo* info = GameInfo::getInstance();
    // A copy of the stored battle result is taken. It is cleared and written back only when every
    // field reads.
    BATTLE_RESULT result = info->getBattleRet();
    int32_t totalSilver, silver, power;
    int16_t quality;
    char name[257];
    if (!(r.i32("total_silver", totalSilver) && r.i16("completeQuality", quality) && r.i32("silver", silver) &&
          r.i32("power", power) && r.text("buf", name)))
        return;
    GameInfo::BATTLE_RESULT_ARMYINFO army;
    velkor::storeText(army.name, name, "buf");
    army.power = power;
    info->setBattleResultArmyInfo(army);
    // Earlier result fields are wiped. Only silver and quality are set, and the experience gain is
    // 0.
    result.clear_result();
    result.silver = silver;
    result.completeQuality = quality;
    result.exp = 0;
    // The silver read here is the new total and replaces the stored one.
    info->getPlayerInfo().silver = totalSilver;
    info->setBattleRet(result);
    LOGD("Battle::Fanji Back");
    tellScene(&gameScene::goToFight);
}

void msgQueue::onGet_GetMsgReward(ac::BinaryReadStream& in) {
    CheckedReader r(in);
    int32_t silver;
    if (!r.i32("silver", silver)) return;
    // The silver read here is the new total, not a gain.
    GameInfo::getInstance()->getPlayerInfo().silver = silver;
    tellScene(&gameScene::onGetMsgReward);
}

// The payload is not read; the reply only makes the scene delete the message.
void msgQueue::onGetReadMessage(ac::BinaryReadStream&) { tellScene(&gameScene::onDeleteMessage); }

void msgQueue::onExecMsgReward(ac::BinaryReadStream& in) {
    CheckedReader r(in);
    int32_t gold, silver, stamina, deltatime, pvpstamina, pvpdeltatime;
    if (!(r.i32("gold", gold) && r.i32("silver", silver) && r.i32("stamina", stamina) &&
          r.i32("deltatime", deltatime) && r.i32("pvpstamina", pvpstamina) && r.i32("pvpdeltatime", pvpdeltatime)))
        return;
    playerBaseInfo& p = GameInfo::getInstance()->getPlayerInfo();
    p.gold = gold;
    p.silver = silver;
    // Both stamina values are narrowed to 16 bits.
    p.stamina = static_cast<int16_t>(stamina);
    p.deltatime = deltatime;
    p.pvpstamina = static_cast<int16_t>(pvpstamina);
    p.pvpdeltatime = pvpdeltatime;
    tellScene(&gameScene::onGetMsgReward);
}

// The chapter table depends on the VIP level, so a new level reloads it. A
// VIP script that fails answers -1, which is no level.
void msgQueue::onReLoadPlayerinfo(ac::BinaryReadStream& in) {
    CheckedReader r(in);
    int32_t gold, goldTotal;
    int16_t rechargeflag;
    if (!(r.i32("gold", gold) && r.i32("goldTotal", goldTotal) && r.i16("rechargeflag", rechargeflag))) return;
    GameInfo* info = GameInfo::getInstance();
    // The level is worked out from the new total before the record changes, so it can be compared
    // with the old level.
    const int vip = info->getvipbytotalgold(goldTotal);
    playerBaseInfo& p = info->getPlayerInfo();
    p.gold = gold;
    p.goldTotal = goldTotal;
    p.rechargeflag = rechargeflag;
    // A level equal to the stored one causes no reload, so 3 against 3 changes nothing. A -1
    // leaves the stored level as it is.
    if (vip >= 0 && vip != p.vip) {
        p.vip = static_cast<int16_t>(vip);
        // The chapters are reloaded at the current difficulty.
        info->getallchapter(info->getDegreeOfDifficulty());
    }
    tellScene(&gameScene::onReLoadPlayerinfo);
}
