// Dispatch of one received frame by its command id, and the replies the
// dispatcher reads itself.
//
// Reply header (big-endian, read with ac::BinaryReadStream, whose cursor
// starts after the u16 length):
//   [u8 mode place, only when the record says so] i16 command, i32 sequence,
//   i16 result, then the body.
//
// A few broadcasts and the login replies are taken by a first stage; every
// other id runs the scene's reply hook (busy state released), then its entry
// of the route table below (a decoder, an inline reply, nothing, or the
// default that logs the id), then the scene's second hook.

#include <algorithm>
#include <cstring>
#include <iterator>

#include "data/GameInfo.h"
#include "data/SceneIds.h"
#include "decoders/BattleFrames.h"
#include "decoders/CheckedReader.h"
#include "gamescene.h"
#include "msgqueue.h"
#include "tcpengine/CodeConvert.h"
#include "tcpengine/Commands.h"
#include "tcpengine/PlatformServices.h"
#include "tcpengine/ProtocolStream.h"
#include "tcpengine/session.h"
#include "tcpengine/util/log.h"

namespace {

using Handling = msgQueue::Route::Handling;

// Sorted by id; an id missing here takes the default.
constexpr msgQueue::Route kRoutes[] = {
    {kCmdSetNick, Handling::Inline, nullptr, &msgQueue::replyNickResult},
    {kCmdSelectRoleOld, Handling::Inline, nullptr, &msgQueue::replyRole},
    {kCmdGetGeneralByGid, Handling::Decoder, &msgQueue::onGetGeneralByGid, nullptr, "CMD_GET_GENERAL_BYGID_C2S2C"},
    {kCmdGetGeneralCount, Handling::Inline, nullptr, &msgQueue::replyGeneralCount, "CMD_GET_GENERAL_COUNT_C2S2C"},
    {kCmdGetGeneralPrePage, Handling::Decoder, &msgQueue::getGeneralPrePagePKG, nullptr, "CMD_GET_GENERAL_PREPAGE_C2S2C"},
    {kCmdGetEquipmentByGid, Handling::Decoder, &msgQueue::getQuipmentByGidPKG, nullptr, "CMD_GET_EQUIPMENT_BYGID"},
    {kCmdGetEquipmentCount, Handling::Inline, nullptr, &msgQueue::replyEquipmentCount},
    {kCmdGetEquipmentPrePage, Handling::Decoder, &msgQueue::onGetEquipmentPrepagePKG, nullptr, "CMD_GET_EQUIPMENT_PREPAGE_C2S2C"},
    {kCmdGetFormationByGid, Handling::Decoder, &msgQueue::onGetFormationByGid, nullptr, "read CMD_GET_FORMATION_BYGID_C2S2C error"},
    {kCmdGetFormationCount, Handling::Inline, nullptr, &msgQueue::replyFormationCount},
    {kCmdGetFormationPrePage, Handling::Decoder, &msgQueue::onGetFormationPrePage, nullptr, "read CMD_GET_FORMATION_PREPAGE_C2S2C error"},
    {kCmdGetDrawCardRemainingCDTime, Handling::Decoder, &msgQueue::onGetDrawCardRemainingCDTime, nullptr, "read CMD_GET_DRAWCARD_REMAINING_CDTIME error"},
    {kCmdDrawGeneralCard, Handling::Decoder, &msgQueue::toDrawGeneralCardPKG, nullptr},
    {kCmdChangeEquipment, Handling::Decoder, &msgQueue::onChangeEquipmetPKG, nullptr, "CMD_CHANGE_EQUIPMENT_C2S2C"},
    {kCmdChangeFormationInBattle, Handling::Inline, nullptr, &msgQueue::replyFormationChange, "CMD_CHANGE_FORMATION_INBATTLE_C2S2C"},
    {kCmdChangeGeneralInBattle, Handling::Inline, nullptr, &msgQueue::replyGeneralChangeDone},
    {kCmdCalculateEffect, Handling::Decoder, &msgQueue::onCalculateEffect, nullptr, "CMD_CALCULATE_EFFECT_C2S2C"},
    {kCmdStartWarPve, Handling::Decoder, &msgQueue::onStartWarPve, nullptr, "read CMD_START_WAR_PVE_C2S2C error"},
    {kCmdStartWarPvp, Handling::Decoder, &msgQueue::onStartWarPvp, nullptr, "read CMD_START_WAR_PVP_C2S2C error"},
    {kCmdGetEquipmentStatusByGid, Handling::Decoder, &msgQueue::onEquipmenyStatusByGid, nullptr},
    {kCmdGetSkillStatusByGid, Handling::Decoder, &msgQueue::onSkillStatusByGid, nullptr},
    {kCmdCalculateEffectLists, Handling::Decoder, &msgQueue::onCalculateEffectlists, nullptr},
    {kCmdUpdateGeneralCard, Handling::Decoder, &msgQueue::onUpdateGeneralCard, nullptr, "CMD_UPDATE_GENERALCARD_C2S2C"},
    {kCmdGetUpdateEquipCard, Handling::Decoder, &msgQueue::onGetUpdateEquipCard, nullptr, "CMD_UPDATE_EQUIPCARD_C2S2C"},
    {kCmdGetUpdateFormationCard, Handling::Decoder, &msgQueue::onGetUpdateFormationCard, nullptr, "CMD_UPDATE_FORMATIONCARD_C2S2C"},
    {kCmdUpdateSkillCard, Handling::Decoder, &msgQueue::onGetUpdateSkillCard, nullptr, "CMD_UPDATE_SKILLCARD_C2S2C"},
    {kCmdGetReinforceGeneralCardInfo, Handling::Decoder, &msgQueue::onGetReinforceGeneralCardInfo, nullptr, "CMD_GET_REINFORCE_GENERALCARD_INFO_C2S2C"},
    {kCmdGetReinforceInfoByGeneralGid, Handling::Decoder, &msgQueue::onGetReinforceInfoByGeneralGid, nullptr, "CMD_GET_REINFORCEINFO_BYGENERALGID_C2S2C"},
    {kCmdReinforceGeneralCard, Handling::Decoder, &msgQueue::onGetReinforceGeneralCard, nullptr, "CMD_REINFORCE_GENERALCARD_C2S2C"},
    {kCmdGetCanReinforceEquipCard, Handling::Decoder, &msgQueue::onGetCanReinforceEquipCard, nullptr, "CMD_GET_CAN_REINFORCE_EQUIPCARD_C2S2C"},
    {kCmdGetReinforceInfoByEquipGid, Handling::Decoder, &msgQueue::ongetReinforceInfoByEquipGid, nullptr, "CMD_GET_REINFORCEINFO_BYEQUIPGID_C2S2C"},
    {kCmdReinforceEquipCard, Handling::Decoder, &msgQueue::onReinforceEquipCard, nullptr},
    {kCmdGetMaterialInfo, Handling::Decoder, &msgQueue::onGetMaterialInfo, nullptr},
    {kCmdGetMaxGameLevelTid, Handling::Decoder, &msgQueue::onGetMaxGameLevelTid, nullptr, "CMD_GET_MAX_GAMELEVEL_TID"},
    {kCmdGetGameLevelInfoByChapterId, Handling::Decoder, &msgQueue::onGetGameLevelInfobyChapterId, nullptr, "CMD_GET_GAMELEVELINFO_BYCHAPTERID"},
    {kCmdGetBroadcastEndWarPve, Handling::Decoder, &msgQueue::onGetBroadCastEndWarPve, nullptr, "CMD_BROADCAST_END_WAR_PVE_S2C", false},
    {kCmdSilentReply10049, Handling::Nothing},
    {kCmdBuyProps, Handling::Decoder, &msgQueue::onBuyProps, nullptr},
    {kCmdUsePropsOld, Handling::Decoder, &msgQueue::onUseProps, nullptr},
    {kCmdSellCards, Handling::Inline, nullptr, &msgQueue::replyCardsSold},
    {kCmdGetUserReceiveAchievement, Handling::Decoder, &msgQueue::onGetUserRecieveAchievement, nullptr},
    {kCmdGetUserLevelUp, Handling::Decoder, &msgQueue::onGetUserLevelUp, nullptr},
    {kCmdGetRobberyMaterialShowInfo, Handling::Decoder, &msgQueue::onGetRobberyMaterialShowInfo, nullptr},
    {kCmdGetCombineMaterial, Handling::Decoder, &msgQueue::onGetCombineMaterial, nullptr},
    {kCmdGetMaterialPlayerInfo, Handling::Decoder, &msgQueue::onGetMaterialPlayerInfo, nullptr},
    {kCmdGetResultOfFightBack, Handling::Decoder, &msgQueue::onGetResultOfFightBack, nullptr},
    {kCmdReLoadPlayerinfo, Handling::Decoder, &msgQueue::onReLoadPlayerinfo, nullptr},
    {kCmdGetActiveResult, Handling::Decoder, &msgQueue::onGetActiveResult, nullptr},
    {kCmdGetActiveSucceed, Handling::Decoder, &msgQueue::onGetActiveSucceed, nullptr},
    {kCmdGetMsgReward, Handling::Decoder, &msgQueue::onGet_GetMsgReward, nullptr},
    {kCmdRemoveMessage, Handling::Decoder, &msgQueue::onGetReadMessage, nullptr},
    {kCmdGetRankTenPlayerInfo, Handling::Decoder, &msgQueue::onGetRankTenPlayerInfo, nullptr},
    {kCmdGetRankNearPlayerInfo, Handling::Decoder, &msgQueue::onGetRankNearPlayerInfo, nullptr},
    {kCmdGetRankChallengeResult, Handling::Decoder, &msgQueue::onGetRankChallengeResult, nullptr},
    {kCmdGetZeroTimeRank, Handling::Decoder, &msgQueue::onGetZerotimeRank, nullptr},
    {kCmdGetRankReward, Handling::Decoder, &msgQueue::onGetRankReward, nullptr},
    {kCmdExecMsgReward, Handling::Decoder, &msgQueue::onExecMsgReward, nullptr},
    {kCmdGetBindingThirdPartyAccount, Handling::Decoder, &msgQueue::onGetBindingThirdPartyAccount, nullptr},
    {kCmdGetOneKeyCardInfo, Handling::Decoder, &msgQueue::onGetOneKeyCardInfo, nullptr},
    {kCmdSilentReply10078, Handling::Nothing},
    {kCmdGetTQTPlayerInfo, Handling::Decoder, &msgQueue::onGetTQTPlayerInfo, nullptr},
    {kCmdGetIllustrated, Handling::Decoder, &msgQueue::onGetIllustrated, nullptr},
    {kCmdPrepareShengJie, Handling::Decoder, &msgQueue::onPrepareShengJie, nullptr},
    {kCmdStartShengJie, Handling::Decoder, &msgQueue::onStartShengJie, nullptr},
    {kCmdGetActivityInfo, Handling::Decoder, &msgQueue::onGetActivityInfo, nullptr},
    {kCmdGetActivityReward, Handling::Decoder, &msgQueue::onGetActivityReward, nullptr},
    {kCmdPrepareLoginGift, Handling::Decoder, &msgQueue::onPropareLoginGift, nullptr},
    {kCmdReceiveLoginGift, Handling::Decoder, &msgQueue::onReciveLoginGift, nullptr},
    {kCmdGetCoinTreeStatus, Handling::Decoder, &msgQueue::onGetCoinTreeStatu, nullptr},
    {kCmdGetCoinTreeReward, Handling::Decoder, &msgQueue::onGetCoinTreeReward, nullptr},
    {kCmdGetAllActivityState, Handling::Decoder, &msgQueue::onGetAllActivityState, nullptr},
    {kCmdGetPlayerPower, Handling::Decoder, &msgQueue::onGetPlayerPower, nullptr},
    {kCmdGetWorldBossStatus, Handling::Decoder, &msgQueue::onGetWorldBossStatu, nullptr},
    {kCmdGetWorldBossHarm, Handling::Decoder, &msgQueue::onGetWorldBossHarm, nullptr},
    {kCmdGetWordBossAttack, Handling::Decoder, &msgQueue::onWorldBossAttack, nullptr},
    {kCmdGetFriendListInfo, Handling::Decoder, &msgQueue::onGetFriendListInfo, nullptr},
    {kCmdGetPlayerInfo, Handling::Decoder, &msgQueue::onGetPlayerInfo, nullptr},
    {kCmdGetWorldBossListInfo, Handling::Decoder, &msgQueue::onGetWorldBossListInfo, nullptr},
    {kCmdGetWorldBossAttackCD, Handling::Decoder, &msgQueue::onGetWorldBossAttackCD, nullptr},
    {kCmdWorldBossCourage, Handling::Decoder, &msgQueue::onWorldBossCourage, nullptr},
    {kCmdGetInviteInfo, Handling::Decoder, &msgQueue::onGetInviteInfo, nullptr},
    {kCmdGetInviteState, Handling::Decoder, &msgQueue::onGetInviteState, nullptr},
    {kCmdGetInviteReward, Handling::Decoder, &msgQueue::onGetInviteReward, nullptr},
    {kCmdGetInvitedResult, Handling::Decoder, &msgQueue::onGetInvitedResult, nullptr},
    {kCmdGetWorldBossHarmListInfo, Handling::Decoder, &msgQueue::onGetWorldBossHarmListInfo, nullptr},
    {kCmdGetOpenCardInfo, Handling::Decoder, &msgQueue::onGetOpenCardInfo, nullptr},
    {kCmdGetOpenCardReward, Handling::Decoder, &msgQueue::onGetOpenCardReward, nullptr},
    {kCmdGetOpenCardFreeCount, Handling::Decoder, &msgQueue::onGetOpenCardFreeCount, nullptr},
    {kCmdGetEnemyList, Handling::Decoder, &msgQueue::onGetEnemyList, nullptr},
    {kCmdEraseFriend, Handling::Decoder, &msgQueue::onToEraseFriend, nullptr},
    {kCmdGetGaveGiftState, Handling::Decoder, &msgQueue::onGetGaveGiftState, nullptr},
    {kCmdGiveGiftToFriend, Handling::Decoder, &msgQueue::onGiveGiftToFriend, nullptr},
    {kCmdGetReceiveFriendGiftList, Handling::Decoder, &msgQueue::onGetReciveFriendGiftList, nullptr},
    {kCmdGetFriendGift, Handling::Decoder, &msgQueue::onGetFriendGift, nullptr},
    {kCmdSendMessageToFriend, Handling::Decoder, &msgQueue::onSendMessageToFriend, nullptr},
    {kCmdGetAutoUpdateEquipCard, Handling::Decoder, &msgQueue::onGetAutoUpdateEquipCard, nullptr},
    {kCmdGetAutoUpdateFormationCard, Handling::Decoder, &msgQueue::onGetAutoUpdateFormationCard, nullptr},
    {kCmdGetYueKaStatus, Handling::Decoder, &msgQueue::onGetYueKaStatu, nullptr},
    {kCmdGetChapterStarInfo, Handling::Decoder, &msgQueue::onGetChapterStarInfo, nullptr},
    {kCmdGetChapterStarReward, Handling::Decoder, &msgQueue::onGetChapterStarReward, nullptr},
    {kCmdGetChapterStarRewardInfo, Handling::Decoder, &msgQueue::onGetChapterStarRewardInfo, nullptr},
    {kCmdGetBattleRewardAfterMultiFightAtOnce, Handling::Decoder, &msgQueue::onGetBattleRewardAfterMultiFightAtOnce, nullptr},
    {kCmdGetResultOfResetBattle, Handling::Decoder, &msgQueue::onGetResultOfResetBattle, nullptr},
    {kCmdGetSwitchAccount, Handling::Decoder, &msgQueue::onGetSwitchAccount, nullptr},
    {kCmdGetResetMultiFightCD, Handling::Decoder, &msgQueue::onGetResetMultiFightCD, nullptr},
    {kCmdGetThirdPartyShareSuccess, Handling::Decoder, &msgQueue::onGetThirdPartyShareSuccess, nullptr},
    {kCmdGetPrestigeGoodsInTongQueTai, Handling::Decoder, &msgQueue::onGetPretigeGoodsInTongqueTai, nullptr},
    {kCmdGetPrestigeGoodsExchangeInTongQueTai, Handling::Decoder, &msgQueue::onGetPtetigeGoodsExchangeInTongquetai, nullptr},
    {kCmdGetPlayerRankStatusInfo, Handling::Decoder, &msgQueue::onGetPlayerRankStatusInfo, nullptr},
    {kCmdGetAllPlayerRankBaseInfo, Handling::Decoder, &msgQueue::onGetAllPlayerRankBaseInfo, nullptr},
    {kCmdGetAddBagMaxNum, Handling::Decoder, &msgQueue::onGetAddBagMaxNum, nullptr},
    {kCmdGetMessageBattle, Handling::Decoder, &msgQueue::onGetMessageBattle, nullptr},
    {kCmdGetUpdateEquipCard_BaoWu, Handling::Decoder, &msgQueue::onGetUpdateEquipCard_BaoWu, nullptr},
    {kCmdGetEnemyListNum, Handling::Decoder, &msgQueue::onGetEnemyListNum, nullptr},
    {kCmdSilentReply10134, Handling::Nothing},
    {kCmdGetAllWorldBossTime, Handling::Decoder, &msgQueue::onGetAllWorldBossTime, nullptr},
    {kCmdGetGiftCodeReward, Handling::Decoder, &msgQueue::onGetGiftCodeReward, nullptr},
    {kCmdUseProps, Handling::Decoder, &msgQueue::onUseProps, nullptr},
    {kCmdGetCovertStoreInfo, Handling::Decoder, &msgQueue::onGetCovertStoreInfo, nullptr},
    {kCmdGetCovertStoreReward, Handling::Decoder, &msgQueue::onGetCovertStoreReward, nullptr},
    {kCmdGetSearchFriendInfo, Handling::Decoder, &msgQueue::onGetSearchFriendInfo, nullptr},
    {kCmdEmptyReply10144, Handling::Decoder, &msgQueue::onEmptyReply10144, nullptr},
    {kCmdGetAddNewFriendSendMessage, Handling::Decoder, &msgQueue::onGetAddNewFriendSendMessage, nullptr},
    {kCmdEmptyReply10146, Handling::Decoder, &msgQueue::onEmptyReply10146, nullptr},
    {kCmdEmptyReply10147, Handling::Decoder, &msgQueue::onEmptyReply10147, nullptr},
    {kCmdGetActiveBattleResultOld, Handling::Decoder, &msgQueue::onGetActiveBattleResult, nullptr},
    {kCmdGetActiveBattleTimes, Handling::Decoder, &msgQueue::onGetActiveBattleTimes, nullptr},
    {kCmdGetActivityOpenFlag, Handling::Decoder, &msgQueue::onGetActivityOpenFlag, nullptr},
    {kCmdActivityChargeAndConsumeGetStatus, Handling::Decoder, &msgQueue::onActivityChargeAndConsumeGetStatus, nullptr},
    {kCmdGetChargeAndConsume, Handling::Decoder, &msgQueue::onGetChargeAndConsume, nullptr},
    {kCmdGetUpdateUserInfo, Handling::Decoder, &msgQueue::onGetUpDateUserInfo, nullptr},
    {kCmdGetRankListInfo, Handling::Decoder, &msgQueue::onGetRankListInfo, nullptr},
    {kCmdGetSmeltingCardInfo, Handling::Decoder, &msgQueue::onGetSmeltingCardInfoBack, nullptr},
    {kCmdGetLeaderMsg, Handling::Decoder, &msgQueue::onGetLeaderMsg, nullptr},
    {kCmdGetActivityInfoRound3, Handling::Decoder, &msgQueue::onGetActivityInfoRound3Back, nullptr},
    {kCmdGetHandlerRound3BtnCmd, Handling::Decoder, &msgQueue::onGetHandlerRound3BtnCmd, nullptr},
    {kCmdGetGeneralPrepageAndLock, Handling::Decoder, &msgQueue::onGetGeneraPrepageAndLock, nullptr},
    {kCmdGetEquipmentPrepageAndLock, Handling::Decoder, &msgQueue::onGetEquipmentPrepageAndLock, nullptr},
    {kCmdGetFormationPrepageAndLock, Handling::Decoder, &msgQueue::onGetFormationPrepageAndLock, nullptr},
    {kCmdGetLockCard, Handling::Decoder, &msgQueue::onGetLockCard, nullptr},
    {kCmdGetRobberyMaterialResult, Handling::Decoder, &msgQueue::onGetRobberyMaterialResult, nullptr},
    {kCmdGetYueKaReward, Handling::Decoder, &msgQueue::onGetYueKaReward, nullptr},
    {kCmdGetWorldBossWeekListInfo, Handling::Decoder, &msgQueue::onGetWorldBossWeekListInfo, nullptr},
    {kCmdGetFriendInfoMsg, Handling::Decoder, &msgQueue::onGetFriendInfoMsg, nullptr},
    {kCmdGetChangeFriendInfoMsg, Handling::Decoder, &msgQueue::onGetChangeFriendInfoMsg, nullptr},
    {kCmdGetRewardCenterStatus, Handling::Decoder, &msgQueue::onGetRewardCenterStatus, nullptr},
    {kCmdGetRewardCenterGoods, Handling::Decoder, &msgQueue::onGetRewardCenterGoods, nullptr},
    {kCmdGetTongQueTaiCDInfo, Handling::Decoder, &msgQueue::onGetTongQueTaiCDInfo, nullptr},
    {kCmdGetRankChallengeResultNew, Handling::Decoder, &msgQueue::onGetRankChallengeResultNew, nullptr},
    {kCmdGetActiveBattleTimesNew, Handling::Decoder, &msgQueue::onGetActiveBattleTimesNew, nullptr},
    {kCmdGetActiveBattleResult, Handling::Decoder, &msgQueue::onGetActiveBattleResult, nullptr},
    {kCmdChangeGeneralInBattleNew, Handling::Inline, nullptr, &msgQueue::replyGeneralChangeDone},
    {kCmdGetRebirthCard, Handling::Decoder, &msgQueue::ongetReBrithCard, nullptr},
    {kCmdGetSwitchAccountNew, Handling::Decoder, &msgQueue::onGetSwitchAccountNew, nullptr},
    {kCmdChangeFormationInBattleNew, Handling::Inline, nullptr, &msgQueue::replyFormationChange, "CMD_CHANGE_FORMATION_INBATTLE_NEW_C2S2C"},
    {kCmdGetProps, Handling::Decoder, &msgQueue::onGetProps, nullptr},
    {kCmdSelectRole, Handling::Inline, nullptr, &msgQueue::replyRole},
    {kCmdGetStarClimbTheTowerWar, Handling::Decoder, &msgQueue::onGetStarClimbTheTowerWar, nullptr},
    {kCmdGetClimbTheTowerReset, Handling::Decoder, &msgQueue::onGetClimbTheTowerReset, nullptr},
    {kCmdGetClimbTheTowerRebirth, Handling::Decoder, &msgQueue::onGetClimbTheTowerRebirth, nullptr},
    {kCmdGetClimbTheTowerStatus, Handling::Decoder, &msgQueue::onGetClimbTheTowerStatus, nullptr},
    {kCmdGetClimbTheTowerSwiping, Handling::Decoder, &msgQueue::onGetClimbTheTowerSwiping, nullptr},
    {kCmdChangeHand, Handling::Decoder, &msgQueue::onChangeHand, nullptr},
    {kCmdChangeName, Handling::Decoder, &msgQueue::onChangeName, nullptr},
    {kCmdGetClimbTheTowerInspire, Handling::Decoder, &msgQueue::onGetClimbTheTowerInspire, nullptr},
    {kCmdGetSwitchAccountIconNew, Handling::Decoder, &msgQueue::onGetSwitchAccountIconNew, nullptr},
    {kCmdGetClimbTheTowerRank, Handling::Decoder, &msgQueue::onGetClimbTheTowerRank, nullptr},
    {kCmdGetGongHuiApplication, Handling::Decoder, &msgQueue::onGetGongHuiApplication, nullptr},
    {kCmdGetGongHuiApplicationList, Handling::Decoder, &msgQueue::onGetGongHuiApplicationList, nullptr},
    {kCmdGetGongHuiAppointer, Handling::Decoder, &msgQueue::onGetGongHuiAppionter, nullptr},
    {kCmdCreateNewGongHui, Handling::Decoder, &msgQueue::onCreateNewGongHui, nullptr},
    {kCmdGetGongHuiListByPage, Handling::Decoder, &msgQueue::onGetGongHuiListByPage, nullptr},
    {kCmdGetGongHuiListByKey, Handling::Decoder, &msgQueue::onGetGongHuiListByKay, nullptr},
    {kCmdGetGongHuiMemberList, Handling::Decoder, &msgQueue::onGetGOngHuiMemberList, nullptr},
    {kCmdGetGongHuiRankByNum, Handling::Decoder, &msgQueue::onGetGOngHuiRankByNum, nullptr},
    {kCmdChangeGongHuiInfo, Handling::Decoder, &msgQueue::onChangeGongHuiInfo, nullptr},
    {kCmdGetGongHuiStatus, Handling::Decoder, &msgQueue::onGetGongHuiStatus, nullptr},
    {kCmdShengJiGongHuiBuilding, Handling::Decoder, &msgQueue::onShengJiGongHuiBuiding, nullptr},
    {kCmdGetGongHuiJuanZi, Handling::Decoder, &msgQueue::onGetGongHuiJuanZi, nullptr},
    {kCmdGetGongHuiJuanZiList, Handling::Decoder, &msgQueue::onGetGongHuiJuanZiList, nullptr},
    {kCmdGetGongHuiPlayerApplication, Handling::Decoder, &msgQueue::onGetGongHuiPlayerApplication, nullptr},
    {kCmdGetWorldTongQueTaiListByCenterServer, Handling::Decoder, &msgQueue::onGetWorldTongQueTaiListByCenterServer, nullptr},
    {kCmdGetWorldTongQueTaiStatusByCenterServer, Handling::Decoder, &msgQueue::onGetWorldTongQueTaiStatusByCenterServer, nullptr},
    {kCmdGetWorldTongQueTaiWar, Handling::Decoder, &msgQueue::onGetWorldTongQueTaiwar, nullptr},
    {kCmdGetWorldTongQueTaiPlayerInfo, Handling::Decoder, &msgQueue::onGetWorldTongQueTaiPlayerInfo, nullptr},
    {kCmdGetGongHuiShopStatus, Handling::Decoder, &msgQueue::onGetGongHuiShopStatus, nullptr},
    {kCmdGetGongHuiShopGoods, Handling::Decoder, &msgQueue::onGetGongHuiShopGoods, nullptr},
    {kCmdGetAllWorldBossHarmInfoByCenterServer, Handling::Decoder, &msgQueue::onGetAllWorldBossHarmInfoByCenterServer, nullptr},
    {kCmdGetFriendsWarResult, Handling::Decoder, &msgQueue::onGetFriendsWarResult, nullptr},
    {kCmdGetOpenCardInfoNew, Handling::Decoder, &msgQueue::onGetOpenCardInfoNew, nullptr},
    {kCmdGetOpenCardRewardNew, Handling::Decoder, &msgQueue::onGetOpenCardRewardNew, nullptr},
    {kCmdGetFriendsRecommendationResult, Handling::Decoder, &msgQueue::onGetFriendsrecommendationResult, nullptr},
    {kCmdGetHeroFuBenStatus, Handling::Decoder, &msgQueue::onGetHeroFuBenStatus, nullptr},
    {kCmdGetHeroFuBenWarInfo, Handling::Decoder, &msgQueue::onGetHeroFuBenWarInfo, nullptr},
    {kCmdGetHeroFuBenOpenInfo, Handling::Decoder, &msgQueue::onGetHeroFuBenOpenInfo, nullptr},
    {kCmdGetXuanShangListOld, Handling::Decoder, &msgQueue::onGetXuanShangList, nullptr},
    {kCmdGetWantedManInfo, Handling::Decoder, &msgQueue::onGetWantedManInfo, nullptr},
    {kCmdGetLockWantedResult, Handling::Decoder, &msgQueue::onGetLockWantedResult, nullptr},
    {kCmdGetWantedFightResult, Handling::Decoder, &msgQueue::onGetWantedFightResult, nullptr},
    {kCmdGetOpenHeroFuBenWar, Handling::Decoder, &msgQueue::onGetOpenHeroFuBenWar, nullptr},
    {kCmdGetHeroFuBenWarBattle, Handling::Decoder, &msgQueue::onGetHeroFuBenWarBattle, nullptr},
    {kCmdGetXuanShangList, Handling::Decoder, &msgQueue::onGetXuanShangList, nullptr},
    {kCmdGetWantedManOtherFightResult, Handling::Decoder, &msgQueue::onGetWantedManOtherFightResult, nullptr},
    {kCmdGetAllWantedCount, Handling::Decoder, &msgQueue::onGetAllWantedCount, nullptr},
    {kCmdGetShouYeActivityState, Handling::Decoder, &msgQueue::onGetShouYeActivityState, nullptr},
    {kCmdGongHuiBaoMing, Handling::Decoder, &msgQueue::onGongHuiBaoMing, nullptr},
    {kCmdGongHuiJoinBattle, Handling::Decoder, &msgQueue::onGongHuiJoinBattle, nullptr},
    {kCmdGetGongHuiBattleStatus, Handling::Decoder, &msgQueue::onGetGongHuiBattleStatus, nullptr},
    {kCmdGetSocietyWarStatus, Handling::Decoder, &msgQueue::ongetSocietyWarStatus, nullptr},
    {kCmdGetSocietyWarRetByRoundnum, Handling::Decoder, &msgQueue::ongetSocietyWarRetByRoundnum, nullptr},
    {kCmdGetLastSocietyWarInfo, Handling::Decoder, &msgQueue::ongetLastSocietyWarInfo, nullptr},
    {kCmdGetEquipOpenHole, Handling::Decoder, &msgQueue::onGetEquipOpenHole, nullptr},
    {kCmdGetEquipInsertGem, Handling::Decoder, &msgQueue::onGetEquipInsertGem, nullptr},
    {kCmdGetPluckEquipGem, Handling::Decoder, &msgQueue::onGetPluckEquipGem, nullptr},
    {kCmdGetHeChengGem, Handling::Decoder, &msgQueue::onGetHeChengGem, nullptr},
    {kCmdGetGemInfo, Handling::Decoder, &msgQueue::onGetGemInfo, nullptr},
    {kCmdGetEquipGemInfo, Handling::Decoder, &msgQueue::onGetEquipGemInfo, nullptr},
    {kCmdEquipInfoAndGemInfoByPage, Handling::Decoder, &msgQueue::EquipInfoAndGemInfoByPage, nullptr},
    {kCmdGetGongHuiStatusNew, Handling::Decoder, &msgQueue::onGetGongHuiStatusNew, nullptr},
};

bool readCardCount(ac::BinaryReadStream& in, int16_t& total, int16_t& packageCount) {
    if (!in.ReadInt16(total)) {
        LOGE("read totalCard error");
        return false;
    }
    if (!in.ReadInt16(packageCount)) {
        LOGE("read PackageCount error");
        return false;
    }
    return true;
}

}  // namespace

const msgQueue::Route* msgQueue::routeOf(int command) {
    const auto* end = std::end(kRoutes);
    const auto* it = std::lower_bound(std::begin(kRoutes), end, command,
                                      [](const Route& r, int id) { return r.id < id; });
    return it != end && it->id == command ? it : nullptr;
}

void msgQueue::parsePKG(char* frame, int len, bool hasModeByte) {
    ac::BinaryReadStream in(frame, static_cast<uint32_t>(len));
    if (hasModeByte) {
        char mode;
        if (!in.ReadInt8(mode)) return LOGE("read c error");
    }
    int16_t command;
    int32_t sequence;
    int16_t result;
    if (!in.ReadInt16(command)) return LOGE("read cmd error");
    if (!in.ReadInt32(sequence)) return LOGE("read seq error");
    if (!in.ReadInt16(result)) return LOGE("read ret error");
    if (result == -1) return LOGE("reterror is not coming");
    if (hasModeByte && (command == kCmdBroadcastWarResult || command == kCmdBroadcastWarProcessInfo))
        velkor::CBattleRecorder::onFrame(command, frame, len);

    gameScene* scene = getCurrentScene();
    bool replyHook = true;
    switch (command) {
        case kCmdLogin:
        case kCmdLoginNew:
        case kCmdHandshake:
            replyLogin(in, command);
            return;
        case kCmdGetGeneralInBattle:
            LOGD("CMD_GET_GENERALS_INTOBATTLE_C2S2C");
            getGeneralInbattlePKG(in, scene);
            return;
        case kCmdGetGeneralInBattleNew:
            LOGD("CMD_GET_GENERAL_INBATTLE_NEW_C2S2C");
            getGeneralInbattleNewPKG(in, scene);
            return;
        case kCmdBroadcastFormationByGid:
            LOGD("CMD_BROADCAST_FORMATION_BYGID_S2C");
            boardCastFormationByGidPKG(in);
            if (scene) {
                scene->onGetPlayerPower();
                scene->onBoardCastEquipment();
            }
            return;
        case kCmdBroadcastEquipmentByGid:
            LOGD("CMD_BROADCAST_EQUIPMENT_BYGID_S2C");
            boardCastEquipmentByGidPKG(in);
            return;
        case kCmdGetUserAchievement: onGetUserAchievement(in); return;
        case kCmdGetUserLevelUpAchievement: onGetUserLevelUpAchievement(in); return;
        case kCmdGetUserPassWarGateAchievement: onGetUserPassWarGateAchievement(in); return;
        case kCmdGetUserKillBossAchievement: onGetUserKillBossAchievement(in); return;
        case kCmdBroadcastWarResult: onBroadcastWarResult(in); replyHook = false; break;
        case kCmdBroadcastWarProcessInfo: onBroadcastWarProcessInfo(in); replyHook = false; break;
        case kCmdSetChapterDifficulty: onEmptyReply10077(in); replyHook = false; break;
        case kCmdGetNewAddInfo: onGetNewAddInfo(in); replyHook = false; break;
        case kCmdGetBroadMessage: onGetBroadMessage(in); replyHook = false; break;
        case kCmdNotifyEnterGame: replyHook = false; break;
        default: break;
    }
    if (replyHook && scene) scene->onNetReply();

    // The first-stage ids that come on to here meet the default, as the ids
    // without a route do.
    const Route* route = replyHook ? routeOf(command) : nullptr;
    bool secondHook = true;
    if (!route) {
        LOGE("cmd = %d error", command);
    } else {
        if (route->trace) LOGD("%s", route->trace);
        switch (route->handling) {
            case Handling::Decoder: (this->*route->decoder)(in); break;
            case Handling::Inline: secondHook = (this->*route->reply)(in); break;
            case Handling::Nothing: break;
        }
        secondHook = secondHook && route->secondHook;
    }
    if (secondHook && (scene = getCurrentScene())) scene->getNewGuideState();
}

// ---- replies the dispatcher reads itself ----

namespace {

// The login reply: 10000 and 10179 stop after zhanhun, the answer to the
// handshake (10194) carries the rest. Nothing is applied before the last
// field was read.
struct LoginReply {
    char key[Session::kKeyLength + 1] = {};
    int16_t isReg = 0, isRegnick = 0, isReggeneral = 0;
    int32_t idx = 0;
    char nick[129] = {};
    int16_t level = 0;
    int32_t exp = 0, expmax = 0;
    int16_t vip = 0;
    int32_t gold = 0, silver = 0;
    int16_t stamina = 0;
    int32_t deltatime = 0, increasepresecond = 0;
    int16_t maxstamina = 0, pvpstamina = 0;
    int32_t pvpdeltatime = 0, pvpincreasepresecond = 0;
    int16_t maxpvpstamina = 0, maxPKGPreItem = 0, buyPKGNum = 0, warriors = 0;
    int32_t goldTotal = 0, totalDraw = 0;
    int16_t lastdrawtimes = 0;
    int32_t prestige = 0;
    int16_t rechargeflag = 0, buyEquipmentPKGNum = 0, buyToolPKGNum = 0, buyTreasurePKGNum = 0;
    int32_t zhanhun = 0;
    int32_t qihun = 0, firstgeneraltid = 0, iconTid = 0, expsoul = 0, exploit = 0, reserved1 = 0, reserved2 = 0;
    int32_t gongHuiId = 0;
    char gongHuiNick[129] = {};
    int32_t gongHuiPositionID = 0;
};

// The first field that is missing ends the read: the reader logs its wire
// name, shows the protocol error box and releases the busy state.
bool readLoginReply(ac::BinaryReadStream& in, bool handshakeAnswer, LoginReply& r) {
    velkor::CheckedReader read(in);
    read.text("key", r.key); read.i16("isReg", r.isReg); read.i16("isRegnick", r.isRegnick);
    read.i16("isReggeneral", r.isReggeneral); read.i32("idx", r.idx); read.text("nick", r.nick);
    read.i16("level", r.level); read.i32("exp", r.exp); read.i32("expmax", r.expmax); read.i16("vip", r.vip);
    read.i32("gold", r.gold); read.i32("silver", r.silver); read.i16("stamina", r.stamina);
    read.i32("deltatime", r.deltatime); read.i32("increasepresecond", r.increasepresecond);
    read.i16("maxstamina", r.maxstamina); read.i16("pvpstamina", r.pvpstamina);
    read.i32("pvpdeltatime", r.pvpdeltatime); read.i32("pvpincreasepresecond", r.pvpincreasepresecond);
    read.i16("maxpvpstamina", r.maxpvpstamina); read.i16("maxPKGPreItem", r.maxPKGPreItem);
    read.i16("buyPKGNum", r.buyPKGNum); read.i16("warriors", r.warriors); read.i32("goldTotal", r.goldTotal);
    read.i32("totalDraw", r.totalDraw); read.i16("lastdrawtimes", r.lastdrawtimes);
    read.i32("prestige", r.prestige); read.i16("rechargeflag", r.rechargeflag);
    read.i16("buyEquipmentPKGNum", r.buyEquipmentPKGNum); read.i16("buyToolPKGNum", r.buyToolPKGNum);
    read.i16("buyTreasurePKGNum", r.buyTreasurePKGNum); read.i32("zhanhun", r.zhanhun);
    if (handshakeAnswer) {
        read.i32("qihun", r.qihun); read.i32("firstgeneraltid", r.firstgeneraltid); read.i32("iconTid", r.iconTid);
        read.i32("expsoul", r.expsoul); read.i32("exploit", r.exploit); read.i32("Reserved1", r.reserved1);
        read.i32("Reserved2", r.reserved2); read.i32("gongHuiId", r.gongHuiId);
        read.text("gongHuiNick", r.gongHuiNick); read.i32("gongHuiPositionID", r.gongHuiPositionID);
    }
    return read.ok();
}

// Remembers how the player signed in, so that the sign-in screen offers the
// same way next time: a platform account (1), or a guest or web account (2
// and 3), which also keeps the player id. Other kinds store nothing.
void rememberAccount(int loginType, int32_t playerId) {
    velkor::PlatformServices* defaults = velkor::PlatformServices::get();
    if (!defaults) return;
    switch (loginType) {
        case 1: defaults->setIntegerForKey("lastLoginState", 2); break;
        case 2:
        case 3:
            defaults->setIntegerForKey("lastLoginState", 1);
            defaults->setStringForKey("userPlayerUserIdx", std::to_string(playerId));
            break;
        default: return;
    }
    defaults->flush();
}

template <size_t N>
void copyText(char (&to)[N], const std::string& from) {
    const size_t n = std::min(from.size(), N - 1);
    std::memcpy(to, from.data(), n);
    to[n] = '\0';
}

}  // namespace

void msgQueue::replyLogin(ac::BinaryReadStream& in, int16_t command) {
    LoginReply r;
    const bool handshakeAnswer = command == kCmdHandshake;
    if (!readLoginReply(in, handshakeAnswer, r)) return;
    GameInfo* info = GameInfo::getInstance();
    CServerInfo server;
    info->getServerInfoByIndex(server, static_cast<unsigned>(info->getCurrentServerIndex()));
    char invitationCode[128] = {};
    int32_t playerId = r.idx, serverGid = server.gid;
    info->DecodeInvitationCode(invitationCode, sizeof invitationCode, &playerId, &serverGid);

    playerBaseInfo& p = info->getPlayerInfo();
    p.idx = r.idx;
    const std::string nick = gbkToUtf8(r.nick);
    if (p.nick[0] == '\0' || !nick.empty()) copyText(p.nick, nick);
    p.level = r.level;
    p.exp = r.exp;
    p.expmax = r.expmax;
    p.vip = r.vip;
    p.gold = r.gold;
    p.silver = r.silver;
    p.stamina = r.stamina;
    p.deltatime = r.deltatime;
    p.increasepresecond = r.increasepresecond;
    p.maxstamina = r.maxstamina;
    p.pvpstamina = r.pvpstamina;
    p.pvpdeltatime = r.pvpdeltatime;
    p.pvpincreasepresecond = r.pvpincreasepresecond;
    p.maxpvpstamina = r.maxpvpstamina;
    p.warriors = r.warriors;
    p.goldTotal = r.goldTotal;
    p.rechargeflag = r.rechargeflag;
    p.generalPKGNum = r.buyPKGNum;
    p.totalDraw = r.totalDraw;
    p.lastdrawtimes = r.lastdrawtimes;
    p.lastTimesOfRed = info->calcLastTimesOfRed(r.totalDraw);
    p.lastTimesOfGold = info->calcLastTimesOfGold(r.lastdrawtimes);
    p.prestige = r.prestige;
    p.buyEquipmentPKGNum = r.buyEquipmentPKGNum;
    p.buyToolPKGNum = r.buyToolPKGNum;
    p.buyTreasurePKGNum = r.buyTreasurePKGNum;
    p.warsoul = r.zhanhun;
    if (handshakeAnswer) {
        p.furtherValue = r.expsoul;
        p.exploit = r.exploit;
    }
    if (invitationCode[0] != '\0') copyText(p.invitationCode, invitationCode);
    rememberAccount(info->getLoginType(), r.idx);
    info->setLoginType(0);
    info->setTiLiTime(r.stamina, r.deltatime, r.increasepresecond);
    info->updatePlayerInfoByLevel();
    m_nickPending = r.isReg == 1 || r.isRegnick == 1;
    m_generalPending = r.isReg == 1 || r.isReggeneral == 1;
    Session::getInstance()->snResendLast();

    gameScene* scene = getCurrentScene();
    if (scene) {
        if (m_nickPending)
            scene->onSwitchAccount();
        else if (m_generalPending)
            scene->onSwitchAccountRegister();
        else
            scene->onSwitchAccountDone();
    }
    if (info->get_Enterforeground_flag()) {
        info->clear_Enterforeground_flag();
        info->set_update_PVPtime_flag();
    }
    info->getallchapter(info->getDegreeOfDifficulty());
    if (scene && scene->getSceneId() != kSceneLogin && scene->getSceneId() != kSceneSetNick) Session::getInstance()->snToGetNewAddInfo();
    if (handshakeAnswer) {
        p.qisoul = r.qihun;
        p.firstgeneraltid = r.firstgeneraltid;
        velkor::GeneralCardEx head;
        info->getGeneralInfoClient(head, r.iconTid, 0, 0, 0);
        info->sethandtid(head);
        p.gongHuiId = r.gongHuiId;
        std::memcpy(p.gongHuiNick, r.gongHuiNick, sizeof p.gongHuiNick);
        p.gongHuiPositionID = r.gongHuiPositionID;
    }
}

void msgQueue::onEmptyReply10002(ac::BinaryReadStream&) {}

bool msgQueue::replyNickResult(ac::BinaryReadStream& in) {
    int16_t dbret;
    if (!in.ReadInt16(dbret)) {
        LOGE("read dbret error");
        return false;
    }
    if (!m_nickPending) dbret = 0;
    if (gameScene* scene = getCurrentScene()) scene->onSetNickResult(dbret, m_generalPending);
    return true;
}

bool msgQueue::replyRole(ac::BinaryReadStream& in) {
    onEmptyReply10002(in);
    if (gameScene* scene = getCurrentScene()) scene->onSelectRoleReply();
    GameInfo::getInstance()->initAchievementList();
    return true;
}


// The three card counts: the total and the page count of one card list.
bool msgQueue::replyCardCount(ac::BinaryReadStream& in, int16_t command) {
    int16_t total, packageCount;
    if (!readCardCount(in, total, packageCount)) return false;
    GameInfo* info = GameInfo::getInstance();
    if (command == kCmdGetGeneralCount) info->setGeneralCardTotal(total);
    if (command == kCmdGetEquipmentCount) info->setEquipCardTotal(total);
    info->setCardListValue(packageCount);
    gameScene* scene = getCurrentScene();
    if (!scene) return true;
    switch (command) {
        case kCmdGetGeneralCount: scene->onGetGeneralCount(); break;
        case kCmdGetEquipmentCount: scene->onGetEquipmentCount(); break;
        default: scene->onGetFormationCount(total); break;
    }
    return true;
}

bool msgQueue::replyGeneralCount(ac::BinaryReadStream& in) { return replyCardCount(in, kCmdGetGeneralCount); }
bool msgQueue::replyEquipmentCount(ac::BinaryReadStream& in) { return replyCardCount(in, kCmdGetEquipmentCount); }
bool msgQueue::replyFormationCount(ac::BinaryReadStream& in) { return replyCardCount(in, kCmdGetFormationCount); }

bool msgQueue::replyFormationChange(ac::BinaryReadStream& in) {
    int32_t gid;
    if (!in.ReadInt32(gid)) {
        LOGE("read formationGid error");
        return false;
    }
    for (int i = 0; i < 9; ++i) {
        if (!in.ReadInt32(gid)) {
            LOGE("read GeneralGid error");
            return false;
        }
    }
    Session::getInstance()->snToGetPlayerPower();
    return true;
}

bool msgQueue::replyGeneralChangeDone(ac::BinaryReadStream&) {
    if (gameScene* scene = getCurrentScene()) scene->onChangeGeneralDone();
    return true;
}

bool msgQueue::replyCardsSold(ac::BinaryReadStream& in) {
    int32_t silver;
    if (!in.ReadInt32(silver)) {
        LOGE("read sliver2 error");
        return false;
    }
    GameInfo* info = GameInfo::getInstance();
    info->getPlayerInfo().silver = silver;
    gameScene* scene = gameScene::getCurrentScene();
    if (!scene) return true;
    switch (info->getBagContent()) {
        case 1: scene->onSelectCardDone(); scene->requestBagCards(); break;
        case 2: scene->onSelectCardDone(); scene->requestEquipCards(); break;
        case 4: scene->onSelectCardDone(); scene->requestFormationCards(); break;
        default: break;
    }
    return true;
}
