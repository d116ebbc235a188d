// The request builders of Session: one frame per command id, written over
// RequestFrame (see RequestFrame.h for the layout). Most are a command id, a
// buffer size and the fields in order; the few that do more come last.

#include <cstdio>

#include "data/GameInfo.h"
#include "gamescene.h"
#include "taskmanage/TaskManage.h"
#include "taskmanage/TaskStates.h"
#include "tcpengine/RequestFrame.h"
#include "tcpengine/session.h"
#include "tcpengine/util/log.h"

namespace {

constexpr int16_t kGemInlayScene = 5500;

void releaseBusyState() {
    CTaskEvent event(kEventReplySeen);
    CTaskManage::sendEvent(event);
}

int playerGuildId() { return GameInfo::getInstance()->getPlayerInfo().gongHuiId; }

}  // namespace

int Session::sendRequest(RequestFrame& frame) {
    if (!frame.fits()) {
        LOGE("request %d does not fit its %u-byte buffer; not sent", frame.command(), frame.bufferSize());
        releaseBusyState();
        return -1;
    }
    snSend(frame.data(), frame.size());
    return 0;
}

int Session::sendRequest(RequestFrame&& frame) { return sendRequest(frame); }

int Session::snToSetNick(const char* nickname, int code) {
    return sendRequest(RequestFrame(10001, 1024).str(nickname).i32(code));
}
int Session::snToGetGeneralCount(const short* filters) {
    return sendRequest(RequestFrame(10005, 1024).i16s(filters, 7));
}
int Session::snToGetEquipmentCount(const short* filters) {
    return sendRequest(RequestFrame(10008, 1024).i16s(filters, 8));
}
int Session::snToGetFormationCount(const short* filters) {
    return sendRequest(RequestFrame(10014, 1024).i16s(filters, 7));
}
int Session::snToGetDrawCardRemainingCDTime() { return sendRequest(RequestFrame(10016, 1024)); }
int Session::snToDrawGeneralCard(short drawType, short secondDrawValue) {
    return sendRequest(RequestFrame(10017, 1024).i16(drawType).i16(secondDrawValue));
}
int Session::snToChangeEquipment(int value, short value2, int value3, int value4, int value5, short value6) {
    return sendRequest(RequestFrame(10021, 1024).i32(value).i16(value2).i32(value3).i32(value4).i32(value5).i16(value6));
}
int Session::snToSendTeamSlotCards(int value, int value2) {
    return sendRequest(RequestFrame(10022, 1024).i32(value).i32(value2).i32(0));
}
int Session::snToStartWarPve(short battleId, short difficulty) {
    return sendRequest(RequestFrame(10026, 1024).i16(battleId).i16(difficulty));
}
int Session::snToNotifyEnterGame() { return sendRequest(RequestFrame(10028, 1024)); }
int Session::snToGetEquipmentStatusByGid(const int* ids) {
    return sendRequest(RequestFrame(10029, 1024).i32s(ids, 50));
}
int Session::snToUpdateGeneralCard(int cardId, short count, const int* ids) {
    return sendRequest(RequestFrame(10032, 1024).i32(cardId).i16(count).i32s(ids, count));
}
int Session::snToGetUpdateEquipCard(int equipmentCardId) {
    return sendRequest(RequestFrame(10033, 32).i32(equipmentCardId));
}
int Session::snToGetUpdateFormationCard(int formationCardId) {
    return sendRequest(RequestFrame(10034, 1024).i32(formationCardId));
}
int Session::snToGetReinforceGeneralCardInfo() { return sendRequest(RequestFrame(10036, 1024)); }
int Session::snToGetCanReinforceEquipCard(short value) { return sendRequest(RequestFrame(10039, 1024).i16(value)); }
int Session::snToGetMaterialInfo() { return sendRequest(RequestFrame(10043, 16)); }
int Session::snToGetMaxGameLevelTid(short difficulty) {
    return sendRequest(RequestFrame(10046, 1024).i16(difficulty));
}
int Session::snToGetGameLevelInfoByChapterId(short chapterId, short difficulty) {
    return sendRequest(RequestFrame(10047, 1024).i16(chapterId).i16(difficulty));
}
int Session::snToGetBroadcastEndWarPve() { return sendRequest(RequestFrame(10048, 1024)); }
int Session::snToBuyProps(short itemId, short count) {
    return sendRequest(RequestFrame(10050, 16).i16(itemId).i16(count));
}
int Session::snToSellCards(short kind, short count, const int* ids) {
    return sendRequest(RequestFrame(10052, 1024).i16(kind).i16(count).i32s(ids, count));
}
int Session::snToGetUserReceiveAchievement(short achievementId) {
    return sendRequest(RequestFrame(10057, 16).i16(achievementId));
}
int Session::snToGetCombineMaterial(short value, short value2) {
    return sendRequest(RequestFrame(10060, 16).i16(value).i16(value2));
}
int Session::snToGetMaterialPlayerInfo(short value) { return sendRequest(RequestFrame(10061, 16).i16(value)); }
int Session::snToGetResultOfFightBack(int messageId) { return sendRequest(RequestFrame(10063, 16).i32(messageId)); }
int Session::snToReLoadPlayerinfo() { return sendRequest(RequestFrame(10064, 16)); }
int Session::snToGetActiveResult() {
    g_activeRequestFrom = 1;
    return sendRequest(RequestFrame(10065, 1024));
}
int Session::snToGetActiveSucceed(const char* text, short index) {
    return sendRequest(RequestFrame(10066, 1024).str(text).i16(index));
}
int Session::snToGetMsgReward(int messageId) { return sendRequest(RequestFrame(10067, 16).i32(messageId)); }
int Session::snToRemoveMessage(int messageId) { return sendRequest(RequestFrame(10068, 16).i32(messageId)); }
int Session::snToGetRankTenPlayerInfo() { return sendRequest(RequestFrame(10069, 16)); }
int Session::snToGetRankNearPlayerInfo() { return sendRequest(RequestFrame(10070, 16)); }
int Session::snToGetRankChallengeResult(int value) { return sendRequest(RequestFrame(10071, 16).i32(value)); }
int Session::snToGetZeroTimeRank() { return sendRequest(RequestFrame(10072, 16)); }
int Session::snToGetRankReward(short value) { return sendRequest(RequestFrame(10073, 16).i16(value)); }
int Session::snToExecMsgReward(int messageId) { return sendRequest(RequestFrame(10074, 16).i32(messageId)); }
int Session::snToGetBindingThirdPartyAccount(short value, const char* text) {
    return sendRequest(RequestFrame(10075, 50).i16(value).str(text));
}
int Session::snToGetOneKeyCardInfo(int cardId, short levelUpType) {
    return sendRequest(RequestFrame(10076, 1024).i32(cardId).i16(levelUpType));
}
int Session::snToSetChapterDifficulty(short chapterId, short difficulty) {
    return sendRequest(RequestFrame(10077, 16).i16(chapterId).i16(difficulty));
}
int Session::snToGetTQTPlayerInfo(int value) { return sendRequest(RequestFrame(10079, 16).i32(value)); }
int Session::snToGetIllustrated() { return sendRequest(RequestFrame(10080, 16)); }
int Session::snToPrepareShengJie(int value, short value2, int value3) {
    return sendRequest(RequestFrame(10081, 32).i32(value).i16(value2).i32(value3));
}
int Session::snToStartShengJie(int cardId) { return sendRequest(RequestFrame(10082, 16).i32(cardId)); }
int Session::snToGetActivityInfo(short activityId) { return sendRequest(RequestFrame(10083, 16).i16(activityId)); }
int Session::snToGetActivityReward(short activityId) { return sendRequest(RequestFrame(10084, 16).i16(activityId)); }
int Session::snToPrepareLoginGift() { return sendRequest(RequestFrame(10085, 16)); }
int Session::snToReceiveLoginGift(short index) { return sendRequest(RequestFrame(10086, 16).i16(index + 1)); }
int Session::snToGetCoinTreeStatus() { return sendRequest(RequestFrame(10087, 16)); }
int Session::snToGetCoinTreeReward() { return sendRequest(RequestFrame(10088, 16)); }
int Session::snToGetAllActivityState() { return sendRequest(RequestFrame(10089, 16)); }
int Session::snToGetPlayerPower() { return sendRequest(RequestFrame(10090, 16)); }
int Session::snToGetWorldBossStatus(int worldBossTag) {
    return sendRequest(RequestFrame(10091, 32).i32(worldBossTag).i32(3));
}
int Session::snToGetWorldBossHarm(short worldBossTag) {
    return sendRequest(RequestFrame(10092, 16).i16(worldBossTag));
}
int Session::snToGetFriendListInfo() { return sendRequest(RequestFrame(10094, 16)); }
int Session::snToGetPlayerInfo() { return sendRequest(RequestFrame(10095, 16)); }
int Session::snToGetWorldBossListInfo(int worldBossTag) {
    return sendRequest(RequestFrame(10096, 32).i32(worldBossTag).i32(10));
}
int Session::snToGetWorldBossAttackCD(int worldBossTag) {
    return sendRequest(RequestFrame(10097, 16).i32(worldBossTag));
}
int Session::snToWorldBossCourage(int worldBossTag) {
    return sendRequest(RequestFrame(10098, 32).i32(worldBossTag).i16(1).i32(1));
}
int Session::snToGetInviteInfo() { return sendRequest(RequestFrame(10099, 16)); }
int Session::snToGetInviteState() { return sendRequest(RequestFrame(10100, 16)); }
int Session::snToGetInviteReward(int value) { return sendRequest(RequestFrame(10101, 16).i32(value)); }
int Session::snToGetInvitedResult(int id) { return sendRequest(RequestFrame(10102, 16).i32(id)); }
int Session::snToGetWorldBossHarmListInfo(int worldBossTag) {
    return sendRequest(RequestFrame(10103, 32).i32(worldBossTag));
}
int Session::snToGetOpenCardFreeCount() { return sendRequest(RequestFrame(10106, 16)); }
int Session::snToGetEnemyList() { return sendRequest(RequestFrame(10107, 16)); }
int Session::snToEraseFriend(int friendId, short listKind) {
    return sendRequest(RequestFrame(10108, 16).i32(friendId).i16(listKind));
}
int Session::snToGetGaveGiftState() { return sendRequest(RequestFrame(10109, 16)); }
int Session::snToGiveGiftToFriend(int friendId, short value) {
    return sendRequest(RequestFrame(10110, 16).i32(friendId).i16(value));
}
int Session::snToGetFriendGift(int friendId, short value) {
    return sendRequest(RequestFrame(10112, 256).i32(friendId).i16(value));
}
int Session::snToSendMessageToFriend(int id, const char* text) {
    return sendRequest(RequestFrame(10113, 256).i32(id).str(text));
}
int Session::snToGetAutoUpdateEquipCard(int equipmentCardId) {
    return sendRequest(RequestFrame(10114, 32).i32(equipmentCardId));
}
int Session::snToGetAutoUpdateFormationCard(int formationCardId) {
    return sendRequest(RequestFrame(10115, 32).i32(formationCardId));
}
int Session::snToGetYueKaStatus() { return sendRequest(RequestFrame(10116, 32)); }
int Session::snToGetChapterStarInfo(short difficulty) { return sendRequest(RequestFrame(10118, 32).i16(difficulty)); }
int Session::snToGetChapterStarReward(int chapterId, short difficulty, short starBox) {
    return sendRequest(RequestFrame(10119, 32).i32(chapterId).i16(difficulty).i16(starBox));
}
int Session::snToGetChapterStarRewardInfo(short chapterId, short difficulty) {
    return sendRequest(RequestFrame(10120, 32).i16(chapterId).i16(difficulty));
}
int Session::snToGetBattleRewardAfterMultiFightAtOnce(int battleId, short difficulty, short fights) {
    return sendRequest(RequestFrame(10121, 32).i32(battleId).i16(difficulty).i16(fights));
}
int Session::snToGetResultOfResetBattle(int battleId, short difficulty) {
    return sendRequest(RequestFrame(10122, 32).i32(battleId).i16(difficulty));
}
int Session::snToGetResetMultiFightCD() { return sendRequest(RequestFrame(10124, 32)); }
int Session::snToGetThirdPartyShareSuccess() { return sendRequest(RequestFrame(10125, 32)); }
int Session::snToGetPrestigeGoodsInTongQueTai() { return sendRequest(RequestFrame(10126, 32)); }
int Session::snToGetPrestigeGoodsExchangeInTongQueTai(short goodsIndex) {
    return sendRequest(RequestFrame(10127, 32).i16(goodsIndex).i16(1));
}
int Session::snToGetAllPlayerRankBaseInfo(short value, short value2) {
    return sendRequest(RequestFrame(10129, 32).i16(value).i16(value2));
}
int Session::snToGetAddBagMaxNum(short value) { return sendRequest(RequestFrame(10130, 32).i16(value)); }
int Session::snToGetMessageBattle(int messageId) { return sendRequest(RequestFrame(10131, 32).i32(messageId)); }
int Session::snToGetAllWorldBossTime() { return sendRequest(RequestFrame(10136, 32)); }
int Session::snToGetGiftCodeReward(const char* code) { return sendRequest(RequestFrame(10137, 1024).str(code)); }
int Session::snToGetCovertStoreInfo(short storeKind) {
    return sendRequest(RequestFrame(10139, 32).i16(storeKind).i16(0));
}
int Session::snToGetCovertStoreReward(short value, short value2) {
    return sendRequest(RequestFrame(10140, 32).i16(value).i16(value2));
}
int Session::snToGetNewAddInfo() { return sendRequest(RequestFrame(10142, 1024)); }
int Session::snToGetSearchFriendInfo(const char* name) { return sendRequest(RequestFrame(10143, 64).str(name)); }
int Session::snToGetAddNewFriendSendMessage(int id) { return sendRequest(RequestFrame(10145, 32).i32(id)); }
int Session::snToGetActivityOpenFlag() { return sendRequest(RequestFrame(10150, 1024)); }
int Session::snToGetChargeAndConsume(int value, int value2, int value3) {
    return sendRequest(RequestFrame(10152, 1024).i32(value).i32(value2).i32(value3));
}
int Session::snToGetRankListInfo(short value) { return sendRequest(RequestFrame(10154, 1024).i16(value)); }
int Session::snToGetSmeltingCardInfo(short smeltingType, const int* cardIds) {
    return sendRequest(RequestFrame(10155, 1024).i16(smeltingType).i32s(cardIds, 6));
}
int Session::snToGetActivityInfoRound3(int value) { return sendRequest(RequestFrame(10157, 1024).i32(value)); }
int Session::snToGetHandlerRound3BtnCmd(int value, int value2, int value3) {
    return sendRequest(RequestFrame(10158, 1024).i32(value).i32(value2).i32(value3));
}
int Session::snToSendSmeltingBagFlag(short value, short value2) {
    return sendRequest(RequestFrame(10159, 1024).i32(0).i16(value).i16(value2).i16(7));
}
int Session::snToGetGeneralPrepageAndLock(short page, const short* filterValues) {
    return sendRequest(RequestFrame(10160, 1024).i16(page).i16(50).i16s(filterValues, 8));
}
int Session::snToGetFormationPrepageAndLock(short page, const short* filterValues) {
    return sendRequest(RequestFrame(10162, 1024).i16(page).i16(50).i16s(filterValues, 8));
}
int Session::snToGetLockCard(int value, short value2, short value3) {
    return sendRequest(RequestFrame(10163, 1024).i32(value).i16(value2).i16(value3));
}
int Session::snToGetRobberyMaterialResult(int value, const char* text, short value2) {
    return sendRequest(RequestFrame(10164, 1024).i32(value).str(text).i16(value2));
}
int Session::snToGetYueKaReward(int value) { return sendRequest(RequestFrame(10165, 32).i32(value)); }
int Session::snToGetFriendInfoMsg(int id) { return sendRequest(RequestFrame(10167, 1024).i32(id)); }
int Session::snToGetRewardCenterStatus() { return sendRequest(RequestFrame(10169, 16)); }
int Session::snToGetActiveBattleTimesNew() { return sendRequest(RequestFrame(10173, 1024).i32(60001).i32(3)); }
int Session::snToGetActiveBattleResult(int value) { return sendRequest(RequestFrame(10174, 1024).i32(value).i32(3)); }
int Session::snToGetRebirthCard(const int* cardIds) {
    return sendRequest(RequestFrame(10178, 1024).i16(1).i32s(cardIds, 6));
}
int Session::snToChangeFormationInBattleNew(int value, int value2, short value3, short value4, short value5, const int* generalIds) {
    return sendRequest(RequestFrame(10181, 1024).i32(value).i32(value2).i16(value3).i16(value4).i16(value5).i32s(generalIds, 9));
}
int Session::snToGetBroadMessage() { return sendRequest(RequestFrame(10182, 1024)); }
int Session::snToGetProps() { return sendRequest(RequestFrame(10183, 16)); }
int Session::snToSelectRole(short roleIndex) { return sendRequest(RequestFrame(10184, 1024).i16(roleIndex + 1)); }
int Session::snToGetStarClimbTheTowerWar(int floor) { return sendRequest(RequestFrame(10186, 256).i32(floor)); }
int Session::snToGetClimbTheTowerReset() { return sendRequest(RequestFrame(10187, 256)); }
int Session::snToGetClimbTheTowerRebirth() { return sendRequest(RequestFrame(10188, 256)); }
int Session::snToGetClimbTheTowerStatus() { return sendRequest(RequestFrame(10189, 256)); }
int Session::snToGetClimbTheTowerSwiping() { return sendRequest(RequestFrame(10190, 256)); }
int Session::snToChangeHand(int value) { return sendRequest(RequestFrame(10191, 1024).i32(value)); }
int Session::snToChangeName(const char* name) { return sendRequest(RequestFrame(10192, 1024).str(name)); }
int Session::snToGetClimbTheTowerInspire() { return sendRequest(RequestFrame(10193, 256)); }
int Session::snToGetSwitchAccountIconNew(const char* account) {
    return sendRequest(RequestFrame(10195, 50).i16(1).str(account));
}
int Session::snToGetClimbTheTowerRank(int value) { return sendRequest(RequestFrame(10196, 256).i32(value)); }
int Session::snToCreateNewGongHui(const char* name) { return sendRequest(RequestFrame(10200, 1024).str(name)); }
int Session::snToGetGongHuiRankByNum(int count) { return sendRequest(RequestFrame(10204, 1024).i32(count)); }
int Session::snToShengJiGongHuiBuilding(short value) { return sendRequest(RequestFrame(10207, 1024).i16(value)); }
int Session::snToGetGongHuiJuanZi(short value) { return sendRequest(RequestFrame(10208, 1024).i16(value)); }
int Session::snToGetGongHuiJuanZiList() { return sendRequest(RequestFrame(10209, 1024).i32(50)); }
int Session::snToGetGongHuiPlayerApplication(int guildId) {
    return sendRequest(RequestFrame(10210, 1024).i32(guildId));
}
int Session::snToGetWorldTongQueTaiListByCenterServer() { return sendRequest(RequestFrame(10211, 256)); }
int Session::snToGetWorldTongQueTaiStatusByCenterServer() { return sendRequest(RequestFrame(10212, 256)); }
int Session::snToGetWorldTongQueTaiWar(const int* values) {
    return sendRequest(RequestFrame(10213, 1024).i32s(values, 5));
}
int Session::snToGetWorldTongQueTaiPlayerInfo(int value, int value2) {
    return sendRequest(RequestFrame(10214, 1024).i32(value).i32(value2));
}
int Session::snToGetGongHuiShopStatus(short value) {
    return sendRequest(RequestFrame(10215, 1024).i16(3).i16(value));
}
int Session::snToGetGongHuiShopGoods(short value) { return sendRequest(RequestFrame(10216, 1024).i16(3).i16(value)); }
int Session::snToGetAllWorldBossHarmInfoByCenterServer(short worldBossTag) {
    return sendRequest(RequestFrame(10217, 256).i16(worldBossTag).i32(10));
}
int Session::snToGetFriendsWarResult(int value, int value2) {
    return sendRequest(RequestFrame(10218, 1024).i32(value).i32(value2));
}
int Session::snToGetOpenCardInfoNew(short value) { return sendRequest(RequestFrame(10219, 16).i16(value)); }
int Session::snToGetOpenCardRewardNew() { return sendRequest(RequestFrame(10220, 16)); }
int Session::snToGetFriendsRecommendationResult() { return sendRequest(RequestFrame(10221, 16)); }
int Session::snToGetHeroFuBenStatus() { return sendRequest(RequestFrame(10222, 1024)); }
int Session::snToGetHeroFuBenOpenInfo() { return sendRequest(RequestFrame(10224, 1024)); }
int Session::snToGetWantedManInfo(const char* name) { return sendRequest(RequestFrame(10226, 50).str(name)); }
int Session::snToGetLockWantedResult(int value, int value2) {
    return sendRequest(RequestFrame(10227, 50).i32(value).i32(0).i32(value2));
}
int Session::snToGetWantedFightResult(int value, int value2) {
    return sendRequest(RequestFrame(10228, 50).i32(value).i32(value2).i32(1));
}
int Session::snToGetOpenHeroFuBenWar(int value) { return sendRequest(RequestFrame(10229, 1024).i16(1).i32(value)); }
int Session::snToGetHeroFuBenWarBattle(int value) { return sendRequest(RequestFrame(10230, 1024).i16(2).i32(value)); }
int Session::snToGetXuanShangList(int bountyType) { return sendRequest(RequestFrame(10231, 32).i32(bountyType)); }
int Session::snToGetWantedManOtherFightResult(int value) { return sendRequest(RequestFrame(10232, 32).i32(value)); }
int Session::snToGetAllWantedCount() { return sendRequest(RequestFrame(10233, 16)); }
int Session::snToGetShouYeActivityState() { return sendRequest(RequestFrame(10234, 16)); }
int Session::snToGongHuiBaoMing(int value, int value2) {
    return sendRequest(RequestFrame(10235, 1024).i32(value).i32(value2));
}
int Session::snToGongHuiJoinBattle(int value) { return sendRequest(RequestFrame(10236, 1024).i32(value)); }
int Session::snToGetGongHuiBattleStatus() { return sendRequest(RequestFrame(10237, 1024)); }
int Session::snToGetSocietyWarStatus(int value) { return sendRequest(RequestFrame(10238, 1024).i32(value)); }
int Session::snToGetSocietyWarRetByRoundnum(int value, int value2, int value3) {
    return sendRequest(RequestFrame(10239, 1024).i32(value).i32(value2).i32(value3));
}
int Session::snToGetLastSocietyWarInfo(int value, int value2) {
    return sendRequest(RequestFrame(10240, 256).i32(value).i32(value2));
}
int Session::snToGetEquipOpenHole(int value, int value2, int gemIndex) {
    return sendRequest(RequestFrame(10241, 256).i32(value).i32(value2).i32(gemIndex));
}
int Session::snToGetEquipInsertGem(int value, int value2, int value3, int value4) {
    return sendRequest(RequestFrame(10242, 256).i32(value).i32(value2).i32(value3).i32(value4));
}
int Session::snToGetPluckEquipGem(int equipmentId, int gemIndex) {
    return sendRequest(RequestFrame(10243, 256).i32(equipmentId).i32(gemIndex));
}
int Session::snToGetHeChengGem(int value, int value2) {
    return sendRequest(RequestFrame(10244, 256).i32(value).i32(value2));
}
int Session::snToGetGemInfo() { return sendRequest(RequestFrame(10245, 256)); }
int Session::snToGetEquipGemInfo(int equipmentId) { return sendRequest(RequestFrame(10246, 256).i32(equipmentId)); }
int Session::snToGetGongHuiStatusNew() { return sendRequest(RequestFrame(10248, 1024)); }
int Session::snToUseProps(short itemId, short count) {
    return sendRequest(RequestFrame(10138, 16).i16(itemId).i16(count));
}
int Session::snToUseOneProp(short itemId) { return snToUseProps(itemId, 1); }

// ---- builders that do more than write their fields ----

int Session::snToChangeGeneralInBattleNew(const velkor::GENERAL_POS* generals) {
    gameScene* scene = gameScene::getCurrentScene();
    if (!generals && scene) generals = scene->onChangeGeneralInBattle();
    if (!generals) {
        LOGE("request 10176 without line-up; not sent");
        releaseBusyState();
        return -1;
    }
    RequestFrame frame(10176, 1024);
    LOGD("阵型调试");
    for (int i = 0; i < 9; ++i) frame.i32(generals[i].id);
    for (int i = 0; i < 9; ++i) frame.i16(generals[i].position);
    LOGD("阵型调试");
    return sendRequest(frame);
}

int Session::snToGetUpdateEquipCard_BaoWu(int cardId, short count, const int* ids) {
    LOGD("UpdateCard card eatupNum %d", count);
    for (int i = 0; ids && i < count; ++i) LOGD("UpdateCard card eatEquipCard Gid %d", ids[i]);
    return sendRequest(RequestFrame(10132, 1024).i32(cardId).i16(count).i32s(ids, count));
}

int Session::snToGetWordBossAttack(int worldBossTag) {
    LOGD("Battle::Boss Ask");
    return sendRequest(RequestFrame(10093, 32).i32(worldBossTag).i32(0));
}

// The activity page opens once the activity switches arrived.
int Session::snToActivityChargeAndConsumeGetStatus(int value, int value2) {
    CTaskGetST_Actity::autoSetup();
    CTaskManage::sendEvent(71);
    return sendRequest(RequestFrame(10151, 1024).i32(value).i32(value2));
}

int Session::snToGetChangeFriendInfoMsg(short value, int value2, short value3) {
    GameInfo::getInstance()->setLittleFriendFlag(0);
    return sendRequest(RequestFrame(10168, 1024).i16(value).i32(value2).i16(value3));
}

int Session::snToGetRewardCenterGoods(int entryId) {
    const int sent = sendRequest(RequestFrame(10170, 16).i32(entryId));
    GameInfo::getInstance()->initRewardTid();
    GameInfo::getInstance()->setRewardTid(entryId);
    return sent;
}

int Session::snToGetGongHuiListByPage(int page) {
    GameInfo::getInstance()->setGongHuiListFlag(true);
    GameInfo::getInstance()->setGongHuiListPage(page);
    return sendRequest(RequestFrame(10201, 1024).i32(page).i32(20));
}

int Session::snToGetGongHuiListByKey(const char* text) {
    GameInfo::getInstance()->setGongHuiListFlag(false);
    return sendRequest(RequestFrame(10202, 1024).str(text));
}

int Session::snToGetGongHuiApplication(int applicationId, int applicationKey) {
    printf("applicationID = %d,applicationKey = %d\n", applicationId, applicationKey);
    return sendRequest(RequestFrame(10197, 1024).i32(applicationId).i32(playerGuildId()).i32(applicationKey));
}

int Session::snToGetGongHuiApplicationList() { return sendRequest(RequestFrame(10198, 1024).i32(playerGuildId())); }

int Session::snToGetGongHuiAppointer(int value, int value2) {
    return sendRequest(RequestFrame(10199, 1024).i32(value).i32(playerGuildId()).i32(value2));
}

int Session::snToGetGongHuiMemberList() { return sendRequest(RequestFrame(10203, 1024).i32(playerGuildId())); }

int Session::snToChangeGongHuiInfo(int value, const char* text) {
    return sendRequest(RequestFrame(10205, 1024).i32(playerGuildId()).i32(value).str(text));
}

// On the gem-inlay screen the equipment list is filtered by the chosen gem:
// the first seven filters hold the gem index at its own position.
int Session::snToGetEquipmentPrepageAndLock(short page, const short* filterValues) {
    short filters[9] = {};
    for (int i = 0; filterValues && i < 9; ++i) filters[i] = filterValues[i];
    gameScene* scene = gameScene::getCurrentScene();
    if (scene && scene->getSceneId() == kGemInlayScene) {
        const int gem = GameInfo::getInstance()->getGemIndex();
        for (int i = 0; i < 7; ++i) filters[i] = 0;
        if (gem >= 1 && gem <= 7) filters[gem - 1] = static_cast<short>(gem);
    }
    return sendRequest(RequestFrame(10161, 1024).i16(page).i16(50).i16s(filters, 9));
}

std::vector<char> Session::snGetLastRequest() {
    std::lock_guard<std::mutex> lock(keptLock_);
    return kept_;
}
