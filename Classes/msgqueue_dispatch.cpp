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
#include "decoders/ScreenLinks.h"
#include "gamescene.h"
#include "msgqueue.h"
#include "taskmanage/TaskManage.h"
#include "tcpengine/CodeConvert.h"
#include "tcpengine/PlatformServices.h"
#include "tcpengine/ProtocolStream.h"
#include "tcpengine/session.h"
#include "tcpengine/util/log.h"

namespace {

using Handling = msgQueue::Route::Handling;

// Sorted by id; an id missing here takes the default.
constexpr msgQueue::Route kRoutes[] = {
    {10001, Handling::Inline, nullptr, &msgQueue::replyNickResult},
    {10002, Handling::Inline, nullptr, &msgQueue::replyRole},
    {10004, Handling::Decoder, &msgQueue::onGetGeneralByGid, nullptr, "CMD_GET_GENERAL_BYGID_C2S2C"},
    {10005, Handling::Inline, nullptr, &msgQueue::replyGeneralCount, "CMD_GET_GENERAL_COUNT_C2S2C"},
    {10006, Handling::Decoder, &msgQueue::getGeneralPrePagePKG, nullptr, "CMD_GET_GENERAL_PREPAGE_C2S2C"},
    {10007, Handling::Decoder, &msgQueue::getQuipmentByGidPKG, nullptr, "CMD_GET_EQUIPMENT_BYGID"},
    {10008, Handling::Inline, nullptr, &msgQueue::replyEquipmentCount},
    {10009, Handling::Decoder, &msgQueue::onGetEquipmentPrepagePKG, nullptr, "CMD_GET_EQUIPMENT_PREPAGE_C2S2C"},
    {10013, Handling::Decoder, &msgQueue::onGetFormationByGid, nullptr, "read CMD_GET_FORMATION_BYGID_C2S2C error"},
    {10014, Handling::Inline, nullptr, &msgQueue::replyFormationCount},
    {10015, Handling::Decoder, &msgQueue::onGetFormationPrePage, nullptr, "read CMD_GET_FORMATION_PREPAGE_C2S2C error"},
    {10016, Handling::Decoder, &msgQueue::onGetDrawCardRemainingCDTime, nullptr, "read CMD_GET_DRAWCARD_REMAINING_CDTIME error"},
    {10017, Handling::Decoder, &msgQueue::toDrawGeneralCardPKG, nullptr},
    {10021, Handling::Decoder, &msgQueue::onChangeEquipmetPKG, nullptr, "CMD_CHANGE_EQUIPMENT_C2S2C"},
    {10023, Handling::Inline, nullptr, &msgQueue::replyFormationChange, "CMD_CHANGE_FORMATION_INBATTLE_C2S2C"},
    {10024, Handling::Inline, nullptr, &msgQueue::replyGeneralChangeDone},
    {10025, Handling::Decoder, &msgQueue::onCalculateEffect, nullptr, "CMD_CALCULATE_EFFECT_C2S2C"},
    {10026, Handling::Decoder, &msgQueue::onStartWarPve, nullptr, "read CMD_START_WAR_PVE_C2S2C error"},
    {10027, Handling::Decoder, &msgQueue::onStartWarPvp, nullptr, "read CMD_START_WAR_PVP_C2S2C error"},
    {10029, Handling::Decoder, &msgQueue::onEquipmenyStatusByGid, nullptr},
    {10030, Handling::Decoder, &msgQueue::onSkillStatusByGid, nullptr},
    {10031, Handling::Decoder, &msgQueue::onCalculateEffectlists, nullptr},
    {10032, Handling::Decoder, &msgQueue::onUpdateGeneralCard, nullptr, "CMD_UPDATE_GENERALCARD_C2S2C"},
    {10033, Handling::Decoder, &msgQueue::onGetUpdateEquipCard, nullptr, "CMD_UPDATE_EQUIPCARD_C2S2C"},
    {10034, Handling::Decoder, &msgQueue::onGetUpdateFormationCard, nullptr, "CMD_UPDATE_FORMATIONCARD_C2S2C"},
    {10035, Handling::Decoder, &msgQueue::onGetUpdateSkillCard, nullptr, "CMD_UPDATE_SKILLCARD_C2S2C"},
    {10036, Handling::Decoder, &msgQueue::onGetReinforceGeneralCardInfo, nullptr, "CMD_GET_REINFORCE_GENERALCARD_INFO_C2S2C"},
    {10037, Handling::Decoder, &msgQueue::onGetReinforceInfoByGeneralGid, nullptr, "CMD_GET_REINFORCEINFO_BYGENERALGID_C2S2C"},
    {10038, Handling::Decoder, &msgQueue::onGetReinforceGeneralCard, nullptr, "CMD_REINFORCE_GENERALCARD_C2S2C"},
    {10039, Handling::Decoder, &msgQueue::onGetCanReinforceEquipCard, nullptr, "CMD_GET_CAN_REINFORCE_EQUIPCARD_C2S2C"},
    {10040, Handling::Decoder, &msgQueue::ongetReinforceInfoByEquipGid, nullptr, "CMD_GET_REINFORCEINFO_BYEQUIPGID_C2S2C"},
    {10041, Handling::Decoder, &msgQueue::onReinforceEquipCard, nullptr},
    {10043, Handling::Decoder, &msgQueue::onGetMaterialInfo, nullptr},
    {10046, Handling::Decoder, &msgQueue::onGetMaxGameLevelTid, nullptr, "CMD_GET_MAX_GAMELEVEL_TID"},
    {10047, Handling::Decoder, &msgQueue::onGetGameLevelInfobyChapterId, nullptr, "CMD_GET_GAMELEVELINFO_BYCHAPTERID"},
    {10048, Handling::Decoder, &msgQueue::onGetBroadCastEndWarPve, nullptr, "CMD_BROADCAST_END_WAR_PVE_S2C", false},
    {10049, Handling::Nothing},
    {10050, Handling::Decoder, &msgQueue::onBuyProps, nullptr},
    {10051, Handling::Decoder, &msgQueue::onUseProps, nullptr},
    {10052, Handling::Inline, nullptr, &msgQueue::replyCardsSold},
    {10057, Handling::Decoder, &msgQueue::onGetUserRecieveAchievement, nullptr},
    {10058, Handling::Decoder, &msgQueue::onGetUserLevelUp, nullptr},
    {10059, Handling::Decoder, &msgQueue::onGetRobberyMaterialShowInfo, nullptr},
    {10060, Handling::Decoder, &msgQueue::onGetCombineMaterial, nullptr},
    {10061, Handling::Decoder, &msgQueue::onGetMaterialPlayerInfo, nullptr},
    {10063, Handling::Decoder, &msgQueue::onGetResultOfFightBack, nullptr},
    {10064, Handling::Decoder, &msgQueue::onReLoadPlayerinfo, nullptr},
    {10065, Handling::Decoder, &msgQueue::onGetActiveResult, nullptr},
    {10066, Handling::Decoder, &msgQueue::onGetActiveSucceed, nullptr},
    {10067, Handling::Decoder, &msgQueue::onGet_GetMsgReward, nullptr},
    {10068, Handling::Decoder, &msgQueue::onGetReadMessage, nullptr},
    {10069, Handling::Decoder, &msgQueue::onGetRankTenPlayerInfo, nullptr},
    {10070, Handling::Decoder, &msgQueue::onGetRankNearPlayerInfo, nullptr},
    {10071, Handling::Decoder, &msgQueue::onGetRankChallengeResult, nullptr},
    {10072, Handling::Decoder, &msgQueue::onGetZerotimeRank, nullptr},
    {10073, Handling::Decoder, &msgQueue::onGetRankReward, nullptr},
    {10074, Handling::Decoder, &msgQueue::onExecMsgReward, nullptr},
    {10075, Handling::Decoder, &msgQueue::onGetBindingThirdPartyAccount, nullptr},
    {10076, Handling::Decoder, &msgQueue::onGetOneKeyCardInfo, nullptr},
    {10078, Handling::Nothing},
    {10079, Handling::Decoder, &msgQueue::onGetTQTPlayerInfo, nullptr},
    {10080, Handling::Decoder, &msgQueue::onGetIllustrated, nullptr},
    {10081, Handling::Decoder, &msgQueue::onPrepareShengJie, nullptr},
    {10082, Handling::Decoder, &msgQueue::onStartShengJie, nullptr},
    {10083, Handling::Decoder, &msgQueue::onGetActivityInfo, nullptr},
    {10084, Handling::Decoder, &msgQueue::onGetActivityReward, nullptr},
    {10085, Handling::Decoder, &msgQueue::onPropareLoginGift, nullptr},
    {10086, Handling::Decoder, &msgQueue::onReciveLoginGift, nullptr},
    {10087, Handling::Decoder, &msgQueue::onGetCoinTreeStatu, nullptr},
    {10088, Handling::Decoder, &msgQueue::onGetCoinTreeReward, nullptr},
    {10089, Handling::Decoder, &msgQueue::onGetAllActivityState, nullptr},
    {10090, Handling::Decoder, &msgQueue::onGetPlayerPower, nullptr},
    {10091, Handling::Decoder, &msgQueue::onGetWorldBossStatu, nullptr},
    {10092, Handling::Decoder, &msgQueue::onGetWorldBossHarm, nullptr},
    {10093, Handling::Decoder, &msgQueue::onWorldBossAttack, nullptr},
    {10094, Handling::Decoder, &msgQueue::onGetFriendListInfo, nullptr},
    {10095, Handling::Decoder, &msgQueue::onGetPlayerInfo, nullptr},
    {10096, Handling::Decoder, &msgQueue::onGetWorldBossListInfo, nullptr},
    {10097, Handling::Decoder, &msgQueue::onGetWorldBossAttackCD, nullptr},
    {10098, Handling::Decoder, &msgQueue::onWorldBossCourage, nullptr},
    {10099, Handling::Decoder, &msgQueue::onGetInviteInfo, nullptr},
    {10100, Handling::Decoder, &msgQueue::onGetInviteState, nullptr},
    {10101, Handling::Decoder, &msgQueue::onGetInviteReward, nullptr},
    {10102, Handling::Decoder, &msgQueue::onGetInvitedResult, nullptr},
    {10103, Handling::Decoder, &msgQueue::onGetWorldBossHarmListInfo, nullptr},
    {10104, Handling::Decoder, &msgQueue::onGetOpenCardInfo, nullptr},
    {10105, Handling::Decoder, &msgQueue::onGetOpenCardReward, nullptr},
    {10106, Handling::Decoder, &msgQueue::onGetOpenCardFreeCount, nullptr},
    {10107, Handling::Decoder, &msgQueue::onGetEnemyList, nullptr},
    {10108, Handling::Decoder, &msgQueue::onToEraseFriend, nullptr},
    {10109, Handling::Decoder, &msgQueue::onGetGaveGiftState, nullptr},
    {10110, Handling::Decoder, &msgQueue::onGiveGiftToFriend, nullptr},
    {10111, Handling::Decoder, &msgQueue::onGetReciveFriendGiftList, nullptr},
    {10112, Handling::Decoder, &msgQueue::onGetFriendGift, nullptr},
    {10113, Handling::Decoder, &msgQueue::onSendMessageToFriend, nullptr},
    {10114, Handling::Decoder, &msgQueue::onGetAutoUpdateEquipCard, nullptr},
    {10115, Handling::Decoder, &msgQueue::onGetAutoUpdateFormationCard, nullptr},
    {10116, Handling::Decoder, &msgQueue::onGetYueKaStatu, nullptr},
    {10118, Handling::Decoder, &msgQueue::onGetChapterStarInfo, nullptr},
    {10119, Handling::Decoder, &msgQueue::onGetChapterStarReward, nullptr},
    {10120, Handling::Decoder, &msgQueue::onGetChapterStarRewardInfo, nullptr},
    {10121, Handling::Decoder, &msgQueue::onGetBattleRewardAfterMultiFightAtOnce, nullptr},
    {10122, Handling::Decoder, &msgQueue::onGetResultOfResetBattle, nullptr},
    {10123, Handling::Decoder, &msgQueue::onGetSwitchAccount, nullptr},
    {10124, Handling::Decoder, &msgQueue::onGetResetMultiFightCD, nullptr},
    {10125, Handling::Decoder, &msgQueue::onGetThirdPartyShareSuccess, nullptr},
    {10126, Handling::Decoder, &msgQueue::onGetPretigeGoodsInTongqueTai, nullptr},
    {10127, Handling::Decoder, &msgQueue::onGetPtetigeGoodsExchangeInTongquetai, nullptr},
    {10128, Handling::Decoder, &msgQueue::onGetPlayerRankStatusInfo, nullptr},
    {10129, Handling::Decoder, &msgQueue::onGetAllPlayerRankBaseInfo, nullptr},
    {10130, Handling::Decoder, &msgQueue::onGetAddBagMaxNum, nullptr},
    {10131, Handling::Decoder, &msgQueue::onGetMessageBattle, nullptr},
    {10132, Handling::Decoder, &msgQueue::onGetUpdateEquipCard_BaoWu, nullptr},
    {10133, Handling::Decoder, &msgQueue::onGetEnemyListNum, nullptr},
    {10134, Handling::Nothing},
    {10136, Handling::Decoder, &msgQueue::onGetAllWorldBossTime, nullptr},
    {10137, Handling::Decoder, &msgQueue::onGetGiftCodeReward, nullptr},
    {10138, Handling::Decoder, &msgQueue::onUseProps, nullptr},
    {10139, Handling::Decoder, &msgQueue::onGetCovertStoreInfo, nullptr},
    {10140, Handling::Decoder, &msgQueue::onGetCovertStoreReward, nullptr},
    {10143, Handling::Decoder, &msgQueue::onGetSearchFriendInfo, nullptr},
    {10144, Handling::Decoder, &msgQueue::onEmptyReply10144, nullptr},
    {10145, Handling::Decoder, &msgQueue::onGetAddNewFriendSendMessage, nullptr},
    {10146, Handling::Decoder, &msgQueue::onEmptyReply10146, nullptr},
    {10147, Handling::Decoder, &msgQueue::onEmptyReply10147, nullptr},
    {10148, Handling::Decoder, &msgQueue::onGetActiveBattleResult, nullptr},
    {10149, Handling::Decoder, &msgQueue::onGetActiveBattleTimes, nullptr},
    {10150, Handling::Decoder, &msgQueue::onGetActivityOpenFlag, nullptr},
    {10151, Handling::Decoder, &msgQueue::onActivityChargeAndConsumeGetStatus, nullptr},
    {10152, Handling::Decoder, &msgQueue::onGetChargeAndConsume, nullptr},
    {10153, Handling::Decoder, &msgQueue::onGetUpDateUserInfo, nullptr},
    {10154, Handling::Decoder, &msgQueue::onGetRankListInfo, nullptr},
    {10155, Handling::Decoder, &msgQueue::onGetSmeltingCardInfoBack, nullptr},
    {10156, Handling::Decoder, &msgQueue::onGetLeaderMsg, nullptr},
    {10157, Handling::Decoder, &msgQueue::onGetActivityInfoRound3Back, nullptr},
    {10158, Handling::Decoder, &msgQueue::onGetHandlerRound3BtnCmd, nullptr},
    {10160, Handling::Decoder, &msgQueue::onGetGeneraPrepageAndLock, nullptr},
    {10161, Handling::Decoder, &msgQueue::onGetEquipmentPrepageAndLock, nullptr},
    {10162, Handling::Decoder, &msgQueue::onGetFormationPrepageAndLock, nullptr},
    {10163, Handling::Decoder, &msgQueue::onGetLockCard, nullptr},
    {10164, Handling::Decoder, &msgQueue::onGetRobberyMaterialResult, nullptr},
    {10165, Handling::Decoder, &msgQueue::onGetYueKaReward, nullptr},
    {10166, Handling::Decoder, &msgQueue::onGetWorldBossWeekListInfo, nullptr},
    {10167, Handling::Decoder, &msgQueue::onGetFriendInfoMsg, nullptr},
    {10168, Handling::Decoder, &msgQueue::onGetChangeFriendInfoMsg, nullptr},
    {10169, Handling::Decoder, &msgQueue::onGetRewardCenterStatus, nullptr},
    {10170, Handling::Decoder, &msgQueue::onGetRewardCenterGoods, nullptr},
    {10171, Handling::Decoder, &msgQueue::onGetTongQueTaiCDInfo, nullptr},
    {10172, Handling::Decoder, &msgQueue::onGetRankChallengeResultNew, nullptr},
    {10173, Handling::Decoder, &msgQueue::onGetActiveBattleTimesNew, nullptr},
    {10174, Handling::Decoder, &msgQueue::onGetActiveBattleResult, nullptr},
    {10176, Handling::Inline, nullptr, &msgQueue::replyGeneralChangeDone},
    {10178, Handling::Decoder, &msgQueue::ongetReBrithCard, nullptr},
    {10180, Handling::Decoder, &msgQueue::onGetSwitchAccountNew, nullptr},
    {10181, Handling::Inline, nullptr, &msgQueue::replyFormationChange, "CMD_CHANGE_FORMATION_INBATTLE_NEW_C2S2C"},
    {10183, Handling::Decoder, &msgQueue::onGetProps, nullptr},
    {10184, Handling::Inline, nullptr, &msgQueue::replyRole},
    {10186, Handling::Decoder, &msgQueue::onGetStarClimbTheTowerWar, nullptr},
    {10187, Handling::Decoder, &msgQueue::onGetClimbTheTowerReset, nullptr},
    {10188, Handling::Decoder, &msgQueue::onGetClimbTheTowerRebirth, nullptr},
    {10189, Handling::Decoder, &msgQueue::onGetClimbTheTowerStatus, nullptr},
    {10190, Handling::Decoder, &msgQueue::onGetClimbTheTowerSwiping, nullptr},
    {10191, Handling::Decoder, &msgQueue::onChangeHand, nullptr},
    {10192, Handling::Decoder, &msgQueue::onChangeName, nullptr},
    {10193, Handling::Decoder, &msgQueue::onGetClimbTheTowerInspire, nullptr},
    {10195, Handling::Decoder, &msgQueue::onGetSwitchAccountIconNew, nullptr},
    {10196, Handling::Decoder, &msgQueue::onGetClimbTheTowerRank, nullptr},
    {10197, Handling::Decoder, &msgQueue::onGetGongHuiApplication, nullptr},
    {10198, Handling::Decoder, &msgQueue::onGetGongHuiApplicationList, nullptr},
    {10199, Handling::Decoder, &msgQueue::onGetGongHuiAppionter, nullptr},
    {10200, Handling::Decoder, &msgQueue::onCreateNewGongHui, nullptr},
    {10201, Handling::Decoder, &msgQueue::onGetGongHuiListByPage, nullptr},
    {10202, Handling::Decoder, &msgQueue::onGetGongHuiListByKay, nullptr},
    {10203, Handling::Decoder, &msgQueue::onGetGOngHuiMemberList, nullptr},
    {10204, Handling::Decoder, &msgQueue::onGetGOngHuiRankByNum, nullptr},
    {10205, Handling::Decoder, &msgQueue::onChangeGongHuiInfo, nullptr},
    {10206, Handling::Decoder, &msgQueue::onGetGongHuiStatus, nullptr},
    {10207, Handling::Decoder, &msgQueue::onShengJiGongHuiBuiding, nullptr},
    {10208, Handling::Decoder, &msgQueue::onGetGongHuiJuanZi, nullptr},
    {10209, Handling::Decoder, &msgQueue::onGetGongHuiJuanZiList, nullptr},
    {10210, Handling::Decoder, &msgQueue::onGetGongHuiPlayerApplication, nullptr},
    {10211, Handling::Decoder, &msgQueue::onGetWorldTongQueTaiListByCenterServer, nullptr},
    {10212, Handling::Decoder, &msgQueue::onGetWorldTongQueTaiStatusByCenterServer, nullptr},
    {10213, Handling::Decoder, &msgQueue::onGetWorldTongQueTaiwar, nullptr},
    {10214, Handling::Decoder, &msgQueue::onGetWorldTongQueTaiPlayerInfo, nullptr},
    {10215, Handling::Decoder, &msgQueue::onGetGongHuiShopStatus, nullptr},
    {10216, Handling::Decoder, &msgQueue::onGetGongHuiShopGoods, nullptr},
    {10217, Handling::Decoder, &msgQueue::onGetAllWorldBossHarmInfoByCenterServer, nullptr},
    {10218, Handling::Decoder, &msgQueue::onGetFriendsWarResult, nullptr},
    {10219, Handling::Decoder, &msgQueue::onGetOpenCardInfoNew, nullptr},
    {10220, Handling::Decoder, &msgQueue::onGetOpenCardRewardNew, nullptr},
    {10221, Handling::Decoder, &msgQueue::onGetFriendsrecommendationResult, nullptr},
    {10222, Handling::Decoder, &msgQueue::onGetHeroFuBenStatus, nullptr},
    {10223, Handling::Decoder, &msgQueue::onGetHeroFuBenWarInfo, nullptr},
    {10224, Handling::Decoder, &msgQueue::onGetHeroFuBenOpenInfo, nullptr},
    {10225, Handling::Decoder, &msgQueue::onGetXuanShangList, nullptr},
    {10226, Handling::Decoder, &msgQueue::onGetWantedManInfo, nullptr},
    {10227, Handling::Decoder, &msgQueue::onGetLockWantedResult, nullptr},
    {10228, Handling::Decoder, &msgQueue::onGetWantedFightResult, nullptr},
    {10229, Handling::Decoder, &msgQueue::onGetOpenHeroFuBenWar, nullptr},
    {10230, Handling::Decoder, &msgQueue::onGetHeroFuBenWarBattle, nullptr},
    {10231, Handling::Decoder, &msgQueue::onGetXuanShangList, nullptr},
    {10232, Handling::Decoder, &msgQueue::onGetWantedManOtherFightResult, nullptr},
    {10233, Handling::Decoder, &msgQueue::onGetAllWantedCount, nullptr},
    {10234, Handling::Decoder, &msgQueue::onGetShouYeActivityState, nullptr},
    {10235, Handling::Decoder, &msgQueue::onGongHuiBaoMing, nullptr},
    {10236, Handling::Decoder, &msgQueue::onGongHuiJoinBattle, nullptr},
    {10237, Handling::Decoder, &msgQueue::onGetGongHuiBattleStatus, nullptr},
    {10238, Handling::Decoder, &msgQueue::ongetSocietyWarStatus, nullptr},
    {10239, Handling::Decoder, &msgQueue::ongetSocietyWarRetByRoundnum, nullptr},
    {10240, Handling::Decoder, &msgQueue::ongetLastSocietyWarInfo, nullptr},
    {10241, Handling::Decoder, &msgQueue::onGetEquipOpenHole, nullptr},
    {10242, Handling::Decoder, &msgQueue::onGetEquipInsertGem, nullptr},
    {10243, Handling::Decoder, &msgQueue::onGetPluckEquipGem, nullptr},
    {10244, Handling::Decoder, &msgQueue::onGetHeChengGem, nullptr},
    {10245, Handling::Decoder, &msgQueue::onGetGemInfo, nullptr},
    {10246, Handling::Decoder, &msgQueue::onGetEquipGemInfo, nullptr},
    {10247, Handling::Decoder, &msgQueue::EquipInfoAndGemInfoByPage, nullptr},
    {10248, Handling::Decoder, &msgQueue::onGetGongHuiStatusNew, nullptr},
};

void releaseBusyState() {
    CTaskEvent event(kEventReplySeen);
    CTaskManage::sendEvent(event);
}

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

    gameScene* scene = getCurrentScene();
    bool replyHook = true;
    switch (command) {
        case 10000:
        case 10179:
        case 10194:
            replyLogin(in, command);
            return;
        case 10003:
            LOGD("CMD_GET_GENERALS_INTOBATTLE_C2S2C");
            getGeneralInbattlePKG(in, scene);
            return;
        case 10177:
            LOGD("CMD_GET_GENERAL_INBATTLE_NEW_C2S2C");
            getGeneralInbattleNewPKG(in, scene);
            return;
        case 10018:
            LOGD("CMD_BROADCAST_FORMATION_BYGID_S2C");
            boardCastFormationByGidPKG(in);
            if (scene) {
                scene->onGetPlayerPower();
                scene->onBoardCastEquipment();
            }
            return;
        case 10020:
            LOGD("CMD_BROADCAST_EQUIPMENT_BYGID_S2C");
            boardCastEquipmentByGidPKG(in);
            return;
        case 10053: onGetUserAchievement(in); return;
        case 10054: onGetUserLevelUpAchievement(in); return;
        case 10055: onGetUserPassWarGateAchievement(in); return;
        case 10056: onGetUserKillBossAchievement(in); return;
        case 10044: onBroadcastWarResult(in); replyHook = false; break;
        case 10045: onBroadcastWarProcessInfo(in); replyHook = false; break;
        case 10077: onEmptyReply10077(in); replyHook = false; break;
        case 10142: onGetNewAddInfo(in); replyHook = false; break;
        case 10182: onGetBroadMessage(in); replyHook = false; break;
        case 10028: replyHook = false; break;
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

// Reads named fields in order and stops at the first that is missing,
// logging its wire name.
class FieldReader {
public:
    explicit FieldReader(ac::BinaryReadStream& in) : in_(in) {}
    bool ok() const { return ok_; }
    FieldReader& operator()(const char* name, int16_t& v) { return check(name, ok_ && in_.ReadInt16(v)); }
    FieldReader& operator()(const char* name, int32_t& v) { return check(name, ok_ && in_.ReadInt32(v)); }
    // A text must leave room for its terminator.
    template <size_t N>
    FieldReader& operator()(const char* name, char (&text)[N]) {
        int length = 0;
        return check(name, ok_ && in_.ReadCString(text, N - 1, length));
    }

private:
    FieldReader& check(const char* name, bool read) {
        if (ok_ && !read) LOGE("read %s error", name);
        ok_ = ok_ && read;
        return *this;
    }
    ac::BinaryReadStream& in_;
    bool ok_ = true;
};

bool readLoginReply(ac::BinaryReadStream& in, bool handshakeAnswer, LoginReply& r) {
    FieldReader read(in);
    read("key", r.key)("isReg", r.isReg)("isRegnick", r.isRegnick)("isReggeneral", r.isReggeneral)("idx", r.idx)(
        "nick", r.nick)("level", r.level)("exp", r.exp)("expmax", r.expmax)("vip", r.vip)("gold", r.gold)(
        "silver", r.silver)("stamina", r.stamina)("deltatime", r.deltatime)("increasepresecond", r.increasepresecond)(
        "maxstamina", r.maxstamina)("pvpstamina", r.pvpstamina)("pvpdeltatime", r.pvpdeltatime)(
        "pvpincreasepresecond", r.pvpincreasepresecond)("maxpvpstamina", r.maxpvpstamina)(
        "maxPKGPreItem", r.maxPKGPreItem)("buyPKGNum", r.buyPKGNum)("warriors", r.warriors)("goldTotal", r.goldTotal)(
        "totalDraw", r.totalDraw)("lastdrawtimes", r.lastdrawtimes)("prestige", r.prestige)(
        "rechargeflag", r.rechargeflag)("buyEquipmentPKGNum", r.buyEquipmentPKGNum)("buyToolPKGNum", r.buyToolPKGNum)(
        "buyTreasurePKGNum", r.buyTreasurePKGNum)("zhanhun", r.zhanhun);
    if (handshakeAnswer)
        read("qihun", r.qihun)("firstgeneraltid", r.firstgeneraltid)("iconTid", r.iconTid)("expsoul", r.expsoul)(
            "exploit", r.exploit)("Reserved1", r.reserved1)("Reserved2", r.reserved2)("gongHuiId", r.gongHuiId)(
            "gongHuiNick", r.gongHuiNick)("gongHuiPositionID", r.gongHuiPositionID);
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
    const bool handshakeAnswer = command == Session::kHandshakeCommand;
    if (!readLoginReply(in, handshakeAnswer, r)) {
        velkor::ScreenLinks::get().messageBox("协议解析问题", "BUG");
        releaseBusyState();
        return;
    }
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
    if (scene && scene->getSceneId() != 200 && scene->getSceneId() != 300) Session::getInstance()->snToGetNewAddInfo();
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
    if (command == 10005) info->setGeneralCardTotal(total);
    if (command == 10008) info->setEquipCardTotal(total);
    info->setCardListValue(packageCount);
    gameScene* scene = getCurrentScene();
    if (!scene) return true;
    switch (command) {
        case 10005: scene->onGetGeneralCount(); break;
        case 10008: scene->onGetEquipmentCount(); break;
        default: scene->onGetFormationCount(total); break;
    }
    return true;
}

bool msgQueue::replyGeneralCount(ac::BinaryReadStream& in) { return replyCardCount(in, 10005); }
bool msgQueue::replyEquipmentCount(ac::BinaryReadStream& in) { return replyCardCount(in, 10008); }
bool msgQueue::replyFormationCount(ac::BinaryReadStream& in) { return replyCardCount(in, 10014); }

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
