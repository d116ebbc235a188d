/*
 * Defines the X-macro list of every protocol command and expands it twice in this header: once
 * into the Command enum and once into requestBufferOf. Both expansions read only the first columns
 * of a row (name and id, and for the second also the request buffer) and drop the rest through a
 * variadic parameter. The stage, handling, handler and trace columns matter only to the other
 * expansions of the same list. A row must fill all seven columns, because a shifted column moves a
 * value into the wrong place for every user at once. Each name and each id may appear only once,
 * since both become unique identifiers or case labels below. Several rows may still share one
 * handler member, as the two login ids and the two item-use ids do.
 */
#ifndef VELKOR_TCPENGINE_COMMANDS_H
#define VELKOR_TCPENGINE_COMMANDS_H

// Every command of the game protocol, described once: the one place its id
// is written. A request and its reply carry the same id; broadcasts use ids
// of their own from the same range. A command the client asks for is named
// after its request builder (Session::snTo<Name>); one it only receives after
// the decoder that reads it. An "Old" id is the earlier of two ids that share
// one handling; the silent and empty replies are read by nothing.
//
// The command ids (kCmd<Name>), the request buffers of the builders, the
// dispatch's route table and the fuzzer's starting frames are all drawn from
// VELKOR_COMMANDS, one X(...) a command, sorted by id:
//
//   X(Name, id, request buffer, stage, handling, handler, trace)
//
//   request buffer  bytes of the request frame RequestFrame(kCmd<Name>)
//                   writes into; 0 when the client never sends the command
//   stage           how the dispatch takes a reply with this id:
//                   Reply         the scene's reply hook (busy state released),
//                                 the handling, then the scene's guide hook
//                   ReplyNoGuide  as Reply, without the guide hook
//                   Ahead         the handling in place of the reply hook; then
//                                 the id meets the default (a logged "cmd = %d
//                                 error") and the guide hook, as an id
//                                 without a description does
//                   Alone         the handling and nothing else
//   handling        Decoder  a msgQueue decoder, void(ac::BinaryReadStream&)
//                   Inline   a reply the dispatcher reads itself, answering
//                            false when a read failed (no guide hook)
//                   Nothing  read by nothing
//                   Default  the default: the logged "cmd = %d error"
//   handler         the msgQueue member of a Decoder or Inline handling, else _
//   trace           a DEBUG line written before the handling, or nullptr

#include <cstdint>

// clang-format off
#define VELKOR_COMMANDS(X) \
    X(Login,                                  10000, 0,    Alone,        Decoder, replyLogin,                               nullptr)                                        \
    X(SetNick,                                10001, 1024, Reply,        Inline,  replyNickResult,                          nullptr)                                        \
    X(SelectRoleOld,                          10002, 0,    Reply,        Inline,  replyRole,                                nullptr)                                        \
    X(GetGeneralInBattle,                     10003, 0,    Alone,        Decoder, getGeneralInbattlePKG,                    "CMD_GET_GENERALS_INTOBATTLE_C2S2C")            \
    X(GetGeneralByGid,                        10004, 0,    Reply,        Decoder, onGetGeneralByGid,                        "CMD_GET_GENERAL_BYGID_C2S2C")                  \
    X(GetGeneralCount,                        10005, 1024, Reply,        Inline,  replyGeneralCount,                        "CMD_GET_GENERAL_COUNT_C2S2C")                  \
    X(GetGeneralPrePage,                      10006, 0,    Reply,        Decoder, getGeneralPrePagePKG,                     "CMD_GET_GENERAL_PREPAGE_C2S2C")                \
    X(GetEquipmentByGid,                      10007, 0,    Reply,        Decoder, getQuipmentByGidPKG,                      "CMD_GET_EQUIPMENT_BYGID")                      \
    X(GetEquipmentCount,                      10008, 1024, Reply,        Inline,  replyEquipmentCount,                      nullptr)                                        \
    X(GetEquipmentPrePage,                    10009, 0,    Reply,        Decoder, onGetEquipmentPrepagePKG,                 "CMD_GET_EQUIPMENT_PREPAGE_C2S2C")              \
    X(GetFormationByGid,                      10013, 0,    Reply,        Decoder, onGetFormationByGid,                      "read CMD_GET_FORMATION_BYGID_C2S2C error")     \
    X(GetFormationCount,                      10014, 1024, Reply,        Inline,  replyFormationCount,                      nullptr)                                        \
    X(GetFormationPrePage,                    10015, 0,    Reply,        Decoder, onGetFormationPrePage,                    "read CMD_GET_FORMATION_PREPAGE_C2S2C error")   \
    X(GetDrawCardRemainingCDTime,             10016, 1024, Reply,        Decoder, onGetDrawCardRemainingCDTime,             "read CMD_GET_DRAWCARD_REMAINING_CDTIME error") \
    X(DrawGeneralCard,                        10017, 1024, Reply,        Decoder, toDrawGeneralCardPKG,                     nullptr)                                        \
    X(BroadcastFormationByGid,                10018, 0,    Alone,        Decoder, replyFormationBroadcast,                  "CMD_BROADCAST_FORMATION_BYGID_S2C")            \
    X(BroadcastEquipmentByGid,                10020, 0,    Alone,        Decoder, boardCastEquipmentByGidPKG,               "CMD_BROADCAST_EQUIPMENT_BYGID_S2C")            \
    X(ChangeEquipment,                        10021, 1024, Reply,        Decoder, onChangeEquipmetPKG,                      "CMD_CHANGE_EQUIPMENT_C2S2C")                   \
    X(SendTeamSlotCards,                      10022, 1024, Reply,        Default, _,                                        nullptr)                                        \
    X(ChangeFormationInBattle,                10023, 0,    Reply,        Inline,  replyFormationChange,                     "CMD_CHANGE_FORMATION_INBATTLE_C2S2C")          \
    X(ChangeGeneralInBattle,                  10024, 0,    Reply,        Inline,  replyGeneralChangeDone,                   nullptr)                                        \
    X(CalculateEffect,                        10025, 0,    Reply,        Decoder, onCalculateEffect,                        "CMD_CALCULATE_EFFECT_C2S2C")                   \
    X(StartWarPve,                            10026, 1024, Reply,        Decoder, onStartWarPve,                            "read CMD_START_WAR_PVE_C2S2C error")           \
    X(StartWarPvp,                            10027, 0,    Reply,        Decoder, onStartWarPvp,                            "read CMD_START_WAR_PVP_C2S2C error")           \
    X(NotifyEnterGame,                        10028, 1024, Ahead,        Nothing, _,                                        nullptr)                                        \
    X(GetEquipmentStatusByGid,                10029, 1024, Reply,        Decoder, onEquipmenyStatusByGid,                   nullptr)                                        \
    X(GetSkillStatusByGid,                    10030, 0,    Reply,        Decoder, onSkillStatusByGid,                       nullptr)                                        \
    X(CalculateEffectLists,                   10031, 0,    Reply,        Decoder, onCalculateEffectlists,                   nullptr)                                        \
    X(UpdateGeneralCard,                      10032, 1024, Reply,        Decoder, onUpdateGeneralCard,                      "CMD_UPDATE_GENERALCARD_C2S2C")                 \
    X(GetUpdateEquipCard,                     10033, 32,   Reply,        Decoder, onGetUpdateEquipCard,                     "CMD_UPDATE_EQUIPCARD_C2S2C")                   \
    X(GetUpdateFormationCard,                 10034, 1024, Reply,        Decoder, onGetUpdateFormationCard,                 "CMD_UPDATE_FORMATIONCARD_C2S2C")               \
    X(UpdateSkillCard,                        10035, 0,    Reply,        Decoder, onGetUpdateSkillCard,                     "CMD_UPDATE_SKILLCARD_C2S2C")                   \
    X(GetReinforceGeneralCardInfo,            10036, 1024, Reply,        Decoder, onGetReinforceGeneralCardInfo,            "CMD_GET_REINFORCE_GENERALCARD_INFO_C2S2C")     \
    X(GetReinforceInfoByGeneralGid,           10037, 0,    Reply,        Decoder, onGetReinforceInfoByGeneralGid,           "CMD_GET_REINFORCEINFO_BYGENERALGID_C2S2C")     \
    X(ReinforceGeneralCard,                   10038, 0,    Reply,        Decoder, onGetReinforceGeneralCard,                "CMD_REINFORCE_GENERALCARD_C2S2C")              \
    X(GetCanReinforceEquipCard,               10039, 1024, Reply,        Decoder, onGetCanReinforceEquipCard,               "CMD_GET_CAN_REINFORCE_EQUIPCARD_C2S2C")        \
    X(GetReinforceInfoByEquipGid,             10040, 0,    Reply,        Decoder, ongetReinforceInfoByEquipGid,             "CMD_GET_REINFORCEINFO_BYEQUIPGID_C2S2C")       \
    X(ReinforceEquipCard,                     10041, 0,    Reply,        Decoder, onReinforceEquipCard,                     nullptr)                                        \
    X(GetMaterialInfo,                        10043, 16,   Reply,        Decoder, onGetMaterialInfo,                        nullptr)                                        \
    X(BroadcastWarResult,                     10044, 0,    Ahead,        Decoder, onBroadcastWarResult,                     nullptr)                                        \
    X(BroadcastWarProcessInfo,                10045, 0,    Ahead,        Decoder, onBroadcastWarProcessInfo,                nullptr)                                        \
    X(GetMaxGameLevelTid,                     10046, 1024, Reply,        Decoder, onGetMaxGameLevelTid,                     "CMD_GET_MAX_GAMELEVEL_TID")                    \
    X(GetGameLevelInfoByChapterId,            10047, 1024, Reply,        Decoder, onGetGameLevelInfobyChapterId,            "CMD_GET_GAMELEVELINFO_BYCHAPTERID")            \
    X(GetBroadcastEndWarPve,                  10048, 1024, ReplyNoGuide, Decoder, onGetBroadCastEndWarPve,                  "CMD_BROADCAST_END_WAR_PVE_S2C")                \
    X(SilentReply10049,                       10049, 0,    Reply,        Nothing, _,                                        nullptr)                                        \
    X(BuyProps,                               10050, 16,   Reply,        Decoder, onBuyProps,                               nullptr)                                        \
    X(UsePropsOld,                            10051, 0,    Reply,        Decoder, onUseProps,                               nullptr)                                        \
    X(SellCards,                              10052, 1024, Reply,        Inline,  replyCardsSold,                           nullptr)                                        \
    X(GetUserAchievement,                     10053, 0,    Alone,        Decoder, onGetUserAchievement,                     nullptr)                                        \
    X(GetUserLevelUpAchievement,              10054, 0,    Alone,        Decoder, onGetUserLevelUpAchievement,              nullptr)                                        \
    X(GetUserPassWarGateAchievement,          10055, 0,    Alone,        Decoder, onGetUserPassWarGateAchievement,          nullptr)                                        \
    X(GetUserKillBossAchievement,             10056, 0,    Alone,        Decoder, onGetUserKillBossAchievement,             nullptr)                                        \
    X(GetUserReceiveAchievement,              10057, 16,   Reply,        Decoder, onGetUserRecieveAchievement,              nullptr)                                        \
    X(GetUserLevelUp,                         10058, 0,    Reply,        Decoder, onGetUserLevelUp,                         nullptr)                                        \
    X(GetRobberyMaterialShowInfo,             10059, 0,    Reply,        Decoder, onGetRobberyMaterialShowInfo,             nullptr)                                        \
    X(GetCombineMaterial,                     10060, 16,   Reply,        Decoder, onGetCombineMaterial,                     nullptr)                                        \
    X(GetMaterialPlayerInfo,                  10061, 16,   Reply,        Decoder, onGetMaterialPlayerInfo,                  nullptr)                                        \
    X(GetResultOfFightBack,                   10063, 16,   Reply,        Decoder, onGetResultOfFightBack,                   nullptr)                                        \
    X(ReLoadPlayerinfo,                       10064, 16,   Reply,        Decoder, onReLoadPlayerinfo,                       nullptr)                                        \
    X(GetActiveResult,                        10065, 1024, Reply,        Decoder, onGetActiveResult,                        nullptr)                                        \
    X(GetActiveSucceed,                       10066, 1024, Reply,        Decoder, onGetActiveSucceed,                       nullptr)                                        \
    X(GetMsgReward,                           10067, 16,   Reply,        Decoder, onGet_GetMsgReward,                       nullptr)                                        \
    X(RemoveMessage,                          10068, 16,   Reply,        Decoder, onGetReadMessage,                         nullptr)                                        \
    X(GetRankTenPlayerInfo,                   10069, 16,   Reply,        Decoder, onGetRankTenPlayerInfo,                   nullptr)                                        \
    X(GetRankNearPlayerInfo,                  10070, 16,   Reply,        Decoder, onGetRankNearPlayerInfo,                  nullptr)                                        \
    X(GetRankChallengeResult,                 10071, 16,   Reply,        Decoder, onGetRankChallengeResult,                 nullptr)                                        \
    X(GetZeroTimeRank,                        10072, 16,   Reply,        Decoder, onGetZerotimeRank,                        nullptr)                                        \
    X(GetRankReward,                          10073, 16,   Reply,        Decoder, onGetRankReward,                          nullptr)                                        \
    X(ExecMsgReward,                          10074, 16,   Reply,        Decoder, onExecMsgReward,                          nullptr)                                        \
    X(GetBindingThirdPartyAccount,            10075, 112,  Reply,        Decoder, onGetBindingThirdPartyAccount,            nullptr)                                        \
    X(GetOneKeyCardInfo,                      10076, 1024, Reply,        Decoder, onGetOneKeyCardInfo,                      nullptr)                                        \
    X(SetChapterDifficulty,                   10077, 16,   Ahead,        Decoder, onEmptyReply10077,                        nullptr)                                        \
    X(SilentReply10078,                       10078, 0,    Reply,        Nothing, _,                                        nullptr)                                        \
    X(GetTQTPlayerInfo,                       10079, 16,   Reply,        Decoder, onGetTQTPlayerInfo,                       nullptr)                                        \
    X(GetIllustrated,                         10080, 16,   Reply,        Decoder, onGetIllustrated,                         nullptr)                                        \
    X(PrepareShengJie,                        10081, 32,   Reply,        Decoder, onPrepareShengJie,                        nullptr)                                        \
    X(StartShengJie,                          10082, 16,   Reply,        Decoder, onStartShengJie,                          nullptr)                                        \
    X(GetActivityInfo,                        10083, 16,   Reply,        Decoder, onGetActivityInfo,                        nullptr)                                        \
    X(GetActivityReward,                      10084, 16,   Reply,        Decoder, onGetActivityReward,                      nullptr)                                        \
    X(PrepareLoginGift,                       10085, 16,   Reply,        Decoder, onPropareLoginGift,                       nullptr)                                        \
    X(ReceiveLoginGift,                       10086, 16,   Reply,        Decoder, onReciveLoginGift,                        nullptr)                                        \
    X(GetCoinTreeStatus,                      10087, 16,   Reply,        Decoder, onGetCoinTreeStatu,                       nullptr)                                        \
    X(GetCoinTreeReward,                      10088, 16,   Reply,        Decoder, onGetCoinTreeReward,                      nullptr)                                        \
    X(GetAllActivityState,                    10089, 16,   Reply,        Decoder, onGetAllActivityState,                    nullptr)                                        \
    X(GetPlayerPower,                         10090, 16,   Reply,        Decoder, onGetPlayerPower,                         nullptr)                                        \
    X(GetWorldBossStatus,                     10091, 32,   Reply,        Decoder, onGetWorldBossStatu,                      nullptr)                                        \
    X(GetWorldBossHarm,                       10092, 16,   Reply,        Decoder, onGetWorldBossHarm,                       nullptr)                                        \
    X(GetWordBossAttack,                      10093, 32,   Reply,        Decoder, onWorldBossAttack,                        nullptr)                                        \
    X(GetFriendListInfo,                      10094, 16,   Reply,        Decoder, onGetFriendListInfo,                      nullptr)                                        \
    X(GetPlayerInfo,                          10095, 16,   Reply,        Decoder, onGetPlayerInfo,                          nullptr)                                        \
    X(GetWorldBossListInfo,                   10096, 32,   Reply,        Decoder, onGetWorldBossListInfo,                   nullptr)                                        \
    X(GetWorldBossAttackCD,                   10097, 16,   Reply,        Decoder, onGetWorldBossAttackCD,                   nullptr)                                        \
    X(WorldBossCourage,                       10098, 32,   Reply,        Decoder, onWorldBossCourage,                       nullptr)                                        \
    X(GetInviteInfo,                          10099, 16,   Reply,        Decoder, onGetInviteInfo,                          nullptr)                                        \
    X(GetInviteState,                         10100, 16,   Reply,        Decoder, onGetInviteState,                         nullptr)                                        \
    X(GetInviteReward,                        10101, 16,   Reply,        Decoder, onGetInviteReward,                        nullptr)                                        \
    X(GetInvitedResult,                       10102, 16,   Reply,        Decoder, onGetInvitedResult,                       nullptr)                                        \
    X(GetWorldBossHarmListInfo,               10103, 32,   Reply,        Decoder, onGetWorldBossHarmListInfo,               nullptr)                                        \
    X(GetOpenCardInfo,                        10104, 0,    Reply,        Decoder, onGetOpenCardInfo,                        nullptr)                                        \
    X(GetOpenCardReward,                      10105, 0,    Reply,        Decoder, onGetOpenCardReward,                      nullptr)                                        \
    X(GetOpenCardFreeCount,                   10106, 16,   Reply,        Decoder, onGetOpenCardFreeCount,                   nullptr)                                        \
    X(GetEnemyList,                           10107, 16,   Reply,        Decoder, onGetEnemyList,                           nullptr)                                        \
    X(EraseFriend,                            10108, 16,   Reply,        Decoder, onToEraseFriend,                          nullptr)                                        \
    X(GetGaveGiftState,                       10109, 16,   Reply,        Decoder, onGetGaveGiftState,                       nullptr)                                        \
    X(GiveGiftToFriend,                       10110, 16,   Reply,        Decoder, onGiveGiftToFriend,                       nullptr)                                        \
    X(GetReceiveFriendGiftList,               10111, 0,    Reply,        Decoder, onGetReciveFriendGiftList,                nullptr)                                        \
    X(GetFriendGift,                          10112, 256,  Reply,        Decoder, onGetFriendGift,                          nullptr)                                        \
    X(SendMessageToFriend,                    10113, 256,  Reply,        Decoder, onSendMessageToFriend,                    nullptr)                                        \
    X(GetAutoUpdateEquipCard,                 10114, 32,   Reply,        Decoder, onGetAutoUpdateEquipCard,                 nullptr)                                        \
    X(GetAutoUpdateFormationCard,             10115, 32,   Reply,        Decoder, onGetAutoUpdateFormationCard,             nullptr)                                        \
    X(GetYueKaStatus,                         10116, 32,   Reply,        Decoder, onGetYueKaStatu,                          nullptr)                                        \
    X(GetChapterStarInfo,                     10118, 32,   Reply,        Decoder, onGetChapterStarInfo,                     nullptr)                                        \
    X(GetChapterStarReward,                   10119, 32,   Reply,        Decoder, onGetChapterStarReward,                   nullptr)                                        \
    X(GetChapterStarRewardInfo,               10120, 32,   Reply,        Decoder, onGetChapterStarRewardInfo,               nullptr)                                        \
    X(GetBattleRewardAfterMultiFightAtOnce,   10121, 32,   Reply,        Decoder, onGetBattleRewardAfterMultiFightAtOnce,   nullptr)                                        \
    X(GetResultOfResetBattle,                 10122, 32,   Reply,        Decoder, onGetResultOfResetBattle,                 nullptr)                                        \
    X(GetSwitchAccount,                       10123, 0,    Reply,        Decoder, onGetSwitchAccount,                       nullptr)                                        \
    X(GetResetMultiFightCD,                   10124, 32,   Reply,        Decoder, onGetResetMultiFightCD,                   nullptr)                                        \
    X(GetThirdPartyShareSuccess,              10125, 32,   Reply,        Decoder, onGetThirdPartyShareSuccess,              nullptr)                                        \
    X(GetPrestigeGoodsInTongQueTai,           10126, 32,   Reply,        Decoder, onGetPretigeGoodsInTongqueTai,            nullptr)                                        \
    X(GetPrestigeGoodsExchangeInTongQueTai,   10127, 32,   Reply,        Decoder, onGetPtetigeGoodsExchangeInTongquetai,    nullptr)                                        \
    X(GetPlayerRankStatusInfo,                10128, 0,    Reply,        Decoder, onGetPlayerRankStatusInfo,                nullptr)                                        \
    X(GetAllPlayerRankBaseInfo,               10129, 32,   Reply,        Decoder, onGetAllPlayerRankBaseInfo,               nullptr)                                        \
    X(GetAddBagMaxNum,                        10130, 32,   Reply,        Decoder, onGetAddBagMaxNum,                        nullptr)                                        \
    X(GetMessageBattle,                       10131, 32,   Reply,        Decoder, onGetMessageBattle,                       nullptr)                                        \
    X(GetUpdateEquipCard_BaoWu,               10132, 1024, Reply,        Decoder, onGetUpdateEquipCard_BaoWu,               nullptr)                                        \
    X(GetEnemyListNum,                        10133, 0,    Reply,        Decoder, onGetEnemyListNum,                        nullptr)                                        \
    X(SilentReply10134,                       10134, 0,    Reply,        Nothing, _,                                        nullptr)                                        \
    X(GetAllWorldBossTime,                    10136, 32,   Reply,        Decoder, onGetAllWorldBossTime,                    nullptr)                                        \
    X(GetGiftCodeReward,                      10137, 1024, Reply,        Decoder, onGetGiftCodeReward,                      nullptr)                                        \
    X(UseProps,                               10138, 16,   Reply,        Decoder, onUseProps,                               nullptr)                                        \
    X(GetCovertStoreInfo,                     10139, 32,   Reply,        Decoder, onGetCovertStoreInfo,                     nullptr)                                        \
    X(GetCovertStoreReward,                   10140, 32,   Reply,        Decoder, onGetCovertStoreReward,                   nullptr)                                        \
    X(GetNewAddInfo,                          10142, 1024, Ahead,        Decoder, onGetNewAddInfo,                          nullptr)                                        \
    X(GetSearchFriendInfo,                    10143, 64,   Reply,        Decoder, onGetSearchFriendInfo,                    nullptr)                                        \
    X(EmptyReply10144,                        10144, 0,    Reply,        Decoder, onEmptyReply10144,                        nullptr)                                        \
    X(GetAddNewFriendSendMessage,             10145, 32,   Reply,        Decoder, onGetAddNewFriendSendMessage,             nullptr)                                        \
    X(EmptyReply10146,                        10146, 0,    Reply,        Decoder, onEmptyReply10146,                        nullptr)                                        \
    X(EmptyReply10147,                        10147, 0,    Reply,        Decoder, onEmptyReply10147,                        nullptr)                                        \
    X(GetActiveBattleResultOld,               10148, 0,    Reply,        Decoder, onGetActiveBattleResult,                  nullptr)                                        \
    X(GetActiveBattleTimes,                   10149, 0,    Reply,        Decoder, onGetActiveBattleTimes,                   nullptr)                                        \
    X(GetActivityOpenFlag,                    10150, 1024, Reply,        Decoder, onGetActivityOpenFlag,                    nullptr)                                        \
    X(ActivityChargeAndConsumeGetStatus,      10151, 1024, Reply,        Decoder, onActivityChargeAndConsumeGetStatus,      nullptr)                                        \
    X(GetChargeAndConsume,                    10152, 1024, Reply,        Decoder, onGetChargeAndConsume,                    nullptr)                                        \
    X(GetUpdateUserInfo,                      10153, 0,    Reply,        Decoder, onGetUpDateUserInfo,                      nullptr)                                        \
    X(GetRankListInfo,                        10154, 1024, Reply,        Decoder, onGetRankListInfo,                        nullptr)                                        \
    X(GetSmeltingCardInfo,                    10155, 1024, Reply,        Decoder, onGetSmeltingCardInfoBack,                nullptr)                                        \
    X(GetLeaderMsg,                           10156, 0,    Reply,        Decoder, onGetLeaderMsg,                           nullptr)                                        \
    X(GetActivityInfoRound3,                  10157, 1024, Reply,        Decoder, onGetActivityInfoRound3Back,              nullptr)                                        \
    X(GetHandlerRound3BtnCmd,                 10158, 1024, Reply,        Decoder, onGetHandlerRound3BtnCmd,                 nullptr)                                        \
    X(SendSmeltingBagFlag,                    10159, 1024, Reply,        Default, _,                                        nullptr)                                        \
    X(GetGeneralPrepageAndLock,               10160, 1024, Reply,        Decoder, onGetGeneraPrepageAndLock,                nullptr)                                        \
    X(GetEquipmentPrepageAndLock,             10161, 1024, Reply,        Decoder, onGetEquipmentPrepageAndLock,             nullptr)                                        \
    X(GetFormationPrepageAndLock,             10162, 1024, Reply,        Decoder, onGetFormationPrepageAndLock,             nullptr)                                        \
    X(GetLockCard,                            10163, 1024, Reply,        Decoder, onGetLockCard,                            nullptr)                                        \
    X(GetRobberyMaterialResult,               10164, 1024, Reply,        Decoder, onGetRobberyMaterialResult,               nullptr)                                        \
    X(GetYueKaReward,                         10165, 32,   Reply,        Decoder, onGetYueKaReward,                         nullptr)                                        \
    X(GetWorldBossWeekListInfo,               10166, 0,    Reply,        Decoder, onGetWorldBossWeekListInfo,               nullptr)                                        \
    X(GetFriendInfoMsg,                       10167, 1024, Reply,        Decoder, onGetFriendInfoMsg,                       nullptr)                                        \
    X(GetChangeFriendInfoMsg,                 10168, 1024, Reply,        Decoder, onGetChangeFriendInfoMsg,                 nullptr)                                        \
    X(GetRewardCenterStatus,                  10169, 16,   Reply,        Decoder, onGetRewardCenterStatus,                  nullptr)                                        \
    X(GetRewardCenterGoods,                   10170, 16,   Reply,        Decoder, onGetRewardCenterGoods,                   nullptr)                                        \
    X(GetTongQueTaiCDInfo,                    10171, 0,    Reply,        Decoder, onGetTongQueTaiCDInfo,                    nullptr)                                        \
    X(GetRankChallengeResultNew,              10172, 0,    Reply,        Decoder, onGetRankChallengeResultNew,              nullptr)                                        \
    X(GetActiveBattleTimesNew,                10173, 1024, Reply,        Decoder, onGetActiveBattleTimesNew,                nullptr)                                        \
    X(GetActiveBattleResult,                  10174, 1024, Reply,        Decoder, onGetActiveBattleResult,                  nullptr)                                        \
    X(ChangeGeneralInBattleNew,               10176, 1024, Reply,        Inline,  replyGeneralChangeDone,                   nullptr)                                        \
    X(GetGeneralInBattleNew,                  10177, 0,    Alone,        Decoder, getGeneralInbattleNewPKG,                 "CMD_GET_GENERAL_INBATTLE_NEW_C2S2C")           \
    X(GetRebirthCard,                         10178, 1024, Reply,        Decoder, ongetReBrithCard,                         nullptr)                                        \
    X(LoginNew,                               10179, 0,    Alone,        Decoder, replyLogin,                               nullptr)                                        \
    X(GetSwitchAccountNew,                    10180, 0,    Reply,        Decoder, onGetSwitchAccountNew,                    nullptr)                                        \
    X(ChangeFormationInBattleNew,             10181, 1024, Reply,        Inline,  replyFormationChange,                     "CMD_CHANGE_FORMATION_INBATTLE_NEW_C2S2C")      \
    X(GetBroadMessage,                        10182, 1024, Ahead,        Decoder, onGetBroadMessage,                        nullptr)                                        \
    X(GetProps,                               10183, 16,   Reply,        Decoder, onGetProps,                               nullptr)                                        \
    X(SelectRole,                             10184, 1024, Reply,        Inline,  replyRole,                                nullptr)                                        \
    X(GetStarClimbTheTowerWar,                10186, 256,  Reply,        Decoder, onGetStarClimbTheTowerWar,                nullptr)                                        \
    X(GetClimbTheTowerReset,                  10187, 256,  Reply,        Decoder, onGetClimbTheTowerReset,                  nullptr)                                        \
    X(GetClimbTheTowerRebirth,                10188, 256,  Reply,        Decoder, onGetClimbTheTowerRebirth,                nullptr)                                        \
    X(GetClimbTheTowerStatus,                 10189, 256,  Reply,        Decoder, onGetClimbTheTowerStatus,                 nullptr)                                        \
    X(GetClimbTheTowerSwiping,                10190, 256,  Reply,        Decoder, onGetClimbTheTowerSwiping,                nullptr)                                        \
    X(ChangeHand,                             10191, 1024, Reply,        Decoder, onChangeHand,                             nullptr)                                        \
    X(ChangeName,                             10192, 1024, Reply,        Decoder, onChangeName,                             nullptr)                                        \
    X(GetClimbTheTowerInspire,                10193, 256,  Reply,        Decoder, onGetClimbTheTowerInspire,                nullptr)                                        \
    X(Handshake,                              10194, 0,    Alone,        Decoder, replyHandshake,                           nullptr)                                        \
    X(GetSwitchAccountIconNew,                10195, 50,   Reply,        Decoder, onGetSwitchAccountIconNew,                nullptr)                                        \
    X(GetClimbTheTowerRank,                   10196, 256,  Reply,        Decoder, onGetClimbTheTowerRank,                   nullptr)                                        \
    X(GetGongHuiApplication,                  10197, 1024, Reply,        Decoder, onGetGongHuiApplication,                  nullptr)                                        \
    X(GetGongHuiApplicationList,              10198, 1024, Reply,        Decoder, onGetGongHuiApplicationList,              nullptr)                                        \
    X(GetGongHuiAppointer,                    10199, 1024, Reply,        Decoder, onGetGongHuiAppionter,                    nullptr)                                        \
    X(CreateNewGongHui,                       10200, 1024, Reply,        Decoder, onCreateNewGongHui,                       nullptr)                                        \
    X(GetGongHuiListByPage,                   10201, 1024, Reply,        Decoder, onGetGongHuiListByPage,                   nullptr)                                        \
    X(GetGongHuiListByKey,                    10202, 1024, Reply,        Decoder, onGetGongHuiListByKay,                    nullptr)                                        \
    X(GetGongHuiMemberList,                   10203, 1024, Reply,        Decoder, onGetGOngHuiMemberList,                   nullptr)                                        \
    X(GetGongHuiRankByNum,                    10204, 1024, Reply,        Decoder, onGetGOngHuiRankByNum,                    nullptr)                                        \
    X(ChangeGongHuiInfo,                      10205, 1024, Reply,        Decoder, onChangeGongHuiInfo,                      nullptr)                                        \
    X(GetGongHuiStatus,                       10206, 0,    Reply,        Decoder, onGetGongHuiStatus,                       nullptr)                                        \
    X(ShengJiGongHuiBuilding,                 10207, 1024, Reply,        Decoder, onShengJiGongHuiBuiding,                  nullptr)                                        \
    X(GetGongHuiJuanZi,                       10208, 1024, Reply,        Decoder, onGetGongHuiJuanZi,                       nullptr)                                        \
    X(GetGongHuiJuanZiList,                   10209, 1024, Reply,        Decoder, onGetGongHuiJuanZiList,                   nullptr)                                        \
    X(GetGongHuiPlayerApplication,            10210, 1024, Reply,        Decoder, onGetGongHuiPlayerApplication,            nullptr)                                        \
    X(GetWorldTongQueTaiListByCenterServer,   10211, 256,  Reply,        Decoder, onGetWorldTongQueTaiListByCenterServer,   nullptr)                                        \
    X(GetWorldTongQueTaiStatusByCenterServer, 10212, 256,  Reply,        Decoder, onGetWorldTongQueTaiStatusByCenterServer, nullptr)                                        \
    X(GetWorldTongQueTaiWar,                  10213, 1024, Reply,        Decoder, onGetWorldTongQueTaiwar,                  nullptr)                                        \
    X(GetWorldTongQueTaiPlayerInfo,           10214, 1024, Reply,        Decoder, onGetWorldTongQueTaiPlayerInfo,           nullptr)                                        \
    X(GetGongHuiShopStatus,                   10215, 1024, Reply,        Decoder, onGetGongHuiShopStatus,                   nullptr)                                        \
    X(GetGongHuiShopGoods,                    10216, 1024, Reply,        Decoder, onGetGongHuiShopGoods,                    nullptr)                                        \
    X(GetAllWorldBossHarmInfoByCenterServer,  10217, 256,  Reply,        Decoder, onGetAllWorldBossHarmInfoByCenterServer,  nullptr)                                        \
    X(GetFriendsWarResult,                    10218, 1024, Reply,        Decoder, onGetFriendsWarResult,                    nullptr)                                        \
    X(GetOpenCardInfoNew,                     10219, 16,   Reply,        Decoder, onGetOpenCardInfoNew,                     nullptr)                                        \
    X(GetOpenCardRewardNew,                   10220, 16,   Reply,        Decoder, onGetOpenCardRewardNew,                   nullptr)                                        \
    X(GetFriendsRecommendationResult,         10221, 16,   Reply,        Decoder, onGetFriendsrecommendationResult,         nullptr)                                        \
    X(GetHeroFuBenStatus,                     10222, 1024, Reply,        Decoder, onGetHeroFuBenStatus,                     nullptr)                                        \
    X(GetHeroFuBenWarInfo,                    10223, 0,    Reply,        Decoder, onGetHeroFuBenWarInfo,                    nullptr)                                        \
    X(GetHeroFuBenOpenInfo,                   10224, 1024, Reply,        Decoder, onGetHeroFuBenOpenInfo,                   nullptr)                                        \
    X(GetXuanShangListOld,                    10225, 0,    Reply,        Decoder, onGetXuanShangList,                       nullptr)                                        \
    X(GetWantedManInfo,                       10226, 50,   Reply,        Decoder, onGetWantedManInfo,                       nullptr)                                        \
    X(GetLockWantedResult,                    10227, 50,   Reply,        Decoder, onGetLockWantedResult,                    nullptr)                                        \
    X(GetWantedFightResult,                   10228, 50,   Reply,        Decoder, onGetWantedFightResult,                   nullptr)                                        \
    X(GetOpenHeroFuBenWar,                    10229, 1024, Reply,        Decoder, onGetOpenHeroFuBenWar,                    nullptr)                                        \
    X(GetHeroFuBenWarBattle,                  10230, 1024, Reply,        Decoder, onGetHeroFuBenWarBattle,                  nullptr)                                        \
    X(GetXuanShangList,                       10231, 32,   Reply,        Decoder, onGetXuanShangList,                       nullptr)                                        \
    X(GetWantedManOtherFightResult,           10232, 32,   Reply,        Decoder, onGetWantedManOtherFightResult,           nullptr)                                        \
    X(GetAllWantedCount,                      10233, 16,   Reply,        Decoder, onGetAllWantedCount,                      nullptr)                                        \
    X(GetShouYeActivityState,                 10234, 16,   Reply,        Decoder, onGetShouYeActivityState,                 nullptr)                                        \
    X(GongHuiBaoMing,                         10235, 1024, Reply,        Decoder, onGongHuiBaoMing,                         nullptr)                                        \
    X(GongHuiJoinBattle,                      10236, 1024, Reply,        Decoder, onGongHuiJoinBattle,                      nullptr)                                        \
    X(GetGongHuiBattleStatus,                 10237, 1024, Reply,        Decoder, onGetGongHuiBattleStatus,                 nullptr)                                        \
    X(GetSocietyWarStatus,                    10238, 1024, Reply,        Decoder, ongetSocietyWarStatus,                    nullptr)                                        \
    X(GetSocietyWarRetByRoundnum,             10239, 1024, Reply,        Decoder, ongetSocietyWarRetByRoundnum,             nullptr)                                        \
    X(GetLastSocietyWarInfo,                  10240, 256,  Reply,        Decoder, ongetLastSocietyWarInfo,                  nullptr)                                        \
    X(GetEquipOpenHole,                       10241, 256,  Reply,        Decoder, onGetEquipOpenHole,                       nullptr)                                        \
    X(GetEquipInsertGem,                      10242, 256,  Reply,        Decoder, onGetEquipInsertGem,                      nullptr)                                        \
    X(GetPluckEquipGem,                       10243, 256,  Reply,        Decoder, onGetPluckEquipGem,                       nullptr)                                        \
    X(GetHeChengGem,                          10244, 256,  Reply,        Decoder, onGetHeChengGem,                          nullptr)                                        \
    X(GetGemInfo,                             10245, 256,  Reply,        Decoder, onGetGemInfo,                             nullptr)                                        \
    X(GetEquipGemInfo,                        10246, 256,  Reply,        Decoder, onGetEquipGemInfo,                        nullptr)                                        \
    X(EquipInfoAndGemInfoByPage,              10247, 0,    Reply,        Decoder, EquipInfoAndGemInfoByPage,                nullptr)                                        \
    X(GetGongHuiStatusNew,                    10248, 1024, Reply,        Decoder, onGetGongHuiStatusNew,                    nullptr)

// clang-format on

enum Command : int16_t {
// Takes the name and id and lets the variadic tail swallow the other five columns. Each row
// becomes kCmd<Name> = id; for example, the Login row yields kCmdLogin = 10000 and the GetProps
// row yields kCmdGetProps = 10183.
#define VELKOR_COMMAND_ID(name, id, ...) kCmd##name = id,
    // Each expanded row ends with a comma, which is allowed after the last enumerator, so the last
    // row needs no special form. Because the enum's underlying type is int16_t, every id must fit
    // in it (at most 32767); a row with a larger id stops compilation here, since an enumerator of
    // an enum with a fixed underlying type must be representable in that type.
    VELKOR_COMMANDS(VELKOR_COMMAND_ID)
#undef VELKOR_COMMAND_ID
};

// The buffer a request of the command is written into; 0 for a command the
// client never sends, which no frame fits.
constexpr uint32_t requestBufferOf(int command) {
    // Being constexpr, the lookup can feed a constant expression when the command is known at
    // compile time. The int parameter takes either a Command or a raw id read from a frame. A row
    // whose buffer column is 0 and an id with no row both give 0, so the result alone does not
    // tell the two apart.
    switch (command) {
// Each row becomes one case that returns its buffer column; the backslash joins the two lines into
// a single macro, and the variadic tail drops the stage, handling, handler and trace. For example,
// the GetMaterialInfo row expands to case 10043: return 16;
#define VELKOR_COMMAND_BUFFER(name, id, buffer, ...) \
    case id: return buffer;
        // Expands into one case per row, so two rows with the same id would give duplicate case
        // labels and fail to compile. Traced through: 10164 meets the GetRobberyMaterialResult
        // case and returns 1024, 10000 meets the Login case and returns its 0, and 10010, which
        // falls between rows, meets no case and takes the default 0.
        VELKOR_COMMANDS(VELKOR_COMMAND_BUFFER)
#undef VELKOR_COMMAND_BUFFER
        default: return 0;
    }
}

#endif
