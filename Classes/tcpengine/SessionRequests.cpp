// The request builders of Session: one frame per command id, written over
// RequestFrame (see RequestFrame.h for the layout). Most are a command id, a
// buffer size and the fields in order; the few that do more come last.

#include <cstdio>

#include "data/GameInfo.h"
#include "data/SceneIds.h"
#include "gamescene.h"
#include "taskmanage/TaskManage.h"
#include "taskmanage/TaskStates.h"
#include "tcpengine/Commands.h"
#include "tcpengine/RequestFrame.h"
#include "tcpengine/session.h"
#include "tcpengine/util/log.h"

namespace {

int playerGuildId() { return GameInfo::getInstance()->getPlayerInfo().gongHuiId; }

}  // namespace

int Session::sendRequest(RequestFrame& frame) {
    if (!frame.fits()) {
        LOGE("request %d does not fit its %u-byte buffer; not sent", frame.command(), frame.bufferSize());
        CTaskManage::releaseBusy();
        return -1;
    }
    snSend(frame.data(), frame.size());
    return 0;
}

int Session::sendRequest(RequestFrame&& frame) { return sendRequest(frame); }

int Session::snToSetNick(const char* nickname, int code) {
    return sendRequest(RequestFrame(kCmdSetNick, 1024).str(nickname).i32(code));
}
int Session::snToGetGeneralCount(const short* filters) {
    return sendRequest(RequestFrame(kCmdGetGeneralCount, 1024).i16s(filters, 7));
}
int Session::snToGetEquipmentCount(const short* filters) {
    return sendRequest(RequestFrame(kCmdGetEquipmentCount, 1024).i16s(filters, 8));
}
int Session::snToGetFormationCount(const short* filters) {
    return sendRequest(RequestFrame(kCmdGetFormationCount, 1024).i16s(filters, 7));
}
int Session::snToGetDrawCardRemainingCDTime() { return sendRequest(RequestFrame(kCmdGetDrawCardRemainingCDTime, 1024)); }
int Session::snToDrawGeneralCard(short drawType, short secondDrawValue) {
    return sendRequest(RequestFrame(kCmdDrawGeneralCard, 1024).i16(drawType).i16(secondDrawValue));
}
int Session::snToChangeEquipment(int value, short value2, int value3, int value4, int value5, short value6) {
    return sendRequest(RequestFrame(kCmdChangeEquipment, 1024).i32(value).i16(value2).i32(value3).i32(value4).i32(value5).i16(value6));
}
int Session::snToSendTeamSlotCards(int value, int value2) {
    return sendRequest(RequestFrame(kCmdSendTeamSlotCards, 1024).i32(value).i32(value2).i32(0));
}
int Session::snToStartWarPve(short battleId, short difficulty) {
    return sendRequest(RequestFrame(kCmdStartWarPve, 1024).i16(battleId).i16(difficulty));
}
int Session::snToNotifyEnterGame() { return sendRequest(RequestFrame(kCmdNotifyEnterGame, 1024)); }
int Session::snToGetEquipmentStatusByGid(const int* ids) {
    return sendRequest(RequestFrame(kCmdGetEquipmentStatusByGid, 1024).i32s(ids, 50));
}
int Session::snToUpdateGeneralCard(int cardId, short count, const int* ids) {
    return sendRequest(RequestFrame(kCmdUpdateGeneralCard, 1024).i32(cardId).i16(count).i32s(ids, count));
}
int Session::snToGetUpdateEquipCard(int equipmentCardId) {
    return sendRequest(RequestFrame(kCmdGetUpdateEquipCard, 32).i32(equipmentCardId));
}
int Session::snToGetUpdateFormationCard(int formationCardId) {
    return sendRequest(RequestFrame(kCmdGetUpdateFormationCard, 1024).i32(formationCardId));
}
int Session::snToGetReinforceGeneralCardInfo() { return sendRequest(RequestFrame(kCmdGetReinforceGeneralCardInfo, 1024)); }
int Session::snToGetCanReinforceEquipCard(short value) { return sendRequest(RequestFrame(kCmdGetCanReinforceEquipCard, 1024).i16(value)); }
int Session::snToGetMaterialInfo() { return sendRequest(RequestFrame(kCmdGetMaterialInfo, 16)); }
int Session::snToGetMaxGameLevelTid(short difficulty) {
    return sendRequest(RequestFrame(kCmdGetMaxGameLevelTid, 1024).i16(difficulty));
}
int Session::snToGetGameLevelInfoByChapterId(short chapterId, short difficulty) {
    return sendRequest(RequestFrame(kCmdGetGameLevelInfoByChapterId, 1024).i16(chapterId).i16(difficulty));
}
int Session::snToGetBroadcastEndWarPve() { return sendRequest(RequestFrame(kCmdGetBroadcastEndWarPve, 1024)); }
int Session::snToBuyProps(short itemId, short count) {
    return sendRequest(RequestFrame(kCmdBuyProps, 16).i16(itemId).i16(count));
}
int Session::snToSellCards(short kind, short count, const int* ids) {
    return sendRequest(RequestFrame(kCmdSellCards, 1024).i16(kind).i16(count).i32s(ids, count));
}
int Session::snToGetUserReceiveAchievement(short achievementId) {
    return sendRequest(RequestFrame(kCmdGetUserReceiveAchievement, 16).i16(achievementId));
}
int Session::snToGetCombineMaterial(short value, short value2) {
    return sendRequest(RequestFrame(kCmdGetCombineMaterial, 16).i16(value).i16(value2));
}
int Session::snToGetMaterialPlayerInfo(short value) { return sendRequest(RequestFrame(kCmdGetMaterialPlayerInfo, 16).i16(value)); }
int Session::snToGetResultOfFightBack(int messageId) { return sendRequest(RequestFrame(kCmdGetResultOfFightBack, 16).i32(messageId)); }
int Session::snToReLoadPlayerinfo() { return sendRequest(RequestFrame(kCmdReLoadPlayerinfo, 16)); }
int Session::snToGetActiveResult() {
    g_activeRequestFrom = 1;
    return sendRequest(RequestFrame(kCmdGetActiveResult, 1024));
}
int Session::snToGetActiveSucceed(const char* text, short index) {
    return sendRequest(RequestFrame(kCmdGetActiveSucceed, 1024).str(text).i16(index));
}
int Session::snToGetMsgReward(int messageId) { return sendRequest(RequestFrame(kCmdGetMsgReward, 16).i32(messageId)); }
int Session::snToRemoveMessage(int messageId) { return sendRequest(RequestFrame(kCmdRemoveMessage, 16).i32(messageId)); }
int Session::snToGetRankTenPlayerInfo() { return sendRequest(RequestFrame(kCmdGetRankTenPlayerInfo, 16)); }
int Session::snToGetRankNearPlayerInfo() { return sendRequest(RequestFrame(kCmdGetRankNearPlayerInfo, 16)); }
int Session::snToGetRankChallengeResult(int value) { return sendRequest(RequestFrame(kCmdGetRankChallengeResult, 16).i32(value)); }
int Session::snToGetZeroTimeRank() { return sendRequest(RequestFrame(kCmdGetZeroTimeRank, 16)); }
int Session::snToGetRankReward(short value) { return sendRequest(RequestFrame(kCmdGetRankReward, 16).i16(value)); }
int Session::snToExecMsgReward(int messageId) { return sendRequest(RequestFrame(kCmdExecMsgReward, 16).i32(messageId)); }
int Session::snToGetBindingThirdPartyAccount(short value, const char* text) {
    // Room for the longest open id the client accepts (kIdLength - 1 = 99
    // bytes) after the header, the kind and the text's length.
    constexpr uint32_t kBuffer = 9 + 2 + 2 + (kIdLength - 1);
    return sendRequest(RequestFrame(kCmdGetBindingThirdPartyAccount, kBuffer).i16(value).str(text));
}
int Session::snToGetOneKeyCardInfo(int cardId, short levelUpType) {
    return sendRequest(RequestFrame(kCmdGetOneKeyCardInfo, 1024).i32(cardId).i16(levelUpType));
}
int Session::snToSetChapterDifficulty(short chapterId, short difficulty) {
    return sendRequest(RequestFrame(kCmdSetChapterDifficulty, 16).i16(chapterId).i16(difficulty));
}
int Session::snToGetTQTPlayerInfo(int value) { return sendRequest(RequestFrame(kCmdGetTQTPlayerInfo, 16).i32(value)); }
int Session::snToGetIllustrated() { return sendRequest(RequestFrame(kCmdGetIllustrated, 16)); }
int Session::snToPrepareShengJie(int value, short value2, int value3) {
    return sendRequest(RequestFrame(kCmdPrepareShengJie, 32).i32(value).i16(value2).i32(value3));
}
int Session::snToStartShengJie(int cardId) { return sendRequest(RequestFrame(kCmdStartShengJie, 16).i32(cardId)); }
int Session::snToGetActivityInfo(short activityId) { return sendRequest(RequestFrame(kCmdGetActivityInfo, 16).i16(activityId)); }
int Session::snToGetActivityReward(short activityId) { return sendRequest(RequestFrame(kCmdGetActivityReward, 16).i16(activityId)); }
int Session::snToPrepareLoginGift() { return sendRequest(RequestFrame(kCmdPrepareLoginGift, 16)); }
int Session::snToReceiveLoginGift(short index) { return sendRequest(RequestFrame(kCmdReceiveLoginGift, 16).i16(index + 1)); }
int Session::snToGetCoinTreeStatus() { return sendRequest(RequestFrame(kCmdGetCoinTreeStatus, 16)); }
int Session::snToGetCoinTreeReward() { return sendRequest(RequestFrame(kCmdGetCoinTreeReward, 16)); }
int Session::snToGetAllActivityState() { return sendRequest(RequestFrame(kCmdGetAllActivityState, 16)); }
int Session::snToGetPlayerPower() { return sendRequest(RequestFrame(kCmdGetPlayerPower, 16)); }
int Session::snToGetWorldBossStatus(int worldBossTag) {
    return sendRequest(RequestFrame(kCmdGetWorldBossStatus, 32).i32(worldBossTag).i32(3));
}
int Session::snToGetWorldBossHarm(short worldBossTag) {
    return sendRequest(RequestFrame(kCmdGetWorldBossHarm, 16).i16(worldBossTag));
}
int Session::snToGetFriendListInfo() { return sendRequest(RequestFrame(kCmdGetFriendListInfo, 16)); }
int Session::snToGetPlayerInfo() { return sendRequest(RequestFrame(kCmdGetPlayerInfo, 16)); }
int Session::snToGetWorldBossListInfo(int worldBossTag) {
    return sendRequest(RequestFrame(kCmdGetWorldBossListInfo, 32).i32(worldBossTag).i32(10));
}
int Session::snToGetWorldBossAttackCD(int worldBossTag) {
    return sendRequest(RequestFrame(kCmdGetWorldBossAttackCD, 16).i32(worldBossTag));
}
int Session::snToWorldBossCourage(int worldBossTag) {
    return sendRequest(RequestFrame(kCmdWorldBossCourage, 32).i32(worldBossTag).i16(1).i32(1));
}
int Session::snToGetInviteInfo() { return sendRequest(RequestFrame(kCmdGetInviteInfo, 16)); }
int Session::snToGetInviteState() { return sendRequest(RequestFrame(kCmdGetInviteState, 16)); }
int Session::snToGetInviteReward(int value) { return sendRequest(RequestFrame(kCmdGetInviteReward, 16).i32(value)); }
int Session::snToGetInvitedResult(int id) { return sendRequest(RequestFrame(kCmdGetInvitedResult, 16).i32(id)); }
int Session::snToGetWorldBossHarmListInfo(int worldBossTag) {
    return sendRequest(RequestFrame(kCmdGetWorldBossHarmListInfo, 32).i32(worldBossTag));
}
int Session::snToGetOpenCardFreeCount() { return sendRequest(RequestFrame(kCmdGetOpenCardFreeCount, 16)); }
int Session::snToGetEnemyList() { return sendRequest(RequestFrame(kCmdGetEnemyList, 16)); }
int Session::snToEraseFriend(int friendId, short listKind) {
    return sendRequest(RequestFrame(kCmdEraseFriend, 16).i32(friendId).i16(listKind));
}
int Session::snToGetGaveGiftState() { return sendRequest(RequestFrame(kCmdGetGaveGiftState, 16)); }
int Session::snToGiveGiftToFriend(int friendId, short value) {
    return sendRequest(RequestFrame(kCmdGiveGiftToFriend, 16).i32(friendId).i16(value));
}
int Session::snToGetFriendGift(int friendId, short value) {
    return sendRequest(RequestFrame(kCmdGetFriendGift, 256).i32(friendId).i16(value));
}
int Session::snToSendMessageToFriend(int id, const char* text) {
    return sendRequest(RequestFrame(kCmdSendMessageToFriend, 256).i32(id).str(text));
}
int Session::snToGetAutoUpdateEquipCard(int equipmentCardId) {
    return sendRequest(RequestFrame(kCmdGetAutoUpdateEquipCard, 32).i32(equipmentCardId));
}
int Session::snToGetAutoUpdateFormationCard(int formationCardId) {
    return sendRequest(RequestFrame(kCmdGetAutoUpdateFormationCard, 32).i32(formationCardId));
}
int Session::snToGetYueKaStatus() { return sendRequest(RequestFrame(kCmdGetYueKaStatus, 32)); }
int Session::snToGetChapterStarInfo(short difficulty) { return sendRequest(RequestFrame(kCmdGetChapterStarInfo, 32).i16(difficulty)); }
int Session::snToGetChapterStarReward(int chapterId, short difficulty, short starBox) {
    return sendRequest(RequestFrame(kCmdGetChapterStarReward, 32).i32(chapterId).i16(difficulty).i16(starBox));
}
int Session::snToGetChapterStarRewardInfo(short chapterId, short difficulty) {
    return sendRequest(RequestFrame(kCmdGetChapterStarRewardInfo, 32).i16(chapterId).i16(difficulty));
}
int Session::snToGetBattleRewardAfterMultiFightAtOnce(int battleId, short difficulty, short fights) {
    return sendRequest(RequestFrame(kCmdGetBattleRewardAfterMultiFightAtOnce, 32).i32(battleId).i16(difficulty).i16(fights));
}
int Session::snToGetResultOfResetBattle(int battleId, short difficulty) {
    return sendRequest(RequestFrame(kCmdGetResultOfResetBattle, 32).i32(battleId).i16(difficulty));
}
int Session::snToGetResetMultiFightCD() { return sendRequest(RequestFrame(kCmdGetResetMultiFightCD, 32)); }
int Session::snToGetThirdPartyShareSuccess() { return sendRequest(RequestFrame(kCmdGetThirdPartyShareSuccess, 32)); }
int Session::snToGetPrestigeGoodsInTongQueTai() { return sendRequest(RequestFrame(kCmdGetPrestigeGoodsInTongQueTai, 32)); }
int Session::snToGetPrestigeGoodsExchangeInTongQueTai(short goodsIndex) {
    return sendRequest(RequestFrame(kCmdGetPrestigeGoodsExchangeInTongQueTai, 32).i16(goodsIndex).i16(1));
}
int Session::snToGetAllPlayerRankBaseInfo(short value, short value2) {
    return sendRequest(RequestFrame(kCmdGetAllPlayerRankBaseInfo, 32).i16(value).i16(value2));
}
int Session::snToGetAddBagMaxNum(short value) { return sendRequest(RequestFrame(kCmdGetAddBagMaxNum, 32).i16(value)); }
int Session::snToGetMessageBattle(int messageId) { return sendRequest(RequestFrame(kCmdGetMessageBattle, 32).i32(messageId)); }
int Session::snToGetAllWorldBossTime() { return sendRequest(RequestFrame(kCmdGetAllWorldBossTime, 32)); }
int Session::snToGetGiftCodeReward(const char* code) { return sendRequest(RequestFrame(kCmdGetGiftCodeReward, 1024).str(code)); }
int Session::snToGetCovertStoreInfo(short storeKind) {
    return sendRequest(RequestFrame(kCmdGetCovertStoreInfo, 32).i16(storeKind).i16(0));
}
int Session::snToGetCovertStoreReward(short value, short value2) {
    return sendRequest(RequestFrame(kCmdGetCovertStoreReward, 32).i16(value).i16(value2));
}
int Session::snToGetNewAddInfo() { return sendRequest(RequestFrame(kCmdGetNewAddInfo, 1024)); }
int Session::snToGetSearchFriendInfo(const char* name) { return sendRequest(RequestFrame(kCmdGetSearchFriendInfo, 64).str(name)); }
int Session::snToGetAddNewFriendSendMessage(int id) { return sendRequest(RequestFrame(kCmdGetAddNewFriendSendMessage, 32).i32(id)); }
int Session::snToGetActivityOpenFlag() { return sendRequest(RequestFrame(kCmdGetActivityOpenFlag, 1024)); }
int Session::snToGetChargeAndConsume(int value, int value2, int value3) {
    return sendRequest(RequestFrame(kCmdGetChargeAndConsume, 1024).i32(value).i32(value2).i32(value3));
}
int Session::snToGetRankListInfo(short value) { return sendRequest(RequestFrame(kCmdGetRankListInfo, 1024).i16(value)); }
int Session::snToGetSmeltingCardInfo(short smeltingType, const int* cardIds) {
    return sendRequest(RequestFrame(kCmdGetSmeltingCardInfo, 1024).i16(smeltingType).i32s(cardIds, 6));
}
int Session::snToGetActivityInfoRound3(int value) { return sendRequest(RequestFrame(kCmdGetActivityInfoRound3, 1024).i32(value)); }
int Session::snToGetHandlerRound3BtnCmd(int value, int value2, int value3) {
    return sendRequest(RequestFrame(kCmdGetHandlerRound3BtnCmd, 1024).i32(value).i32(value2).i32(value3));
}
int Session::snToSendSmeltingBagFlag(short value, short value2) {
    return sendRequest(RequestFrame(kCmdSendSmeltingBagFlag, 1024).i32(0).i16(value).i16(value2).i16(7));
}
int Session::snToGetGeneralPrepageAndLock(short page, const short* filterValues) {
    return sendRequest(RequestFrame(kCmdGetGeneralPrepageAndLock, 1024).i16(page).i16(50).i16s(filterValues, 8));
}
int Session::snToGetFormationPrepageAndLock(short page, const short* filterValues) {
    return sendRequest(RequestFrame(kCmdGetFormationPrepageAndLock, 1024).i16(page).i16(50).i16s(filterValues, 8));
}
int Session::snToGetLockCard(int value, short value2, short value3) {
    return sendRequest(RequestFrame(kCmdGetLockCard, 1024).i32(value).i16(value2).i16(value3));
}
int Session::snToGetRobberyMaterialResult(int value, const char* text, short value2) {
    return sendRequest(RequestFrame(kCmdGetRobberyMaterialResult, 1024).i32(value).str(text).i16(value2));
}
int Session::snToGetYueKaReward(int value) { return sendRequest(RequestFrame(kCmdGetYueKaReward, 32).i32(value)); }
int Session::snToGetFriendInfoMsg(int id) { return sendRequest(RequestFrame(kCmdGetFriendInfoMsg, 1024).i32(id)); }
int Session::snToGetRewardCenterStatus() { return sendRequest(RequestFrame(kCmdGetRewardCenterStatus, 16)); }
int Session::snToGetActiveBattleTimesNew() { return sendRequest(RequestFrame(kCmdGetActiveBattleTimesNew, 1024).i32(60001).i32(3)); }
int Session::snToGetActiveBattleResult(int value) { return sendRequest(RequestFrame(kCmdGetActiveBattleResult, 1024).i32(value).i32(3)); }
int Session::snToGetRebirthCard(const int* cardIds) {
    return sendRequest(RequestFrame(kCmdGetRebirthCard, 1024).i16(1).i32s(cardIds, 6));
}
int Session::snToChangeFormationInBattleNew(int value, int value2, short value3, short value4, short value5, const int* generalIds) {
    return sendRequest(RequestFrame(kCmdChangeFormationInBattleNew, 1024).i32(value).i32(value2).i16(value3).i16(value4).i16(value5).i32s(generalIds, 9));
}
int Session::snToGetBroadMessage() { return sendRequest(RequestFrame(kCmdGetBroadMessage, 1024)); }
int Session::snToGetProps() { return sendRequest(RequestFrame(kCmdGetProps, 16)); }
int Session::snToSelectRole(short roleIndex) { return sendRequest(RequestFrame(kCmdSelectRole, 1024).i16(roleIndex + 1)); }
int Session::snToGetStarClimbTheTowerWar(int floor) { return sendRequest(RequestFrame(kCmdGetStarClimbTheTowerWar, 256).i32(floor)); }
int Session::snToGetClimbTheTowerReset() { return sendRequest(RequestFrame(kCmdGetClimbTheTowerReset, 256)); }
int Session::snToGetClimbTheTowerRebirth() { return sendRequest(RequestFrame(kCmdGetClimbTheTowerRebirth, 256)); }
int Session::snToGetClimbTheTowerStatus() { return sendRequest(RequestFrame(kCmdGetClimbTheTowerStatus, 256)); }
int Session::snToGetClimbTheTowerSwiping() { return sendRequest(RequestFrame(kCmdGetClimbTheTowerSwiping, 256)); }
int Session::snToChangeHand(int value) { return sendRequest(RequestFrame(kCmdChangeHand, 1024).i32(value)); }
int Session::snToChangeName(const char* name) { return sendRequest(RequestFrame(kCmdChangeName, 1024).str(name)); }
int Session::snToGetClimbTheTowerInspire() { return sendRequest(RequestFrame(kCmdGetClimbTheTowerInspire, 256)); }
int Session::snToGetSwitchAccountIconNew(const char* account) {
    return sendRequest(RequestFrame(kCmdGetSwitchAccountIconNew, 50).i16(1).str(account));
}
int Session::snToGetClimbTheTowerRank(int value) { return sendRequest(RequestFrame(kCmdGetClimbTheTowerRank, 256).i32(value)); }
int Session::snToCreateNewGongHui(const char* name) { return sendRequest(RequestFrame(kCmdCreateNewGongHui, 1024).str(name)); }
int Session::snToGetGongHuiRankByNum(int count) { return sendRequest(RequestFrame(kCmdGetGongHuiRankByNum, 1024).i32(count)); }
int Session::snToShengJiGongHuiBuilding(short value) { return sendRequest(RequestFrame(kCmdShengJiGongHuiBuilding, 1024).i16(value)); }
int Session::snToGetGongHuiJuanZi(short value) { return sendRequest(RequestFrame(kCmdGetGongHuiJuanZi, 1024).i16(value)); }
int Session::snToGetGongHuiJuanZiList() { return sendRequest(RequestFrame(kCmdGetGongHuiJuanZiList, 1024).i32(50)); }
int Session::snToGetGongHuiPlayerApplication(int guildId) {
    return sendRequest(RequestFrame(kCmdGetGongHuiPlayerApplication, 1024).i32(guildId));
}
int Session::snToGetWorldTongQueTaiListByCenterServer() { return sendRequest(RequestFrame(kCmdGetWorldTongQueTaiListByCenterServer, 256)); }
int Session::snToGetWorldTongQueTaiStatusByCenterServer() { return sendRequest(RequestFrame(kCmdGetWorldTongQueTaiStatusByCenterServer, 256)); }
int Session::snToGetWorldTongQueTaiWar(const int* values) {
    return sendRequest(RequestFrame(kCmdGetWorldTongQueTaiWar, 1024).i32s(values, 5));
}
int Session::snToGetWorldTongQueTaiPlayerInfo(int value, int value2) {
    return sendRequest(RequestFrame(kCmdGetWorldTongQueTaiPlayerInfo, 1024).i32(value).i32(value2));
}
int Session::snToGetGongHuiShopStatus(short value) {
    return sendRequest(RequestFrame(kCmdGetGongHuiShopStatus, 1024).i16(3).i16(value));
}
int Session::snToGetGongHuiShopGoods(short value) { return sendRequest(RequestFrame(kCmdGetGongHuiShopGoods, 1024).i16(3).i16(value)); }
int Session::snToGetAllWorldBossHarmInfoByCenterServer(short worldBossTag) {
    return sendRequest(RequestFrame(kCmdGetAllWorldBossHarmInfoByCenterServer, 256).i16(worldBossTag).i32(10));
}
int Session::snToGetFriendsWarResult(int value, int value2) {
    return sendRequest(RequestFrame(kCmdGetFriendsWarResult, 1024).i32(value).i32(value2));
}
int Session::snToGetOpenCardInfoNew(short value) { return sendRequest(RequestFrame(kCmdGetOpenCardInfoNew, 16).i16(value)); }
int Session::snToGetOpenCardRewardNew() { return sendRequest(RequestFrame(kCmdGetOpenCardRewardNew, 16)); }
int Session::snToGetFriendsRecommendationResult() { return sendRequest(RequestFrame(kCmdGetFriendsRecommendationResult, 16)); }
int Session::snToGetHeroFuBenStatus() { return sendRequest(RequestFrame(kCmdGetHeroFuBenStatus, 1024)); }
int Session::snToGetHeroFuBenOpenInfo() { return sendRequest(RequestFrame(kCmdGetHeroFuBenOpenInfo, 1024)); }
int Session::snToGetWantedManInfo(const char* name) { return sendRequest(RequestFrame(kCmdGetWantedManInfo, 50).str(name)); }
int Session::snToGetLockWantedResult(int value, int value2) {
    return sendRequest(RequestFrame(kCmdGetLockWantedResult, 50).i32(value).i32(0).i32(value2));
}
int Session::snToGetWantedFightResult(int value, int value2) {
    return sendRequest(RequestFrame(kCmdGetWantedFightResult, 50).i32(value).i32(value2).i32(1));
}
int Session::snToGetOpenHeroFuBenWar(int value) { return sendRequest(RequestFrame(kCmdGetOpenHeroFuBenWar, 1024).i16(1).i32(value)); }
int Session::snToGetHeroFuBenWarBattle(int value) { return sendRequest(RequestFrame(kCmdGetHeroFuBenWarBattle, 1024).i16(2).i32(value)); }
int Session::snToGetXuanShangList(int bountyType) { return sendRequest(RequestFrame(kCmdGetXuanShangList, 32).i32(bountyType)); }
int Session::snToGetWantedManOtherFightResult(int value) { return sendRequest(RequestFrame(kCmdGetWantedManOtherFightResult, 32).i32(value)); }
int Session::snToGetAllWantedCount() { return sendRequest(RequestFrame(kCmdGetAllWantedCount, 16)); }
int Session::snToGetShouYeActivityState() { return sendRequest(RequestFrame(kCmdGetShouYeActivityState, 16)); }
int Session::snToGongHuiBaoMing(int value, int value2) {
    return sendRequest(RequestFrame(kCmdGongHuiBaoMing, 1024).i32(value).i32(value2));
}
int Session::snToGongHuiJoinBattle(int value) { return sendRequest(RequestFrame(kCmdGongHuiJoinBattle, 1024).i32(value)); }
int Session::snToGetGongHuiBattleStatus() { return sendRequest(RequestFrame(kCmdGetGongHuiBattleStatus, 1024)); }
int Session::snToGetSocietyWarStatus(int value) { return sendRequest(RequestFrame(kCmdGetSocietyWarStatus, 1024).i32(value)); }
int Session::snToGetSocietyWarRetByRoundnum(int value, int value2, int value3) {
    return sendRequest(RequestFrame(kCmdGetSocietyWarRetByRoundnum, 1024).i32(value).i32(value2).i32(value3));
}
int Session::snToGetLastSocietyWarInfo(int value, int value2) {
    return sendRequest(RequestFrame(kCmdGetLastSocietyWarInfo, 256).i32(value).i32(value2));
}
int Session::snToGetEquipOpenHole(int value, int value2, int gemIndex) {
    return sendRequest(RequestFrame(kCmdGetEquipOpenHole, 256).i32(value).i32(value2).i32(gemIndex));
}
int Session::snToGetEquipInsertGem(int value, int value2, int value3, int value4) {
    return sendRequest(RequestFrame(kCmdGetEquipInsertGem, 256).i32(value).i32(value2).i32(value3).i32(value4));
}
int Session::snToGetPluckEquipGem(int equipmentId, int gemIndex) {
    return sendRequest(RequestFrame(kCmdGetPluckEquipGem, 256).i32(equipmentId).i32(gemIndex));
}
int Session::snToGetHeChengGem(int value, int value2) {
    return sendRequest(RequestFrame(kCmdGetHeChengGem, 256).i32(value).i32(value2));
}
int Session::snToGetGemInfo() { return sendRequest(RequestFrame(kCmdGetGemInfo, 256)); }
int Session::snToGetEquipGemInfo(int equipmentId) { return sendRequest(RequestFrame(kCmdGetEquipGemInfo, 256).i32(equipmentId)); }
int Session::snToGetGongHuiStatusNew() { return sendRequest(RequestFrame(kCmdGetGongHuiStatusNew, 1024)); }
int Session::snToUseProps(short itemId, short count) {
    return sendRequest(RequestFrame(kCmdUseProps, 16).i16(itemId).i16(count));
}
int Session::snToUseOneProp(short itemId) { return snToUseProps(itemId, 1); }

// ---- builders that do more than write their fields ----

int Session::snToChangeGeneralInBattleNew(const velkor::GENERAL_POS* generals) {
    gameScene* scene = gameScene::getCurrentScene();
    if (!generals && scene) generals = scene->onChangeGeneralInBattle();
    if (!generals) {
        LOGE("request kCmdChangeGeneralInBattleNew without line-up; not sent");
        CTaskManage::releaseBusy();
        return -1;
    }
    RequestFrame frame(kCmdChangeGeneralInBattleNew, 1024);
    LOGD("阵型调试");
    for (int i = 0; i < 9; ++i) frame.i32(generals[i].id);
    for (int i = 0; i < 9; ++i) frame.i16(generals[i].position);
    LOGD("阵型调试");
    return sendRequest(frame);
}

int Session::snToGetUpdateEquipCard_BaoWu(int cardId, short count, const int* ids) {
    LOGD("UpdateCard card eatupNum %d", count);
    for (int i = 0; ids && i < count; ++i) LOGD("UpdateCard card eatEquipCard Gid %d", ids[i]);
    return sendRequest(RequestFrame(kCmdGetUpdateEquipCard_BaoWu, 1024).i32(cardId).i16(count).i32s(ids, count));
}

int Session::snToGetWordBossAttack(int worldBossTag) {
    LOGD("Battle::Boss Ask");
    return sendRequest(RequestFrame(kCmdGetWordBossAttack, 32).i32(worldBossTag).i32(0));
}

// The activity page opens once the activity switches arrived.
int Session::snToActivityChargeAndConsumeGetStatus(int value, int value2) {
    CTaskGetST_Actity::autoSetup();
    CTaskManage::sendEvent(kEventServerTimeAsked);
    return sendRequest(RequestFrame(kCmdActivityChargeAndConsumeGetStatus, 1024).i32(value).i32(value2));
}

int Session::snToGetChangeFriendInfoMsg(short value, int value2, short value3) {
    GameInfo::getInstance()->setLittleFriendFlag(0);
    return sendRequest(RequestFrame(kCmdGetChangeFriendInfoMsg, 1024).i16(value).i32(value2).i16(value3));
}

int Session::snToGetRewardCenterGoods(int entryId) {
    const int sent = sendRequest(RequestFrame(kCmdGetRewardCenterGoods, 16).i32(entryId));
    GameInfo::getInstance()->initRewardTid();
    GameInfo::getInstance()->setRewardTid(entryId);
    return sent;
}

int Session::snToGetGongHuiListByPage(int page) {
    GameInfo::getInstance()->setGongHuiListFlag(true);
    GameInfo::getInstance()->setGongHuiListPage(page);
    return sendRequest(RequestFrame(kCmdGetGongHuiListByPage, 1024).i32(page).i32(20));
}

int Session::snToGetGongHuiListByKey(const char* text) {
    GameInfo::getInstance()->setGongHuiListFlag(false);
    return sendRequest(RequestFrame(kCmdGetGongHuiListByKey, 1024).str(text));
}

int Session::snToGetGongHuiApplication(int applicationId, int applicationKey) {
    printf("applicationID = %d,applicationKey = %d\n", applicationId, applicationKey);
    return sendRequest(RequestFrame(kCmdGetGongHuiApplication, 1024).i32(applicationId).i32(playerGuildId()).i32(applicationKey));
}

int Session::snToGetGongHuiApplicationList() { return sendRequest(RequestFrame(kCmdGetGongHuiApplicationList, 1024).i32(playerGuildId())); }

int Session::snToGetGongHuiAppointer(int value, int value2) {
    return sendRequest(RequestFrame(kCmdGetGongHuiAppointer, 1024).i32(value).i32(playerGuildId()).i32(value2));
}

int Session::snToGetGongHuiMemberList() { return sendRequest(RequestFrame(kCmdGetGongHuiMemberList, 1024).i32(playerGuildId())); }

int Session::snToChangeGongHuiInfo(int value, const char* text) {
    return sendRequest(RequestFrame(kCmdChangeGongHuiInfo, 1024).i32(playerGuildId()).i32(value).str(text));
}

// On the gem-inlay screen the equipment list is filtered by the chosen gem:
// the first seven filters hold the gem index at its own position.
int Session::snToGetEquipmentPrepageAndLock(short page, const short* filterValues) {
    short filters[9] = {};
    for (int i = 0; filterValues && i < 9; ++i) filters[i] = filterValues[i];
    gameScene* scene = gameScene::getCurrentScene();
    if (scene && scene->getSceneId() == kSceneInlay) {
        const int gem = GameInfo::getInstance()->getGemIndex();
        for (int i = 0; i < 7; ++i) filters[i] = 0;
        if (gem >= 1 && gem <= 7) filters[gem - 1] = static_cast<short>(gem);
    }
    return sendRequest(RequestFrame(kCmdGetEquipmentPrepageAndLock, 1024).i16(page).i16(50).i16s(filters, 9));
}

std::vector<char> Session::snGetLastRequest() {
    std::lock_guard<std::mutex> lock(keptLock_);
    return kept_;
}
