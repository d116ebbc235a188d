#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/GameInfo.h"
#include "decoders/ScreenLinks.h"
#include "msgqueue.h"
#include "protocol/ProtocolTestSupport.h"

namespace {

using protocol_test::Bytes;
using protocol_test::i16;
using protocol_test::i32;
using protocol_test::reply;
using protocol_test::str;
using Handling = msgQueue::Route::Handling;
using Decoder = void (msgQueue::*)(ac::BinaryReadStream&);

struct DecoderRoute {
    int id;
    Decoder decoder;
};

// Every id that goes to a decoder, with the decoder it goes to.
const DecoderRoute kDecoderRoutes[] = {
        {10004, &msgQueue::onGetGeneralByGid},
        {10006, &msgQueue::getGeneralPrePagePKG},
        {10007, &msgQueue::getQuipmentByGidPKG},
        {10009, &msgQueue::onGetEquipmentPrepagePKG},
        {10013, &msgQueue::onGetFormationByGid},
        {10015, &msgQueue::onGetFormationPrePage},
        {10016, &msgQueue::onGetDrawCardRemainingCDTime},
        {10017, &msgQueue::toDrawGeneralCardPKG},
        {10021, &msgQueue::onChangeEquipmetPKG},
        {10025, &msgQueue::onCalculateEffect},
        {10026, &msgQueue::onStartWarPve},
        {10027, &msgQueue::onStartWarPvp},
        {10029, &msgQueue::onEquipmenyStatusByGid},
        {10030, &msgQueue::onSkillStatusByGid},
        {10031, &msgQueue::onCalculateEffectlists},
        {10032, &msgQueue::onUpdateGeneralCard},
        {10033, &msgQueue::onGetUpdateEquipCard},
        {10034, &msgQueue::onGetUpdateFormationCard},
        {10035, &msgQueue::onGetUpdateSkillCard},
        {10036, &msgQueue::onGetReinforceGeneralCardInfo},
        {10037, &msgQueue::onGetReinforceInfoByGeneralGid},
        {10038, &msgQueue::onGetReinforceGeneralCard},
        {10039, &msgQueue::onGetCanReinforceEquipCard},
        {10040, &msgQueue::ongetReinforceInfoByEquipGid},
        {10041, &msgQueue::onReinforceEquipCard},
        {10043, &msgQueue::onGetMaterialInfo},
        {10046, &msgQueue::onGetMaxGameLevelTid},
        {10047, &msgQueue::onGetGameLevelInfobyChapterId},
        {10048, &msgQueue::onGetBroadCastEndWarPve},
        {10050, &msgQueue::onBuyProps},
        {10051, &msgQueue::onUseProps},
        {10057, &msgQueue::onGetUserRecieveAchievement},
        {10058, &msgQueue::onGetUserLevelUp},
        {10059, &msgQueue::onGetRobberyMaterialShowInfo},
        {10060, &msgQueue::onGetCombineMaterial},
        {10061, &msgQueue::onGetMaterialPlayerInfo},
        {10063, &msgQueue::onGetResultOfFightBack},
        {10064, &msgQueue::onReLoadPlayerinfo},
        {10065, &msgQueue::onGetActiveResult},
        {10066, &msgQueue::onGetActiveSucceed},
        {10067, &msgQueue::onGet_GetMsgReward},
        {10068, &msgQueue::onGetReadMessage},
        {10069, &msgQueue::onGetRankTenPlayerInfo},
        {10070, &msgQueue::onGetRankNearPlayerInfo},
        {10071, &msgQueue::onGetRankChallengeResult},
        {10072, &msgQueue::onGetZerotimeRank},
        {10073, &msgQueue::onGetRankReward},
        {10074, &msgQueue::onExecMsgReward},
        {10075, &msgQueue::onGetBindingThirdPartyAccount},
        {10076, &msgQueue::onGetOneKeyCardInfo},
        {10079, &msgQueue::onGetTQTPlayerInfo},
        {10080, &msgQueue::onGetIllustrated},
        {10081, &msgQueue::onPrepareShengJie},
        {10082, &msgQueue::onStartShengJie},
        {10083, &msgQueue::onGetActivityInfo},
        {10084, &msgQueue::onGetActivityReward},
        {10085, &msgQueue::onPropareLoginGift},
        {10086, &msgQueue::onReciveLoginGift},
        {10087, &msgQueue::onGetCoinTreeStatu},
        {10088, &msgQueue::onGetCoinTreeReward},
        {10089, &msgQueue::onGetAllActivityState},
        {10090, &msgQueue::onGetPlayerPower},
        {10091, &msgQueue::onGetWorldBossStatu},
        {10092, &msgQueue::onGetWorldBossHarm},
        {10093, &msgQueue::onWorldBossAttack},
        {10094, &msgQueue::onGetFriendListInfo},
        {10095, &msgQueue::onGetPlayerInfo},
        {10096, &msgQueue::onGetWorldBossListInfo},
        {10097, &msgQueue::onGetWorldBossAttackCD},
        {10098, &msgQueue::onWorldBossCourage},
        {10099, &msgQueue::onGetInviteInfo},
        {10100, &msgQueue::onGetInviteState},
        {10101, &msgQueue::onGetInviteReward},
        {10102, &msgQueue::onGetInvitedResult},
        {10103, &msgQueue::onGetWorldBossHarmListInfo},
        {10104, &msgQueue::onGetOpenCardInfo},
        {10105, &msgQueue::onGetOpenCardReward},
        {10106, &msgQueue::onGetOpenCardFreeCount},
        {10107, &msgQueue::onGetEnemyList},
        {10108, &msgQueue::onToEraseFriend},
        {10109, &msgQueue::onGetGaveGiftState},
        {10110, &msgQueue::onGiveGiftToFriend},
        {10111, &msgQueue::onGetReciveFriendGiftList},
        {10112, &msgQueue::onGetFriendGift},
        {10113, &msgQueue::onSendMessageToFriend},
        {10114, &msgQueue::onGetAutoUpdateEquipCard},
        {10115, &msgQueue::onGetAutoUpdateFormationCard},
        {10116, &msgQueue::onGetYueKaStatu},
        {10118, &msgQueue::onGetChapterStarInfo},
        {10119, &msgQueue::onGetChapterStarReward},
        {10120, &msgQueue::onGetChapterStarRewardInfo},
        {10121, &msgQueue::onGetBattleRewardAfterMultiFightAtOnce},
        {10122, &msgQueue::onGetResultOfResetBattle},
        {10123, &msgQueue::onGetSwitchAccount},
        {10124, &msgQueue::onGetResetMultiFightCD},
        {10125, &msgQueue::onGetThirdPartyShareSuccess},
        {10126, &msgQueue::onGetPretigeGoodsInTongqueTai},
        {10127, &msgQueue::onGetPtetigeGoodsExchangeInTongquetai},
        {10128, &msgQueue::onGetPlayerRankStatusInfo},
        {10129, &msgQueue::onGetAllPlayerRankBaseInfo},
        {10130, &msgQueue::onGetAddBagMaxNum},
        {10131, &msgQueue::onGetMessageBattle},
        {10132, &msgQueue::onGetUpdateEquipCard_BaoWu},
        {10133, &msgQueue::onGetEnemyListNum},
        {10136, &msgQueue::onGetAllWorldBossTime},
        {10137, &msgQueue::onGetGiftCodeReward},
        {10138, &msgQueue::onUseProps},
        {10139, &msgQueue::onGetCovertStoreInfo},
        {10140, &msgQueue::onGetCovertStoreReward},
        {10143, &msgQueue::onGetSearchFriendInfo},
        {10144, &msgQueue::onEmptyReply10144},
        {10145, &msgQueue::onGetAddNewFriendSendMessage},
        {10146, &msgQueue::onEmptyReply10146},
        {10147, &msgQueue::onEmptyReply10147},
        {10148, &msgQueue::onGetActiveBattleResult},
        {10149, &msgQueue::onGetActiveBattleTimes},
        {10150, &msgQueue::onGetActivityOpenFlag},
        {10151, &msgQueue::onActivityChargeAndConsumeGetStatus},
        {10152, &msgQueue::onGetChargeAndConsume},
        {10153, &msgQueue::onGetUpDateUserInfo},
        {10154, &msgQueue::onGetRankListInfo},
        {10155, &msgQueue::onGetSmeltingCardInfoBack},
        {10156, &msgQueue::onGetLeaderMsg},
        {10157, &msgQueue::onGetActivityInfoRound3Back},
        {10158, &msgQueue::onGetHandlerRound3BtnCmd},
        {10160, &msgQueue::onGetGeneraPrepageAndLock},
        {10161, &msgQueue::onGetEquipmentPrepageAndLock},
        {10162, &msgQueue::onGetFormationPrepageAndLock},
        {10163, &msgQueue::onGetLockCard},
        {10164, &msgQueue::onGetRobberyMaterialResult},
        {10165, &msgQueue::onGetYueKaReward},
        {10166, &msgQueue::onGetWorldBossWeekListInfo},
        {10167, &msgQueue::onGetFriendInfoMsg},
        {10168, &msgQueue::onGetChangeFriendInfoMsg},
        {10169, &msgQueue::onGetRewardCenterStatus},
        {10170, &msgQueue::onGetRewardCenterGoods},
        {10171, &msgQueue::onGetTongQueTaiCDInfo},
        {10172, &msgQueue::onGetRankChallengeResultNew},
        {10173, &msgQueue::onGetActiveBattleTimesNew},
        {10174, &msgQueue::onGetActiveBattleResult},
        {10178, &msgQueue::ongetReBrithCard},
        {10180, &msgQueue::onGetSwitchAccountNew},
        {10183, &msgQueue::onGetProps},
        {10186, &msgQueue::onGetStarClimbTheTowerWar},
        {10187, &msgQueue::onGetClimbTheTowerReset},
        {10188, &msgQueue::onGetClimbTheTowerRebirth},
        {10189, &msgQueue::onGetClimbTheTowerStatus},
        {10190, &msgQueue::onGetClimbTheTowerSwiping},
        {10191, &msgQueue::onChangeHand},
        {10192, &msgQueue::onChangeName},
        {10193, &msgQueue::onGetClimbTheTowerInspire},
        {10195, &msgQueue::onGetSwitchAccountIconNew},
        {10196, &msgQueue::onGetClimbTheTowerRank},
        {10197, &msgQueue::onGetGongHuiApplication},
        {10198, &msgQueue::onGetGongHuiApplicationList},
        {10199, &msgQueue::onGetGongHuiAppionter},
        {10200, &msgQueue::onCreateNewGongHui},
        {10201, &msgQueue::onGetGongHuiListByPage},
        {10202, &msgQueue::onGetGongHuiListByKay},
        {10203, &msgQueue::onGetGOngHuiMemberList},
        {10204, &msgQueue::onGetGOngHuiRankByNum},
        {10205, &msgQueue::onChangeGongHuiInfo},
        {10206, &msgQueue::onGetGongHuiStatus},
        {10207, &msgQueue::onShengJiGongHuiBuiding},
        {10208, &msgQueue::onGetGongHuiJuanZi},
        {10209, &msgQueue::onGetGongHuiJuanZiList},
        {10210, &msgQueue::onGetGongHuiPlayerApplication},
        {10211, &msgQueue::onGetWorldTongQueTaiListByCenterServer},
        {10212, &msgQueue::onGetWorldTongQueTaiStatusByCenterServer},
        {10213, &msgQueue::onGetWorldTongQueTaiwar},
        {10214, &msgQueue::onGetWorldTongQueTaiPlayerInfo},
        {10215, &msgQueue::onGetGongHuiShopStatus},
        {10216, &msgQueue::onGetGongHuiShopGoods},
        {10217, &msgQueue::onGetAllWorldBossHarmInfoByCenterServer},
        {10218, &msgQueue::onGetFriendsWarResult},
        {10219, &msgQueue::onGetOpenCardInfoNew},
        {10220, &msgQueue::onGetOpenCardRewardNew},
        {10221, &msgQueue::onGetFriendsrecommendationResult},
        {10222, &msgQueue::onGetHeroFuBenStatus},
        {10223, &msgQueue::onGetHeroFuBenWarInfo},
        {10224, &msgQueue::onGetHeroFuBenOpenInfo},
        {10225, &msgQueue::onGetXuanShangList},
        {10226, &msgQueue::onGetWantedManInfo},
        {10227, &msgQueue::onGetLockWantedResult},
        {10228, &msgQueue::onGetWantedFightResult},
        {10229, &msgQueue::onGetOpenHeroFuBenWar},
        {10230, &msgQueue::onGetHeroFuBenWarBattle},
        {10231, &msgQueue::onGetXuanShangList},
        {10232, &msgQueue::onGetWantedManOtherFightResult},
        {10233, &msgQueue::onGetAllWantedCount},
        {10234, &msgQueue::onGetShouYeActivityState},
        {10235, &msgQueue::onGongHuiBaoMing},
        {10236, &msgQueue::onGongHuiJoinBattle},
        {10237, &msgQueue::onGetGongHuiBattleStatus},
        {10238, &msgQueue::ongetSocietyWarStatus},
        {10239, &msgQueue::ongetSocietyWarRetByRoundnum},
        {10240, &msgQueue::ongetLastSocietyWarInfo},
        {10241, &msgQueue::onGetEquipOpenHole},
        {10242, &msgQueue::onGetEquipInsertGem},
        {10243, &msgQueue::onGetPluckEquipGem},
        {10244, &msgQueue::onGetHeChengGem},
        {10245, &msgQueue::onGetGemInfo},
        {10246, &msgQueue::onGetEquipGemInfo},
        {10247, &msgQueue::EquipInfoAndGemInfoByPage},
        {10248, &msgQueue::onGetGongHuiStatusNew},
};

TEST(FrameDispatchRoutes, EveryDecoderIdReachesItsDecoder) {
    for (const auto& r : kDecoderRoutes) {
        SCOPED_TRACE(r.id);
        const msgQueue::Route* route = msgQueue::routeOf(r.id);
        ASSERT_NE(route, nullptr);
        EXPECT_EQ(route->handling, Handling::Decoder);
        EXPECT_TRUE(route->decoder == r.decoder);
        EXPECT_EQ(route->secondHook, r.id != 10048);
    }
}

TEST(FrameDispatchRoutes, InlineNothingAndDefaultIds) {
    for (int id : {10001, 10002, 10005, 10008, 10014, 10023, 10024, 10052, 10176, 10181, 10184}) {
        SCOPED_TRACE(id);
        ASSERT_NE(msgQueue::routeOf(id), nullptr);
        EXPECT_EQ(msgQueue::routeOf(id)->handling, Handling::Inline);
    }
    for (int id : {10049, 10078, 10134}) {
        SCOPED_TRACE(id);
        ASSERT_NE(msgQueue::routeOf(id), nullptr);
        EXPECT_EQ(msgQueue::routeOf(id)->handling, Handling::Nothing);
    }
    // The default ids, and the first-stage ids whose table entry is the default.
    for (int id : {10010, 10011, 10012, 10019, 10022, 10042, 10062, 10117, 10135, 10141, 10159, 10175, 10185, 10000,
                   10003, 10018, 10020, 10028, 10044, 10045, 10053, 10054, 10055, 10056, 10077, 10142, 10177, 10179,
                   10182, 10194, 10249, 9999, -1}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(msgQueue::routeOf(id), nullptr);
    }
    int routed = 0;
    for (int id = 10001; id <= 10248; ++id) routed += msgQueue::routeOf(id) != nullptr;
    EXPECT_EQ(routed, 205 + 11 + 3);
}

class FrameDispatchTest : public protocol_test::SessionTest {
protected:
    std::vector<std::string> dispatch(const Bytes& frame, bool hasModeByte = true) {
        scene.calls.clear();
        Bytes copy = frame;
        if (!hasModeByte) copy.erase(copy.begin() + 2);
        msgQueue::getInstance()->parsePKG(copy.data(), static_cast<int>(copy.size()), hasModeByte);
        return scene.calls;
    }
    using Calls = std::vector<std::string>;
    protocol_test::RecordingScene scene{400};
};

TEST_F(FrameDispatchTest, HooksRunAroundTheHandlingByTheClassOfTheId) {
    struct Case {
        const char* name;
        Bytes frame;
        Calls calls;
    };
    const Case kCases[] = {
        {"decoder reply", reply(10090, {}), {"onNetReply", "getNewGuideState"}},
        {"inline reply", reply(10005, {i16(30), i16(2)}), {"onNetReply", "onGetGeneralCount", "getNewGuideState"}},
        {"broadcast then default", reply(10045, {}), {"getNewGuideState"}},
        {"enter-game notice", reply(10028, {}), {"getNewGuideState"}},
        {"first stage only", reply(10053, {}), {}},
        {"formation broadcast", reply(10018, {}), {"onGetPlayerPower", "onBoardCastEquipment"}},
        {"end of battle", reply(10048, {}), {"onNetReply"}},
        {"default in range", reply(10010, {}), {"onNetReply", "getNewGuideState"}},
        {"default outside range", reply(10249, {}), {"onNetReply", "getNewGuideState"}},
        {"nothing", reply(10134, {}), {"onNetReply", "getNewGuideState"}},
        {"inline read failure", reply(10001, {}), {"onNetReply"}},
        {"result -1", reply(10090, {}, -1), {}},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(dispatch(c.frame), c.calls);
    }
}

TEST_F(FrameDispatchTest, AShortHeaderIsDroppedWithoutHookOrEvent) {
    Bytes nine = reply(10090, {});
    nine.resize(9);
    nine[1] = 9;
    EXPECT_TRUE(dispatch(nine).empty());
    EXPECT_TRUE(protocol_test::EventRecorder::events().empty());
}

TEST_F(FrameDispatchTest, WithoutTheModeByteTheCommandStandsAtOffsetTwo) {
    EXPECT_EQ(dispatch(reply(10005, {i16(30), i16(2)}), false),
              (Calls{"onNetReply", "onGetGeneralCount", "getNewGuideState"}));
}

TEST_F(FrameDispatchTest, ShortRepliesTheDispatcherReadsItself) {
    GameInfo* info = GameInfo::getInstance();
    EXPECT_EQ(dispatch(reply(10014, {i16(12), i16(3)})),
              (Calls{"onNetReply", "onGetFormationCount 12", "getNewGuideState"}));
    EXPECT_EQ(dispatch(reply(10008, {i16(8), i16(1)})), (Calls{"onNetReply", "onGetEquipmentCount", "getNewGuideState"}));
    EXPECT_EQ(info->getEquipCardTotal(), 8);
    EXPECT_EQ(dispatch(reply(10176, {})), (Calls{"onNetReply", "onChangeGeneralDone", "getNewGuideState"}));
    EXPECT_EQ(dispatch(reply(10184, {})), (Calls{"onNetReply", "onSelectRoleReply", "getNewGuideState"}));

    // The formation change asks for the player's power.
    Bytes nine;
    for (int i = 0; i < 10; ++i) nine = protocol_test::join({nine, i32(i)});
    EXPECT_EQ(dispatch(reply(10181, {nine})), (Calls{"onNetReply", "getNewGuideState"}));
    EXPECT_EQ(lastRequest(), protocol_test::request(10090, {}));
    EXPECT_EQ(dispatch(reply(10023, {i32(1)})), (Calls{"onNetReply"}));

    struct Sale {
        unsigned bag;
        Calls calls;
    };
    const Sale kSales[] = {
        {1, {"onNetReply", "onSelectCardDone", "requestBagCards", "getNewGuideState"}},
        {2, {"onNetReply", "onSelectCardDone", "requestEquipCards", "getNewGuideState"}},
        {4, {"onNetReply", "onSelectCardDone", "requestFormationCards", "getNewGuideState"}},
        {3, {"onNetReply", "getNewGuideState"}},
    };
    for (const auto& s : kSales) {
        SCOPED_TRACE(s.bag);
        info->setBagContent(s.bag);
        EXPECT_EQ(dispatch(reply(10052, {i32(5000 + static_cast<int>(s.bag))})), s.calls);
        EXPECT_EQ(info->getPlayerInfo().silver, 5000 + static_cast<int>(s.bag));
    }
}

// The login reply, as far as 10000 and 10179 carry it.
Bytes loginBody(int isReg, int isRegnick, int isReggeneral, const std::string& nick) {
    std::vector<Bytes> f = {str("key"), i16(isReg), i16(isRegnick), i16(isReggeneral), i32(77), str(nick),
                            i16(12), i32(300), i32(900), i16(2), i32(1000), i32(2000), i16(40), i32(60), i32(300),
                            i16(80), i16(5), i32(30), i32(600), i16(10), i16(0), i16(1), i16(5), i32(50),
                            i32(9), i16(3), i32(70), i16(1), i16(2), i16(3), i16(4), i32(88)};
    return protocol_test::join(f);
}

TEST_F(FrameDispatchTest, TheLoginReplyChoosesTheNextSignInStep) {
    struct Case {
        int isReg, isRegnick, isReggeneral;
        const char* call;
    };
    const Case kCases[] = {
        {0, 1, 1, "onSwitchAccount"},
        {0, 0, 1, "onSwitchAccountRegister"},
        {0, 0, 0, "onSwitchAccountDone"},
        {1, 0, 0, "onSwitchAccount"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.call);
        EXPECT_EQ(dispatch(reply(10000, {loginBody(c.isReg, c.isRegnick, c.isReggeneral, "nick")})), Calls{c.call});
    }
    EXPECT_TRUE(msgQueue::getInstance()->isNickPending());
    EXPECT_TRUE(msgQueue::getInstance()->isGeneralPending());
    const playerBaseInfo& p = GameInfo::getInstance()->getPlayerInfo();
    EXPECT_EQ(p.idx, 77);
    EXPECT_EQ(p.gold, 1000);
    EXPECT_EQ(p.warsoul, 88);
}

TEST_F(FrameDispatchTest, AnEmptyNicknameKeepsAKnownOne) {
    playerBaseInfo& p = GameInfo::getInstance()->getPlayerInfo();
    p.nick[0] = '\0';
    dispatch(reply(10179, {loginBody(0, 0, 0, "")}));
    EXPECT_STREQ(p.nick, "");
    dispatch(reply(10179, {loginBody(0, 0, 0, "first")}));
    dispatch(reply(10179, {loginBody(0, 0, 0, "")}));
    EXPECT_STREQ(p.nick, "first");
}

TEST_F(FrameDispatchTest, TheLoginReplyAsksForNewsOutsideSignInAndNicknameScenes) {
    for (int16_t id : {200, 300, 400}) {
        SCOPED_TRACE(id);
        protocol_test::RecordingScene running(id);
        session().snClear();
        Bytes frame = reply(10000, {loginBody(0, 0, 0, "n")});
        msgQueue::getInstance()->parsePKG(frame.data(), static_cast<int>(frame.size()), true);
        EXPECT_EQ(lastRequest().empty(), id != 400);
    }
}

TEST_F(FrameDispatchTest, ATruncatedLoginReplyChangesNothingAndReleasesTheBusyState) {
    struct Boxes : velkor::ScreenLinks {
        void messageBox(const char* message, const char* title) override {
            shown.push_back(std::string(message) + "/" + title);
        }
        std::vector<std::string> shown;
    } boxes;
    velkor::ScreenLinks::install(&boxes);
    playerBaseInfo& p = GameInfo::getInstance()->getPlayerInfo();
    p.gold = 5;
    Bytes body = loginBody(0, 0, 0, "n");
    body.resize(body.size() - 2);
    EXPECT_TRUE(dispatch(reply(10000, {body})).empty());
    EXPECT_EQ(p.gold, 5);
    EXPECT_EQ(protocol_test::EventRecorder::events(), std::vector<int>{kEventReplySeen});
    EXPECT_EQ(boxes.shown, std::vector<std::string>{"协议解析问题/BUG"});
    velkor::ScreenLinks::install(nullptr);
}

TEST_F(FrameDispatchTest, TheNicknameResultIsZeroWhileNoNicknameIsPending) {
    dispatch(reply(10000, {loginBody(0, 0, 1, "n")}));
    EXPECT_EQ(dispatch(reply(10001, {i16(5)})), (Calls{"onNetReply", "onSetNickResult 0 general", "getNewGuideState"}));
    dispatch(reply(10000, {loginBody(0, 1, 0, "n")}));
    EXPECT_EQ(dispatch(reply(10001, {i16(5)})), (Calls{"onNetReply", "onSetNickResult 5", "getNewGuideState"}));
}

}  // namespace
