// The request builders of Session: one frame per command id, written over
// RequestFrame (see RequestFrame.h for the layout) into the buffer the
// command's description gives (tcpengine/Commands.h). Most are the command
// and the fields in order; the few that do more come last.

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

// Read each time a request is built, so guild requests carry the player's guild id at the moment
// of sending.
int playerGuildId() { return GameInfo::getInstance()->getPlayerInfo().gongHuiId; }

}  // namespace

int Session::sendRequest(RequestFrame& frame) {
    // Returns 0 once the frame has been passed to snSend and -1 when a field overflowed its
    // buffer; what snSend itself does is not looked at here.
    if (!frame.fits()) {
        LOGE("request %d does not fit its %u-byte buffer; not sent", frame.command(), frame.bufferSize());
        CTaskManage::releaseBusy();
        return -1;
    }
    // size() is the cursor's distance from the start and does not depend on the flush inside
    // data(), so the order in which these arguments are evaluated does not matter.
    snSend(frame.data(), frame.size());
    return 0;
}

// Lets a temporary built in a single chained expression be passed in; it lives until the end of
// the caller's full expression.
int Session::sendRequest(RequestFrame&& frame) { return sendRequest(frame); }

int Session::snToSetNick(const char* nickname, int code) {
    // The frame is the 9-byte header, the 2-byte text count, the text's bytes, and 4 bytes for the
    // code.
    return sendRequest(RequestFrame(kCmdSetNick).str(nickname).i32(code));
}
int Session::snToGetGeneralCount(const short* filters) {
    // Reads exactly seven shorts from `filters`; a null pointer makes the frame unfit, so it is
    // not sent. Frame: 9 + 7 × 2 = 23 bytes.
    return sendRequest(RequestFrame(kCmdGetGeneralCount).i16s(filters, 7));
}
int Session::snToGetEquipmentCount(const short* filters) {
    // Eight shorts here, not seven: 9 + 16 = 25 bytes.
    return sendRequest(RequestFrame(kCmdGetEquipmentCount).i16s(filters, 8));
}
int Session::snToGetFormationCount(const short* filters) {
    return sendRequest(RequestFrame(kCmdGetFormationCount).i16s(filters, 7));
}
int Session::snToGetDrawCardRemainingCDTime() { return sendRequest(RequestFrame(kCmdGetDrawCardRemainingCDTime)); }
int Session::snToDrawGeneralCard(short drawType, short secondDrawValue) {
    return sendRequest(RequestFrame(kCmdDrawGeneralCard).i16(drawType).i16(secondDrawValue));
}
int Session::snToChangeEquipment(int value, short value2, int value3, int value4, int value5, short value6) {
    // Fields i32, i16, i32, i32, i32, i16 add 20 bytes, for a 29-byte frame.
    return sendRequest(RequestFrame(kCmdChangeEquipment).i32(value).i16(value2).i32(value3).i32(value4).i32(value5).i16(value6));
}
int Session::snToSendTeamSlotCards(int value, int value2) {
    // A third field of 0 follows the two values.
    return sendRequest(RequestFrame(kCmdSendTeamSlotCards).i32(value).i32(value2).i32(0));
}
int Session::snToStartWarPve(short battleId, short difficulty) {
    return sendRequest(RequestFrame(kCmdStartWarPve).i16(battleId).i16(difficulty));
}
int Session::snToNotifyEnterGame() { return sendRequest(RequestFrame(kCmdNotifyEnterGame)); }
int Session::snToGetEquipmentStatusByGid(const int* ids) {
    // Fifty ids give 9 + 200 = 209 bytes, more than the 112-byte buffer size, so this command must
    // be given one of the larger buffers.
    return sendRequest(RequestFrame(kCmdGetEquipmentStatusByGid).i32s(ids, 50));
}
int Session::snToUpdateGeneralCard(int cardId, short count, const int* ids) {
    // The count is written as a short, then that many ids; a zero or negative count writes no ids.
    // With count 3: 9 + 4 + 2 + 12 = 27 bytes.
    return sendRequest(RequestFrame(kCmdUpdateGeneralCard).i32(cardId).i16(count).i32s(ids, count));
}
int Session::snToGetUpdateEquipCard(int equipmentCardId) {
    return sendRequest(RequestFrame(kCmdGetUpdateEquipCard).i32(equipmentCardId));
}
int Session::snToGetUpdateFormationCard(int formationCardId) {
    return sendRequest(RequestFrame(kCmdGetUpdateFormationCard).i32(formationCardId));
}
int Session::snToGetReinforceGeneralCardInfo() { return sendRequest(RequestFrame(kCmdGetReinforceGeneralCardInfo)); }
int Session::snToGetCanReinforceEquipCard(short value) { return sendRequest(RequestFrame(kCmdGetCanReinforceEquipCard).i16(value)); }
int Session::snToGetMaterialInfo() { return sendRequest(RequestFrame(kCmdGetMaterialInfo)); }
int Session::snToGetMaxGameLevelTid(short difficulty) {
    return sendRequest(RequestFrame(kCmdGetMaxGameLevelTid).i16(difficulty));
}
int Session::snToGetGameLevelInfoByChapterId(short chapterId, short difficulty) {
    return sendRequest(RequestFrame(kCmdGetGameLevelInfoByChapterId).i16(chapterId).i16(difficulty));
}
int Session::snToGetBroadcastEndWarPve() { return sendRequest(RequestFrame(kCmdGetBroadcastEndWarPve)); }
int Session::snToBuyProps(short itemId, short count) {
    return sendRequest(RequestFrame(kCmdBuyProps).i16(itemId).i16(count));
}
int Session::snToSellCards(short kind, short count, const int* ids) {
    // Same count-then-ids layout as the card update, led by a short kind instead of an int card
    // id.
    return sendRequest(RequestFrame(kCmdSellCards).i16(kind).i16(count).i32s(ids, count));
}
int Session::snToGetUserReceiveAchievement(short achievementId) {
    return sendRequest(RequestFrame(kCmdGetUserReceiveAchievement).i16(achievementId));
}
int Session::snToGetCombineMaterial(short value, short value2) {
    return sendRequest(RequestFrame(kCmdGetCombineMaterial).i16(value).i16(value2));
}
int Session::snToGetMaterialPlayerInfo(short value) { return sendRequest(RequestFrame(kCmdGetMaterialPlayerInfo).i16(value)); }
int Session::snToGetResultOfFightBack(int messageId) { return sendRequest(RequestFrame(kCmdGetResultOfFightBack).i32(messageId)); }
int Session::snToReLoadPlayerinfo() { return sendRequest(RequestFrame(kCmdReLoadPlayerinfo)); }
int Session::snToGetActiveResult() {
    // Set before sending, so it stays set even when the frame is refused.
    g_activeRequestFrom = 1;
    return sendRequest(RequestFrame(kCmdGetActiveResult));
}
int Session::snToGetActiveSucceed(const char* text, short index) {
    // The text comes first, then the index: 9 + 2 + text length + 2 bytes.
    return sendRequest(RequestFrame(kCmdGetActiveSucceed).str(text).i16(index));
}
int Session::snToGetMsgReward(int messageId) { return sendRequest(RequestFrame(kCmdGetMsgReward).i32(messageId)); }
int Session::snToRemoveMessage(int messageId) { return sendRequest(RequestFrame(kCmdRemoveMessage).i32(messageId)); }
int Session::snToGetRankTenPlayerInfo() { return sendRequest(RequestFrame(kCmdGetRankTenPlayerInfo)); }
int Session::snToGetRankNearPlayerInfo() { return sendRequest(RequestFrame(kCmdGetRankNearPlayerInfo)); }
int Session::snToGetRankChallengeResult(int value) { return sendRequest(RequestFrame(kCmdGetRankChallengeResult).i32(value)); }
int Session::snToGetZeroTimeRank() { return sendRequest(RequestFrame(kCmdGetZeroTimeRank)); }
int Session::snToGetRankReward(short value) { return sendRequest(RequestFrame(kCmdGetRankReward).i16(value)); }
int Session::snToExecMsgReward(int messageId) { return sendRequest(RequestFrame(kCmdExecMsgReward).i32(messageId)); }
int Session::snToGetBindingThirdPartyAccount(short value, const char* text) {
    // Room for the longest open id the client accepts (kIdLength - 1 = 99
    // bytes) after the header, the kind and the text's length.
    static_assert(requestBufferOf(kCmdGetBindingThirdPartyAccount) == 9 + 2 + 2 + (kIdLength - 1));
    // A text longer than the buffer allows makes the frame unfit, so the request is dropped rather
    // than sent with the text cut short.
    return sendRequest(RequestFrame(kCmdGetBindingThirdPartyAccount).i16(value).str(text));
}
int Session::snToGetOneKeyCardInfo(int cardId, short levelUpType) {
    return sendRequest(RequestFrame(kCmdGetOneKeyCardInfo).i32(cardId).i16(levelUpType));
}
int Session::snToSetChapterDifficulty(short chapterId, short difficulty) {
    return sendRequest(RequestFrame(kCmdSetChapterDifficulty).i16(chapterId).i16(difficulty));
}
int Session::snToGetTQTPlayerInfo(int value) { return sendRequest(RequestFrame(kCmdGetTQTPlayerInfo).i32(value)); }
int Session::snToGetIllustrated() { return sendRequest(RequestFrame(kCmdGetIllustrated)); }
int Session::snToPrepareShengJie(int value, short value2, int value3) {
    return sendRequest(RequestFrame(kCmdPrepareShengJie).i32(value).i16(value2).i32(value3));
}
int Session::snToStartShengJie(int cardId) { return sendRequest(RequestFrame(kCmdStartShengJie).i32(cardId)); }
int Session::snToGetActivityInfo(short activityId) { return sendRequest(RequestFrame(kCmdGetActivityInfo).i16(activityId)); }
int Session::snToGetActivityReward(short activityId) { return sendRequest(RequestFrame(kCmdGetActivityReward).i16(activityId)); }
int Session::snToPrepareLoginGift() { return sendRequest(RequestFrame(kCmdPrepareLoginGift)); }
// The index is sent one-based: index 0 goes out as 1.
int Session::snToReceiveLoginGift(short index) { return sendRequest(RequestFrame(kCmdReceiveLoginGift).i16(index + 1)); }
int Session::snToGetCoinTreeStatus() { return sendRequest(RequestFrame(kCmdGetCoinTreeStatus)); }
int Session::snToGetCoinTreeReward() { return sendRequest(RequestFrame(kCmdGetCoinTreeReward)); }
int Session::snToGetAllActivityState() { return sendRequest(RequestFrame(kCmdGetAllActivityState)); }
int Session::snToGetPlayerPower() { return sendRequest(RequestFrame(kCmdGetPlayerPower)); }
int Session::snToGetWorldBossStatus(int worldBossTag) {
    return sendRequest(RequestFrame(kCmdGetWorldBossStatus).i32(worldBossTag).i32(3));
}
int Session::snToGetWorldBossHarm(short worldBossTag) {
    return sendRequest(RequestFrame(kCmdGetWorldBossHarm).i16(worldBossTag));
}
int Session::snToGetFriendListInfo() { return sendRequest(RequestFrame(kCmdGetFriendListInfo)); }
int Session::snToGetPlayerInfo() { return sendRequest(RequestFrame(kCmdGetPlayerInfo)); }
int Session::snToGetWorldBossListInfo(int worldBossTag) {
    return sendRequest(RequestFrame(kCmdGetWorldBossListInfo).i32(worldBossTag).i32(10));
}
int Session::snToGetWorldBossAttackCD(int worldBossTag) {
    return sendRequest(RequestFrame(kCmdGetWorldBossAttackCD).i32(worldBossTag));
}
int Session::snToWorldBossCourage(int worldBossTag) {
    // Three fields of widths 4, 2 and 4, for a 19-byte frame.
    return sendRequest(RequestFrame(kCmdWorldBossCourage).i32(worldBossTag).i16(1).i32(1));
}
int Session::snToGetInviteInfo() { return sendRequest(RequestFrame(kCmdGetInviteInfo)); }
int Session::snToGetInviteState() { return sendRequest(RequestFrame(kCmdGetInviteState)); }
int Session::snToGetInviteReward(int value) { return sendRequest(RequestFrame(kCmdGetInviteReward).i32(value)); }
int Session::snToGetInvitedResult(int id) { return sendRequest(RequestFrame(kCmdGetInvitedResult).i32(id)); }
int Session::snToGetWorldBossHarmListInfo(int worldBossTag) {
    return sendRequest(RequestFrame(kCmdGetWorldBossHarmListInfo).i32(worldBossTag));
}
int Session::snToGetOpenCardFreeCount() { return sendRequest(RequestFrame(kCmdGetOpenCardFreeCount)); }
int Session::snToGetEnemyList() { return sendRequest(RequestFrame(kCmdGetEnemyList)); }
int Session::snToEraseFriend(int friendId, short listKind) {
    return sendRequest(RequestFrame(kCmdEraseFriend).i32(friendId).i16(listKind));
}
int Session::snToGetGaveGiftState() { return sendRequest(RequestFrame(kCmdGetGaveGiftState)); }
int Session::snToGiveGiftToFriend(int friendId, short value) {
    return sendRequest(RequestFrame(kCmdGiveGiftToFriend).i32(friendId).i16(value));
}
int Session::snToGetFriendGift(int friendId, short value) {
    return sendRequest(RequestFrame(kCmdGetFriendGift).i32(friendId).i16(value));
}
int Session::snToSendMessageToFriend(int id, const char* text) {
    return sendRequest(RequestFrame(kCmdSendMessageToFriend).i32(id).str(text));
}
int Session::snToGetAutoUpdateEquipCard(int equipmentCardId) {
    return sendRequest(RequestFrame(kCmdGetAutoUpdateEquipCard).i32(equipmentCardId));
}
int Session::snToGetAutoUpdateFormationCard(int formationCardId) {
    return sendRequest(RequestFrame(kCmdGetAutoUpdateFormationCard).i32(formationCardId));
}
int Session::snToGetYueKaStatus() { return sendRequest(RequestFrame(kCmdGetYueKaStatus)); }
int Session::snToGetChapterStarInfo(short difficulty) { return sendRequest(RequestFrame(kCmdGetChapterStarInfo).i16(difficulty)); }
int Session::snToGetChapterStarReward(int chapterId, short difficulty, short starBox) {
    // An int chapter id here, while the star-info request below sends it as a short.
    return sendRequest(RequestFrame(kCmdGetChapterStarReward).i32(chapterId).i16(difficulty).i16(starBox));
}
int Session::snToGetChapterStarRewardInfo(short chapterId, short difficulty) {
    return sendRequest(RequestFrame(kCmdGetChapterStarRewardInfo).i16(chapterId).i16(difficulty));
}
int Session::snToGetBattleRewardAfterMultiFightAtOnce(int battleId, short difficulty, short fights) {
    return sendRequest(RequestFrame(kCmdGetBattleRewardAfterMultiFightAtOnce).i32(battleId).i16(difficulty).i16(fights));
}
int Session::snToGetResultOfResetBattle(int battleId, short difficulty) {
    return sendRequest(RequestFrame(kCmdGetResultOfResetBattle).i32(battleId).i16(difficulty));
}
int Session::snToGetResetMultiFightCD() { return sendRequest(RequestFrame(kCmdGetResetMultiFightCD)); }
int Session::snToGetThirdPartyShareSuccess() { return sendRequest(RequestFrame(kCmdGetThirdPartyShareSuccess)); }
int Session::snToGetPrestigeGoodsInTongQueTai() { return sendRequest(RequestFrame(kCmdGetPrestigeGoodsInTongQueTai)); }
int Session::snToGetPrestigeGoodsExchangeInTongQueTai(short goodsIndex) {
    return sendRequest(RequestFrame(kCmdGetPrestigeGoodsExchangeInTongQueTai).i16(goodsIndex).i16(1));
}
int Session::snToGetAllPlayerRankBaseInfo(short value, short value2) {
    return sendRequest(RequestFrame(kCmdGetAllPlayerRankBaseInfo).i16(value).i16(value2));
}
int Session::snToGetAddBagMaxNum(short value) { return sendRequest(RequestFrame(kCmdGetAddBagMaxNum).i16(value)); }
int Session::snToGetMessageBattle(int messageId) { return sendRequest(RequestFrame(kCmdGetMessageBattle).i32(messageId)); }
int Session::snToGetAllWorldBossTime() { return sendRequest(RequestFrame(kCmdGetAllWorldBossTime)); }
int Session::snToGetGiftCodeReward(const char* code) { return sendRequest(RequestFrame(kCmdGetGiftCodeReward).str(code)); }
int Session::snToGetCovertStoreInfo(short storeKind) {
    // A short 0 always follows the store kind.
    return sendRequest(RequestFrame(kCmdGetCovertStoreInfo).i16(storeKind).i16(0));
}
int Session::snToGetCovertStoreReward(short value, short value2) {
    return sendRequest(RequestFrame(kCmdGetCovertStoreReward).i16(value).i16(value2));
}
int Session::snToGetNewAddInfo() { return sendRequest(RequestFrame(kCmdGetNewAddInfo)); }
int Session::snToGetSearchFriendInfo(const char* name) { return sendRequest(RequestFrame(kCmdGetSearchFriendInfo).str(name)); }
int Session::snToGetAddNewFriendSendMessage(int id) { return sendRequest(RequestFrame(kCmdGetAddNewFriendSendMessage).i32(id)); }
int Session::snToGetActivityOpenFlag() { return sendRequest(RequestFrame(kCmdGetActivityOpenFlag)); }
int Session::snToGetChargeAndConsume(int value, int value2, int value3) {
    return sendRequest(RequestFrame(kCmdGetChargeAndConsume).i32(value).i32(value2).i32(value3));
}
int Session::snToGetRankListInfo(short value) { return sendRequest(RequestFrame(kCmdGetRankListInfo).i16(value)); }
int Session::snToGetSmeltingCardInfo(short smeltingType, const int* cardIds) {
    // Exactly six card ids after the type: 9 + 2 + 24 = 35 bytes.
    return sendRequest(RequestFrame(kCmdGetSmeltingCardInfo).i16(smeltingType).i32s(cardIds, 6));
}
int Session::snToGetActivityInfoRound3(int value) { return sendRequest(RequestFrame(kCmdGetActivityInfoRound3).i32(value)); }
int Session::snToGetHandlerRound3BtnCmd(int value, int value2, int value3) {
    return sendRequest(RequestFrame(kCmdGetHandlerRound3BtnCmd).i32(value).i32(value2).i32(value3));
}
int Session::snToSendSmeltingBagFlag(short value, short value2) {
    // A leading int 0, the two values and a trailing short 7: 9 + 4 + 2 + 2 + 2 = 19 bytes.
    return sendRequest(RequestFrame(kCmdSendSmeltingBagFlag).i32(0).i16(value).i16(value2).i16(7));
}
int Session::snToGetGeneralPrepageAndLock(short page, const short* filterValues) {
    // Page, the fixed 50, then eight filter shorts: 9 + 2 + 2 + 16 = 29 bytes.
    return sendRequest(RequestFrame(kCmdGetGeneralPrepageAndLock).i16(page).i16(50).i16s(filterValues, 8));
}
int Session::snToGetFormationPrepageAndLock(short page, const short* filterValues) {
    return sendRequest(RequestFrame(kCmdGetFormationPrepageAndLock).i16(page).i16(50).i16s(filterValues, 8));
}
int Session::snToGetLockCard(int value, short value2, short value3) {
    return sendRequest(RequestFrame(kCmdGetLockCard).i32(value).i16(value2).i16(value3));
}
int Session::snToGetRobberyMaterialResult(int value, const char* text, short value2) {
    return sendRequest(RequestFrame(kCmdGetRobberyMaterialResult).i32(value).str(text).i16(value2));
}
int Session::snToGetYueKaReward(int value) { return sendRequest(RequestFrame(kCmdGetYueKaReward).i32(value)); }
int Session::snToGetFriendInfoMsg(int id) { return sendRequest(RequestFrame(kCmdGetFriendInfoMsg).i32(id)); }
int Session::snToGetRewardCenterStatus() { return sendRequest(RequestFrame(kCmdGetRewardCenterStatus)); }
// Takes no arguments; both fields are fixed, for a 17-byte frame.
int Session::snToGetActiveBattleTimesNew() { return sendRequest(RequestFrame(kCmdGetActiveBattleTimesNew).i32(60001).i32(3)); }
int Session::snToGetActiveBattleResult(int value) { return sendRequest(RequestFrame(kCmdGetActiveBattleResult).i32(value).i32(3)); }
int Session::snToGetRebirthCard(const int* cardIds) {
    // A short 1 comes before six card ids: 35 bytes.
    return sendRequest(RequestFrame(kCmdGetRebirthCard).i16(1).i32s(cardIds, 6));
}
int Session::snToChangeFormationInBattleNew(int value, int value2, short value3, short value4, short value5, const int* generalIds) {
    // Two ints, three shorts and nine general ids: 9 + 8 + 6 + 36 = 59 bytes.
    return sendRequest(RequestFrame(kCmdChangeFormationInBattleNew).i32(value).i32(value2).i16(value3).i16(value4).i16(value5).i32s(generalIds, 9));
}
int Session::snToGetBroadMessage() { return sendRequest(RequestFrame(kCmdGetBroadMessage)); }
int Session::snToGetProps() { return sendRequest(RequestFrame(kCmdGetProps)); }
// One-based on the wire, like the login gift index.
int Session::snToSelectRole(short roleIndex) { return sendRequest(RequestFrame(kCmdSelectRole).i16(roleIndex + 1)); }
int Session::snToGetStarClimbTheTowerWar(int floor) { return sendRequest(RequestFrame(kCmdGetStarClimbTheTowerWar).i32(floor)); }
int Session::snToGetClimbTheTowerReset() { return sendRequest(RequestFrame(kCmdGetClimbTheTowerReset)); }
int Session::snToGetClimbTheTowerRebirth() { return sendRequest(RequestFrame(kCmdGetClimbTheTowerRebirth)); }
int Session::snToGetClimbTheTowerStatus() { return sendRequest(RequestFrame(kCmdGetClimbTheTowerStatus)); }
int Session::snToGetClimbTheTowerSwiping() { return sendRequest(RequestFrame(kCmdGetClimbTheTowerSwiping)); }
int Session::snToChangeHand(int value) { return sendRequest(RequestFrame(kCmdChangeHand).i32(value)); }
int Session::snToChangeName(const char* name) { return sendRequest(RequestFrame(kCmdChangeName).str(name)); }
int Session::snToGetClimbTheTowerInspire() { return sendRequest(RequestFrame(kCmdGetClimbTheTowerInspire)); }
int Session::snToGetSwitchAccountIconNew(const char* account) {
    // A short 1 comes before the account text.
    return sendRequest(RequestFrame(kCmdGetSwitchAccountIconNew).i16(1).str(account));
}
int Session::snToGetClimbTheTowerRank(int value) { return sendRequest(RequestFrame(kCmdGetClimbTheTowerRank).i32(value)); }
int Session::snToCreateNewGongHui(const char* name) { return sendRequest(RequestFrame(kCmdCreateNewGongHui).str(name)); }
int Session::snToGetGongHuiRankByNum(int count) { return sendRequest(RequestFrame(kCmdGetGongHuiRankByNum).i32(count)); }
int Session::snToShengJiGongHuiBuilding(short value) { return sendRequest(RequestFrame(kCmdShengJiGongHuiBuilding).i16(value)); }
int Session::snToGetGongHuiJuanZi(short value) { return sendRequest(RequestFrame(kCmdGetGongHuiJuanZi).i16(value)); }
int Session::snToGetGongHuiJuanZiList() { return sendRequest(RequestFrame(kCmdGetGongHuiJuanZiList).i32(50)); }
int Session::snToGetGongHuiPlayerApplication(int guildId) {
    return sendRequest(RequestFrame(kCmdGetGongHuiPlayerApplication).i32(guildId));
}
int Session::snToGetWorldTongQueTaiListByCenterServer() { return sendRequest(RequestFrame(kCmdGetWorldTongQueTaiListByCenterServer)); }
int Session::snToGetWorldTongQueTaiStatusByCenterServer() { return sendRequest(RequestFrame(kCmdGetWorldTongQueTaiStatusByCenterServer)); }
int Session::snToGetWorldTongQueTaiWar(const int* values) {
    // Exactly five ints are read from `values`: 9 + 20 = 29 bytes.
    return sendRequest(RequestFrame(kCmdGetWorldTongQueTaiWar).i32s(values, 5));
}
int Session::snToGetWorldTongQueTaiPlayerInfo(int value, int value2) {
    return sendRequest(RequestFrame(kCmdGetWorldTongQueTaiPlayerInfo).i32(value).i32(value2));
}
int Session::snToGetGongHuiShopStatus(short value) {
    // A short 3 always leads; the shop goods request below uses the same layout.
    return sendRequest(RequestFrame(kCmdGetGongHuiShopStatus).i16(3).i16(value));
}
int Session::snToGetGongHuiShopGoods(short value) { return sendRequest(RequestFrame(kCmdGetGongHuiShopGoods).i16(3).i16(value)); }
int Session::snToGetAllWorldBossHarmInfoByCenterServer(short worldBossTag) {
    // A short tag followed by an int 10: 9 + 2 + 4 = 15 bytes.
    return sendRequest(RequestFrame(kCmdGetAllWorldBossHarmInfoByCenterServer).i16(worldBossTag).i32(10));
}
int Session::snToGetFriendsWarResult(int value, int value2) {
    return sendRequest(RequestFrame(kCmdGetFriendsWarResult).i32(value).i32(value2));
}
int Session::snToGetOpenCardInfoNew(short value) { return sendRequest(RequestFrame(kCmdGetOpenCardInfoNew).i16(value)); }
int Session::snToGetOpenCardRewardNew() { return sendRequest(RequestFrame(kCmdGetOpenCardRewardNew)); }
int Session::snToGetFriendsRecommendationResult() { return sendRequest(RequestFrame(kCmdGetFriendsRecommendationResult)); }
int Session::snToGetHeroFuBenStatus() { return sendRequest(RequestFrame(kCmdGetHeroFuBenStatus)); }
int Session::snToGetHeroFuBenOpenInfo() { return sendRequest(RequestFrame(kCmdGetHeroFuBenOpenInfo)); }
int Session::snToGetWantedManInfo(const char* name) { return sendRequest(RequestFrame(kCmdGetWantedManInfo).str(name)); }
int Session::snToGetLockWantedResult(int value, int value2) {
    // A zero int sits between the two values.
    return sendRequest(RequestFrame(kCmdGetLockWantedResult).i32(value).i32(0).i32(value2));
}
int Session::snToGetWantedFightResult(int value, int value2) {
    // The two values are followed by an int 1.
    return sendRequest(RequestFrame(kCmdGetWantedFightResult).i32(value).i32(value2).i32(1));
}
// Same layout as the next request, which differs only in its leading short (1 here, 2 there).
int Session::snToGetOpenHeroFuBenWar(int value) { return sendRequest(RequestFrame(kCmdGetOpenHeroFuBenWar).i16(1).i32(value)); }
int Session::snToGetHeroFuBenWarBattle(int value) { return sendRequest(RequestFrame(kCmdGetHeroFuBenWarBattle).i16(2).i32(value)); }
int Session::snToGetXuanShangList(int bountyType) { return sendRequest(RequestFrame(kCmdGetXuanShangList).i32(bountyType)); }
int Session::snToGetWantedManOtherFightResult(int value) { return sendRequest(RequestFrame(kCmdGetWantedManOtherFightResult).i32(value)); }
int Session::snToGetAllWantedCount() { return sendRequest(RequestFrame(kCmdGetAllWantedCount)); }
int Session::snToGetShouYeActivityState() { return sendRequest(RequestFrame(kCmdGetShouYeActivityState)); }
int Session::snToGongHuiBaoMing(int value, int value2) {
    return sendRequest(RequestFrame(kCmdGongHuiBaoMing).i32(value).i32(value2));
}
int Session::snToGongHuiJoinBattle(int value) { return sendRequest(RequestFrame(kCmdGongHuiJoinBattle).i32(value)); }
int Session::snToGetGongHuiBattleStatus() { return sendRequest(RequestFrame(kCmdGetGongHuiBattleStatus)); }
int Session::snToGetSocietyWarStatus(int value) { return sendRequest(RequestFrame(kCmdGetSocietyWarStatus).i32(value)); }
int Session::snToGetSocietyWarRetByRoundnum(int value, int value2, int value3) {
    return sendRequest(RequestFrame(kCmdGetSocietyWarRetByRoundnum).i32(value).i32(value2).i32(value3));
}
int Session::snToGetLastSocietyWarInfo(int value, int value2) {
    return sendRequest(RequestFrame(kCmdGetLastSocietyWarInfo).i32(value).i32(value2));
}
int Session::snToGetEquipOpenHole(int value, int value2, int gemIndex) {
    return sendRequest(RequestFrame(kCmdGetEquipOpenHole).i32(value).i32(value2).i32(gemIndex));
}
int Session::snToGetEquipInsertGem(int value, int value2, int value3, int value4) {
    return sendRequest(RequestFrame(kCmdGetEquipInsertGem).i32(value).i32(value2).i32(value3).i32(value4));
}
int Session::snToGetPluckEquipGem(int equipmentId, int gemIndex) {
    return sendRequest(RequestFrame(kCmdGetPluckEquipGem).i32(equipmentId).i32(gemIndex));
}
int Session::snToGetHeChengGem(int value, int value2) {
    return sendRequest(RequestFrame(kCmdGetHeChengGem).i32(value).i32(value2));
}
int Session::snToGetGemInfo() { return sendRequest(RequestFrame(kCmdGetGemInfo)); }
int Session::snToGetEquipGemInfo(int equipmentId) { return sendRequest(RequestFrame(kCmdGetEquipGemInfo).i32(equipmentId)); }
int Session::snToGetGongHuiStatusNew() { return sendRequest(RequestFrame(kCmdGetGongHuiStatusNew)); }
int Session::snToUseProps(short itemId, short count) {
    return sendRequest(RequestFrame(kCmdUseProps).i16(itemId).i16(count));
}
// A single-item use is the general form with a count of 1.
int Session::snToUseOneProp(short itemId) { return snToUseProps(itemId, 1); }

// ---- builders that do more than write their fields ----

int Session::snToChangeGeneralInBattleNew(const velkor::GENERAL_POS* generals) {
    gameScene* scene = gameScene::getCurrentScene();
    // Without a line-up from the caller, the current scene is asked for one; when there is no
    // scene, `generals` stays null.
    if (!generals && scene) generals = scene->onChangeGeneralInBattle();
    if (!generals) {
        LOGE("request kCmdChangeGeneralInBattleNew without line-up; not sent");
        CTaskManage::releaseBusy();
        return -1;
    }
    RequestFrame frame(kCmdChangeGeneralInBattleNew);
    LOGD("阵型调试");
    // All nine ids go first, then all nine positions, not pairs: 9 + 36 + 18 = 63 bytes.
    // `generals` must hold at least nine entries.
    for (int i = 0; i < 9; ++i) frame.i32(generals[i].id);
    for (int i = 0; i < 9; ++i) frame.i16(generals[i].position);
    LOGD("阵型调试");
    return sendRequest(frame);
}

int Session::snToGetUpdateEquipCard_BaoWu(int cardId, short count, const int* ids) {
    LOGD("UpdateCard card eatupNum %d", count);
    // Ids are logged only when the array is non-null; with a null array and a positive count, i32s
    // marks the frame unfit and nothing is sent.
    for (int i = 0; ids && i < count; ++i) LOGD("UpdateCard card eatEquipCard Gid %d", ids[i]);
    return sendRequest(RequestFrame(kCmdGetUpdateEquipCard_BaoWu).i32(cardId).i16(count).i32s(ids, count));
}

int Session::snToGetWordBossAttack(int worldBossTag) {
    LOGD("Battle::Boss Ask");
    // A trailing int 0 follows the tag.
    return sendRequest(RequestFrame(kCmdGetWordBossAttack).i32(worldBossTag).i32(0));
}

// The activity page opens once the activity switches arrived.
int Session::snToActivityChargeAndConsumeGetStatus(int value, int value2) {
    // Both run before the send and whether or not the frame fits.
    CTaskGetST_Actity::autoSetup();
    CTaskManage::sendEvent(kEventServerTimeAsked);
    return sendRequest(RequestFrame(kCmdActivityChargeAndConsumeGetStatus).i32(value).i32(value2));
}

int Session::snToGetChangeFriendInfoMsg(short value, int value2, short value3) {
    // The flag is cleared before sending, even if the frame is then refused.
    GameInfo::getInstance()->setLittleFriendFlag(0);
    return sendRequest(RequestFrame(kCmdGetChangeFriendInfoMsg).i16(value).i32(value2).i16(value3));
}

int Session::snToGetRewardCenterGoods(int entryId) {
    // Sent first; the reward id is reset and then set only afterwards, and both happen even when
    // sending returned -1.
    const int sent = sendRequest(RequestFrame(kCmdGetRewardCenterGoods).i32(entryId));
    GameInfo::getInstance()->initRewardTid();
    GameInfo::getInstance()->setRewardTid(entryId);
    return sent;
}

int Session::snToGetGongHuiListByPage(int page) {
    // The paged search sets the list flag to true and records the page; the key search below sets
    // it to false.
    GameInfo::getInstance()->setGongHuiListFlag(true);
    GameInfo::getInstance()->setGongHuiListPage(page);
    // Page, then a fixed 20.
    return sendRequest(RequestFrame(kCmdGetGongHuiListByPage).i32(page).i32(20));
}

int Session::snToGetGongHuiListByKey(const char* text) {
    GameInfo::getInstance()->setGongHuiListFlag(false);
    return sendRequest(RequestFrame(kCmdGetGongHuiListByKey).str(text));
}

int Session::snToGetGongHuiApplication(int applicationId, int applicationKey) {
    // Printed to standard output, outside the LOGD/LOGE logging used elsewhere.
    printf("applicationID = %d,applicationKey = %d\n", applicationId, applicationKey);
    // The guild id goes between the two arguments, as in the appointment request.
    return sendRequest(RequestFrame(kCmdGetGongHuiApplication).i32(applicationId).i32(playerGuildId()).i32(applicationKey));
}

int Session::snToGetGongHuiApplicationList() { return sendRequest(RequestFrame(kCmdGetGongHuiApplicationList).i32(playerGuildId())); }

int Session::snToGetGongHuiAppointer(int value, int value2) {
    return sendRequest(RequestFrame(kCmdGetGongHuiAppointer).i32(value).i32(playerGuildId()).i32(value2));
}

int Session::snToGetGongHuiMemberList() { return sendRequest(RequestFrame(kCmdGetGongHuiMemberList).i32(playerGuildId())); }

int Session::snToChangeGongHuiInfo(int value, const char* text) {
    // The guild id comes first here, before the value and the text.
    return sendRequest(RequestFrame(kCmdChangeGongHuiInfo).i32(playerGuildId()).i32(value).str(text));
}

// On the gem-inlay screen the equipment list is filtered by the chosen gem:
// the first seven filters hold the gem index at its own position.
int Session::snToGetEquipmentPrepageAndLock(short page, const short* filterValues) {
    short filters[9] = {};
    // Copies up to nine filters; with a null pointer all nine stay zero.
    for (int i = 0; filterValues && i < 9; ++i) filters[i] = filterValues[i];
    gameScene* scene = gameScene::getCurrentScene();
    if (scene && scene->getSceneId() == kSceneInlay) {
        const int gem = GameInfo::getInstance()->getGemIndex();
        for (int i = 0; i < 7; ++i) filters[i] = 0;
        // Gem 3 sets filters[2] to 3 and the other six of the first seven to 0; a gem outside 1 to
        // 7 leaves all seven at 0. Filters 7 and 8 keep the caller's values. Frame: 9 + 2 + 2 + 18
        // = 31 bytes.
        if (gem >= 1 && gem <= 7) filters[gem - 1] = static_cast<short>(gem);
    }
    return sendRequest(RequestFrame(kCmdGetEquipmentPrepageAndLock).i16(page).i16(50).i16s(filters, 9));
}

std::vector<char> Session::snGetLastRequest() {
    std::lock_guard<std::mutex> lock(m_keptLock);
    // Returned by value while m_keptLock is held, so the caller gets its own copy and never reads
    // m_kept unlocked.
    return m_kept;
}
