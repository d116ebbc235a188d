/*
 * Checks how msgQueue::parsePKG handles a reply frame according to its command id. routeOf gives
 * an id a table entry with a handling kind (a decoder method, inline reading by the dispatcher, or
 * nothing), or no entry for the default path. The scene's onNetReply and getNewGuideState hooks
 * run around that handling. The route tests compare the table with the list below; the dispatch
 * tests feed framed replies through a recording scene and compare the hook and callback names it
 * records. The order test logs each decoder between two marking hooks, and the login tests follow
 * how the login reply updates GameInfo, saved defaults and the pending nickname and general state.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "data/GameInfo.h"
#include "decoders/ScreenLinks.h"
#include "http/FakePlatformServices.h"
#include "msgqueue.h"
#include "protocol/ProtocolTestSupport.h"
#include "support/NetTestKit.h"
#include "support/TempDir.h"
#include "tcpengine/util/log.h"

namespace {

using protocol_test::Bytes;
using protocol_test::i16;
using protocol_test::i32;
using protocol_test::reply;
using protocol_test::str;
using Handling = msgQueue::Route::Handling;
using Decoder = void (msgQueue::*)(ac::BinaryReadStream&);

// One expected route: the id, the member decoder it must resolve to, and the decoder's name for
// traces and log matching.
struct DecoderRoute {
    int id;
    Decoder decoder;
    const char* name;
};

// Stringizes the decoder name, so the order test can search each log line for "msgQueue::name(".
#define ROUTE(id, name) {id, &msgQueue::name, #name}

// Every id that goes to a decoder, with the decoder it goes to.
const DecoderRoute kDecoderRoutes[] = {
        ROUTE(10004, onGetGeneralByGid),
        ROUTE(10006, getGeneralPrePagePKG),
        ROUTE(10007, getQuipmentByGidPKG),
        ROUTE(10009, onGetEquipmentPrepagePKG),
        ROUTE(10013, onGetFormationByGid),
        ROUTE(10015, onGetFormationPrePage),
        ROUTE(10016, onGetDrawCardRemainingCDTime),
        ROUTE(10017, toDrawGeneralCardPKG),
        ROUTE(10021, onChangeEquipmetPKG),
        ROUTE(10025, onCalculateEffect),
        ROUTE(10026, onStartWarPve),
        ROUTE(10027, onStartWarPvp),
        ROUTE(10029, onEquipmenyStatusByGid),
        ROUTE(10030, onSkillStatusByGid),
        ROUTE(10031, onCalculateEffectlists),
        ROUTE(10032, onUpdateGeneralCard),
        ROUTE(10033, onGetUpdateEquipCard),
        ROUTE(10034, onGetUpdateFormationCard),
        ROUTE(10035, onGetUpdateSkillCard),
        ROUTE(10036, onGetReinforceGeneralCardInfo),
        ROUTE(10037, onGetReinforceInfoByGeneralGid),
        ROUTE(10038, onGetReinforceGeneralCard),
        ROUTE(10039, onGetCanReinforceEquipCard),
        ROUTE(10040, ongetReinforceInfoByEquipGid),
        ROUTE(10041, onReinforceEquipCard),
        ROUTE(10043, onGetMaterialInfo),
        ROUTE(10046, onGetMaxGameLevelTid),
        ROUTE(10047, onGetGameLevelInfobyChapterId),
        ROUTE(10048, onGetBroadCastEndWarPve),
        ROUTE(10050, onBuyProps),
        ROUTE(10051, onUseProps),
        ROUTE(10057, onGetUserRecieveAchievement),
        ROUTE(10058, onGetUserLevelUp),
        ROUTE(10059, onGetRobberyMaterialShowInfo),
        ROUTE(10060, onGetCombineMaterial),
        ROUTE(10061, onGetMaterialPlayerInfo),
        ROUTE(10063, onGetResultOfFightBack),
        ROUTE(10064, onReLoadPlayerinfo),
        ROUTE(10065, onGetActiveResult),
        ROUTE(10066, onGetActiveSucceed),
        ROUTE(10067, onGet_GetMsgReward),
        ROUTE(10068, onGetReadMessage),
        ROUTE(10069, onGetRankTenPlayerInfo),
        ROUTE(10070, onGetRankNearPlayerInfo),
        ROUTE(10071, onGetRankChallengeResult),
        ROUTE(10072, onGetZerotimeRank),
        ROUTE(10073, onGetRankReward),
        ROUTE(10074, onExecMsgReward),
        ROUTE(10075, onGetBindingThirdPartyAccount),
        ROUTE(10076, onGetOneKeyCardInfo),
        ROUTE(10079, onGetTQTPlayerInfo),
        ROUTE(10080, onGetIllustrated),
        ROUTE(10081, onPrepareShengJie),
        ROUTE(10082, onStartShengJie),
        ROUTE(10083, onGetActivityInfo),
        ROUTE(10084, onGetActivityReward),
        ROUTE(10085, onPropareLoginGift),
        ROUTE(10086, onReciveLoginGift),
        ROUTE(10087, onGetCoinTreeStatu),
        ROUTE(10088, onGetCoinTreeReward),
        ROUTE(10089, onGetAllActivityState),
        ROUTE(10090, onGetPlayerPower),
        ROUTE(10091, onGetWorldBossStatu),
        ROUTE(10092, onGetWorldBossHarm),
        ROUTE(10093, onWorldBossAttack),
        ROUTE(10094, onGetFriendListInfo),
        ROUTE(10095, onGetPlayerInfo),
        ROUTE(10096, onGetWorldBossListInfo),
        ROUTE(10097, onGetWorldBossAttackCD),
        ROUTE(10098, onWorldBossCourage),
        ROUTE(10099, onGetInviteInfo),
        ROUTE(10100, onGetInviteState),
        ROUTE(10101, onGetInviteReward),
        ROUTE(10102, onGetInvitedResult),
        ROUTE(10103, onGetWorldBossHarmListInfo),
        ROUTE(10104, onGetOpenCardInfo),
        ROUTE(10105, onGetOpenCardReward),
        ROUTE(10106, onGetOpenCardFreeCount),
        ROUTE(10107, onGetEnemyList),
        ROUTE(10108, onToEraseFriend),
        ROUTE(10109, onGetGaveGiftState),
        ROUTE(10110, onGiveGiftToFriend),
        ROUTE(10111, onGetReciveFriendGiftList),
        ROUTE(10112, onGetFriendGift),
        ROUTE(10113, onSendMessageToFriend),
        ROUTE(10114, onGetAutoUpdateEquipCard),
        ROUTE(10115, onGetAutoUpdateFormationCard),
        ROUTE(10116, onGetYueKaStatu),
        ROUTE(10118, onGetChapterStarInfo),
        ROUTE(10119, onGetChapterStarReward),
        ROUTE(10120, onGetChapterStarRewardInfo),
        ROUTE(10121, onGetBattleRewardAfterMultiFightAtOnce),
        ROUTE(10122, onGetResultOfResetBattle),
        ROUTE(10123, onGetSwitchAccount),
        ROUTE(10124, onGetResetMultiFightCD),
        ROUTE(10125, onGetThirdPartyShareSuccess),
        ROUTE(10126, onGetPretigeGoodsInTongqueTai),
        ROUTE(10127, onGetPtetigeGoodsExchangeInTongquetai),
        ROUTE(10128, onGetPlayerRankStatusInfo),
        ROUTE(10129, onGetAllPlayerRankBaseInfo),
        ROUTE(10130, onGetAddBagMaxNum),
        ROUTE(10131, onGetMessageBattle),
        ROUTE(10132, onGetUpdateEquipCard_BaoWu),
        ROUTE(10133, onGetEnemyListNum),
        ROUTE(10136, onGetAllWorldBossTime),
        ROUTE(10137, onGetGiftCodeReward),
        ROUTE(10138, onUseProps),
        ROUTE(10139, onGetCovertStoreInfo),
        ROUTE(10140, onGetCovertStoreReward),
        ROUTE(10143, onGetSearchFriendInfo),
        ROUTE(10144, onEmptyReply10144),
        ROUTE(10145, onGetAddNewFriendSendMessage),
        ROUTE(10146, onEmptyReply10146),
        ROUTE(10147, onEmptyReply10147),
        ROUTE(10148, onGetActiveBattleResult),
        ROUTE(10149, onGetActiveBattleTimes),
        ROUTE(10150, onGetActivityOpenFlag),
        ROUTE(10151, onActivityChargeAndConsumeGetStatus),
        ROUTE(10152, onGetChargeAndConsume),
        ROUTE(10153, onGetUpDateUserInfo),
        ROUTE(10154, onGetRankListInfo),
        ROUTE(10155, onGetSmeltingCardInfoBack),
        ROUTE(10156, onGetLeaderMsg),
        ROUTE(10157, onGetActivityInfoRound3Back),
        ROUTE(10158, onGetHandlerRound3BtnCmd),
        ROUTE(10160, onGetGeneraPrepageAndLock),
        ROUTE(10161, onGetEquipmentPrepageAndLock),
        ROUTE(10162, onGetFormationPrepageAndLock),
        ROUTE(10163, onGetLockCard),
        ROUTE(10164, onGetRobberyMaterialResult),
        ROUTE(10165, onGetYueKaReward),
        ROUTE(10166, onGetWorldBossWeekListInfo),
        ROUTE(10167, onGetFriendInfoMsg),
        ROUTE(10168, onGetChangeFriendInfoMsg),
        ROUTE(10169, onGetRewardCenterStatus),
        ROUTE(10170, onGetRewardCenterGoods),
        ROUTE(10171, onGetTongQueTaiCDInfo),
        ROUTE(10172, onGetRankChallengeResultNew),
        ROUTE(10173, onGetActiveBattleTimesNew),
        ROUTE(10174, onGetActiveBattleResult),
        ROUTE(10178, ongetReBrithCard),
        ROUTE(10180, onGetSwitchAccountNew),
        ROUTE(10183, onGetProps),
        ROUTE(10186, onGetStarClimbTheTowerWar),
        ROUTE(10187, onGetClimbTheTowerReset),
        ROUTE(10188, onGetClimbTheTowerRebirth),
        ROUTE(10189, onGetClimbTheTowerStatus),
        ROUTE(10190, onGetClimbTheTowerSwiping),
        ROUTE(10191, onChangeHand),
        ROUTE(10192, onChangeName),
        ROUTE(10193, onGetClimbTheTowerInspire),
        ROUTE(10195, onGetSwitchAccountIconNew),
        ROUTE(10196, onGetClimbTheTowerRank),
        ROUTE(10197, onGetGongHuiApplication),
        ROUTE(10198, onGetGongHuiApplicationList),
        ROUTE(10199, onGetGongHuiAppionter),
        ROUTE(10200, onCreateNewGongHui),
        ROUTE(10201, onGetGongHuiListByPage),
        ROUTE(10202, onGetGongHuiListByKay),
        ROUTE(10203, onGetGOngHuiMemberList),
        ROUTE(10204, onGetGOngHuiRankByNum),
        ROUTE(10205, onChangeGongHuiInfo),
        ROUTE(10206, onGetGongHuiStatus),
        ROUTE(10207, onShengJiGongHuiBuiding),
        ROUTE(10208, onGetGongHuiJuanZi),
        ROUTE(10209, onGetGongHuiJuanZiList),
        ROUTE(10210, onGetGongHuiPlayerApplication),
        ROUTE(10211, onGetWorldTongQueTaiListByCenterServer),
        ROUTE(10212, onGetWorldTongQueTaiStatusByCenterServer),
        ROUTE(10213, onGetWorldTongQueTaiwar),
        ROUTE(10214, onGetWorldTongQueTaiPlayerInfo),
        ROUTE(10215, onGetGongHuiShopStatus),
        ROUTE(10216, onGetGongHuiShopGoods),
        ROUTE(10217, onGetAllWorldBossHarmInfoByCenterServer),
        ROUTE(10218, onGetFriendsWarResult),
        ROUTE(10219, onGetOpenCardInfoNew),
        ROUTE(10220, onGetOpenCardRewardNew),
        ROUTE(10221, onGetFriendsrecommendationResult),
        ROUTE(10222, onGetHeroFuBenStatus),
        ROUTE(10223, onGetHeroFuBenWarInfo),
        ROUTE(10224, onGetHeroFuBenOpenInfo),
        ROUTE(10225, onGetXuanShangList),
        ROUTE(10226, onGetWantedManInfo),
        ROUTE(10227, onGetLockWantedResult),
        ROUTE(10228, onGetWantedFightResult),
        ROUTE(10229, onGetOpenHeroFuBenWar),
        ROUTE(10230, onGetHeroFuBenWarBattle),
        ROUTE(10231, onGetXuanShangList),
        ROUTE(10232, onGetWantedManOtherFightResult),
        ROUTE(10233, onGetAllWantedCount),
        ROUTE(10234, onGetShouYeActivityState),
        ROUTE(10235, onGongHuiBaoMing),
        ROUTE(10236, onGongHuiJoinBattle),
        ROUTE(10237, onGetGongHuiBattleStatus),
        ROUTE(10238, ongetSocietyWarStatus),
        ROUTE(10239, ongetSocietyWarRetByRoundnum),
        ROUTE(10240, ongetLastSocietyWarInfo),
        ROUTE(10241, onGetEquipOpenHole),
        ROUTE(10242, onGetEquipInsertGem),
        ROUTE(10243, onGetPluckEquipGem),
        ROUTE(10244, onGetHeChengGem),
        ROUTE(10245, onGetGemInfo),
        ROUTE(10246, onGetEquipGemInfo),
        ROUTE(10247, EquipInfoAndGemInfoByPage),
        ROUTE(10248, onGetGongHuiStatusNew),
};

#undef ROUTE

// Each listed id must resolve to Decoder handling with the same member pointer. Ids that share a
// decoder, such as 10051 and 10138 on onUseProps, pass as long as both entries point at it.
TEST(FrameDispatchRoutes, EveryDecoderIdReachesItsDecoder) {
    for (const auto& r : kDecoderRoutes) {
        SCOPED_TRACE(r.id);
        const msgQueue::Route* route = msgQueue::routeOf(r.id);
        ASSERT_NE(route, nullptr);
        EXPECT_EQ(route->handling, Handling::Decoder);
        EXPECT_TRUE(route->decoder == r.decoder);
        // 10048 is the one decoder id whose entry has no second hook; it matches the dispatch case
        // below where the end-of-battle reply records only onNetReply.
        EXPECT_EQ(route->secondHook, r.id != 10048);
    }
}

TEST(FrameDispatchRoutes, InlineNothingAndDefaultIds) {
    // Ids whose replies the dispatcher reads itself instead of handing them to a decoder.
    for (int id : {10001, 10002, 10005, 10008, 10014, 10023, 10024, 10052, 10176, 10181, 10184}) {
        SCOPED_TRACE(id);
        ASSERT_NE(msgQueue::routeOf(id), nullptr);
        EXPECT_EQ(msgQueue::routeOf(id)->handling, Handling::Inline);
    }
    // Ids with an entry but no handling; the "nothing" dispatch case shows they still get both
    // hooks.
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
        // These ids must have no entry, including ones outside the protocol range such as 9999 and
        // -1.
        EXPECT_EQ(msgQueue::routeOf(id), nullptr);
    }
    int routed = 0;
    // Counts entries across the whole range: the 205 decoder routes plus the 11 inline and 3
    // nothing ids. An extra entry anywhere in the range therefore fails here even if no other test
    // names its id.
    for (int id = 10001; id <= 10248; ++id) routed += msgQueue::routeOf(id) != nullptr;
    EXPECT_EQ(routed, 205 + 11 + 3);
}

class FrameDispatchTest : public protocol_test::SessionTest {
protected:
    // Clears the recorded calls, removes the byte at offset 2 when the frame is to be sent without
    // its mode byte, and hands parsePKG a copy, so the caller's frame stays unchanged.
    std::vector<std::string> dispatch(const Bytes& frame, bool hasModeByte = true) {
        scene.calls.clear();
        Bytes copy = frame;
        if (!hasModeByte) copy.erase(copy.begin() + 2);
        msgQueue::getInstance()->parsePKG(copy.data(), static_cast<int>(copy.size()), hasModeByte);
        return scene.calls;
    }
    using Calls = std::vector<std::string>;
    // Every dispatch in this fixture runs with this recording scene, whose calls are returned by
    // dispatch().
    protocol_test::RecordingScene scene{400};
};

TEST_F(FrameDispatchTest, HooksRunAroundTheHandlingByTheClassOfTheId) {
    struct Case {
        const char* name;
        Bytes frame;
        Calls calls;
    };
    // A result of -1 in the reply suppresses every hook. 10045 and 10028 skip onNetReply but keep
    // the guide hook, and 10053 gets neither. The formation broadcast 10018 records two calls of
    // its own in place of both hooks. An inline reply whose body is too short keeps only
    // onNetReply, and ids without an entry, in range or not, get both hooks.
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

// Hooks that write a line of their own, so that the log shows where the
// lines of the decoder (which name it as their function) fall.
class MarkingScene : public gameScene {
public:
    MarkingScene() : gameScene(400) {}
    void onConnected() override {}
    void onDisconnected() override {}
    // Each marker line is prefixed "== ", which the order test uses to tell hook lines from the
    // decoder's lines.
    void onNetReply() override { LOGD("== reply hook"); }
    int getNewGuideState() override {
        LOGD("== guide hook");
        return 0;
    }
};

// The lines the dispatch wrote. A follow-up request of a decoder sets the
// network thread connecting, and the lines of that thread (the engine's and
// the session's callbacks) fall among them at any place.
std::vector<std::string> dispatchLinesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        // Drops blank lines and the lines written by the network and session code; everything
        // else, markers included, is kept in log order.
        if (line.empty() || line.find("tcpengine/network/") != std::string::npos ||
            line.find("tcpengine/session.cpp") != std::string::npos)
            continue;
        lines.push_back(line);
    }
    return lines;
}

// Decoders for which an empty body is a valid reply, so that they log nothing.
const std::set<std::string> kSilentOnEmptyBody = {"onStartWarPvp", "onGetMessageBattle", "onGetReadMessage"};

TEST(FrameDispatchOrder, EachDecoderRunsBetweenTheTwoHooksAndNoOtherDecoderRuns) {
    // The same network whatever ran before: running, and aimed at no server
    // (an empty host fails at once), so that follow-up requests reach nobody.
    startNetworkOnce();
    Session::getInstance()->snClear();
    // The empty host makes every follow-up connect fail at once, so the loop below can run every
    // decoder without a server.
    ASSERT_TRUE(Session::getInstance()->snSetConnectInfo("", 0, 1, 1, "", 0, "", 0));
    MarkingScene scene;
    for (const auto& r : kDecoderRoutes) {
        SCOPED_TRACE(r.name);
        TempDir dir;
        // Each decoder logs into a fresh folder, so the lines read back belong to this frame
        // alone.
        log_init(0, dir.folder().c_str());
        // An empty body, so every decoder that reads a field fails on its first read.
        Bytes frame = reply(r.id, {});
        msgQueue::getInstance()->parsePKG(frame.data(), static_cast<int>(frame.size()), true);
        log_init(0, "");
        const auto lines = dispatchLinesOf(readLog(dir));
        ASSERT_GE(lines.size(), 1u);
        // The first kept line must be the reply hook; the last must be the guide hook for every id
        // except 10048.
        EXPECT_NE(lines.front().find("== reply hook"), std::string::npos);
        const bool guideHook = r.id != 10048;
        EXPECT_EQ(lines.back().find("== guide hook") != std::string::npos, guideHook);
        // An empty body fails the first read of every decoder that reads a
        // field, and the failure leaves a line between the hooks.
        int decoderLines = 0;
        for (size_t i = 1; i + (guideHook ? 1 : 0) < lines.size(); ++i) {
            EXPECT_EQ(lines[i].find("== "), std::string::npos) << lines[i];
            // A line counts as the decoder's own unless it names parsePKG itself.
            decoderLines += lines[i].find("msgQueue::parsePKG(") == std::string::npos;
            // No line may name another decoder, so a misrouted id, or a decoder that calls another
            // one, shows up here.
            for (const auto& other : kDecoderRoutes) {
                if (std::string(other.name) == r.name) continue;
                EXPECT_EQ(lines[i].find("msgQueue::" + std::string(other.name) + "("), std::string::npos)
                    << lines[i];
            }
        }
        // Decoders named onEmptyReply… and those listed in kSilentOnEmptyBody may leave no line at
        // all.
        const bool quiet = std::string(r.name).starts_with("onEmptyReply") || kSilentOnEmptyBody.contains(r.name);
        EXPECT_TRUE(decoderLines > 0 || quiet)
            << "the decoder left no line; when an empty body is valid for it, list it in kSilentOnEmptyBody";
    }
    // Waits for the network thread to finish the follow-up connects. Only then are the session and
    // the queue cleared and the pending request timeout cancelled, so nothing carries over into
    // later tests.
    ASSERT_TRUE(waitNetworkTurns());
    Session::getInstance()->snClear();
    msgQueue::getInstance()->emptyMsgQueue();
    CTaskManage::cancelDelayEvent(kEventRequestTimeout);
}

TEST_F(FrameDispatchTest, AShortHeaderIsDroppedWithoutHookOrEvent) {
    // The frame is cut to nine bytes, and the byte at offset 1 is set to 9 to agree with the new
    // size. The header is still too short, so nothing is called and no event is posted.
    Bytes nine = reply(10090, {});
    nine.resize(9);
    nine[1] = 9;
    EXPECT_TRUE(dispatch(nine).empty());
    EXPECT_TRUE(protocol_test::EventRecorder::events().empty());
}

TEST_F(FrameDispatchTest, WithoutTheModeByteTheCommandStandsAtOffsetTwo) {
    // The same reply without its mode byte gives the same calls, so the command is found at offset
    // 2.
    EXPECT_EQ(dispatch(reply(10005, {i16(30), i16(2)}), false),
              (Calls{"onNetReply", "onGetGeneralCount", "getNewGuideState"}));
}

TEST_F(FrameDispatchTest, ShortRepliesTheDispatcherReadsItself) {
    GameInfo* info = GameInfo::getInstance();
    // The inline 10014 reply hands its first field to the scene, here 12.
    EXPECT_EQ(dispatch(reply(10014, {i16(12), i16(3)})),
              (Calls{"onNetReply", "onGetFormationCount 12", "getNewGuideState"}));
    EXPECT_EQ(dispatch(reply(10008, {i16(8), i16(1)})), (Calls{"onNetReply", "onGetEquipmentCount", "getNewGuideState"}));
    // The equipment count reply stores its first field, 8, as the equipment card total.
    EXPECT_EQ(info->getEquipCardTotal(), 8);
    EXPECT_EQ(dispatch(reply(10176, {})), (Calls{"onNetReply", "onChangeGeneralDone", "getNewGuideState"}));
    EXPECT_EQ(dispatch(reply(10184, {})), (Calls{"onNetReply", "onSelectRoleReply", "getNewGuideState"}));

    // The formation change asks for the player's power.
    Bytes nine;
    // Builds a body of ten 32-bit values, 0 through 9, for the formation change reply 10181.
    for (int i = 0; i < 10; ++i) nine = protocol_test::join({nine, i32(i)});
    EXPECT_EQ(dispatch(reply(10181, {nine})), (Calls{"onNetReply", "getNewGuideState"}));
    // That reply sends a power request, 10090 with an empty body, and records no callback of its
    // own.
    EXPECT_EQ(lastRequest(), protocol_test::request(10090, {}));
    // 10023 records onNetReply only, without the guide hook.
    EXPECT_EQ(dispatch(reply(10023, {i32(1)})), (Calls{"onNetReply"}));

    struct Sale {
        unsigned bag;
        Calls calls;
    };
    // The sale reply 10052 stores its field as silver, e.g. bag 2 gives 5002. Depending on the bag
    // content set beforehand, it then asks the scene to reload bag 1, 2 or 4; bag 3 gets neither
    // the selection callback nor a reload.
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
    // Field order as the dispatcher reads it: the three flags at positions 2 to 4, idx 77 fifth,
    // the nickname sixth, gold 1000 eleventh and warsoul 88 last.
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
    // Either registration flag set leads to onSwitchAccount; with only the general flag set, to
    // the register step; with all three clear, to done. No hook runs for 10000.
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
    // After the four replies both the nickname and the general steps are pending.
    EXPECT_TRUE(msgQueue::getInstance()->isNickPending());
    EXPECT_TRUE(msgQueue::getInstance()->isGeneralPending());
    const playerBaseInfo& p = GameInfo::getInstance()->getPlayerInfo();
    EXPECT_EQ(p.idx, 77);
    EXPECT_EQ(p.gold, 1000);
    EXPECT_EQ(p.warsoul, 88);
}

TEST_F(FrameDispatchTest, TheLoginReplyRemembersHowThePlayerSignedIn) {
    struct Case {
        int loginType;
        std::map<std::string, int> ints;
        std::map<std::string, std::string> strings;
        int flushes;
    };
    // loginType 1 saves lastLoginState 2. Types 2 and 3 save state 1 and the player index 77 as
    // text. Type 0 saves and flushes nothing. Every case then finds the login type reset to 0.
    const Case kCases[] = {
        {1, {{"lastLoginState", 2}}, {}, 1},
        {2, {{"lastLoginState", 1}}, {{"userPlayerUserIdx", "77"}}, 1},
        {3, {{"lastLoginState", 1}}, {{"userPlayerUserIdx", "77"}}, 1},
        {0, {}, {}, 0},
    };
    GameInfo* info = GameInfo::getInstance();
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.loginType);
        // A fresh fake per case, installed only around the dispatch, so each case sees only its
        // own writes.
        FakePlatformServices defaults;
        velkor::PlatformServices::install(&defaults);
        info->setLoginType(c.loginType);
        dispatch(reply(10000, {loginBody(0, 0, 0, "n")}));
        velkor::PlatformServices::install(nullptr);
        EXPECT_EQ(defaults.ints, c.ints);
        EXPECT_EQ(defaults.strings, c.strings);
        EXPECT_EQ(defaults.flushes, c.flushes);
        EXPECT_EQ(info->getLoginType(), 0);
    }
}

TEST_F(FrameDispatchTest, AnEmptyNicknameKeepsAKnownOne) {
    playerBaseInfo& p = GameInfo::getInstance()->getPlayerInfo();
    p.nick[0] = '\0';
    // An empty nickname in a 10179 reply keeps the stored one: empty stays empty, and "first"
    // survives a later empty reply.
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
        // Only scene 400 sends a request after the login reply; scenes 200 and 300 send none.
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
    // Cutting two bytes from the last field makes the read fail. Gold keeps its 5, no hook runs,
    // only kEventReplySeen is posted and a single message box is shown.
    body.resize(body.size() - 2);
    EXPECT_TRUE(dispatch(reply(10000, {body})).empty());
    EXPECT_EQ(p.gold, 5);
    EXPECT_EQ(protocol_test::EventRecorder::events(), std::vector<int>{kEventReplySeen});
    EXPECT_EQ(boxes.shown, std::vector<std::string>{"协议解析问题/BUG"});
    velkor::ScreenLinks::install(nullptr);
}

TEST_F(FrameDispatchTest, TheNicknameResultIsZeroWhileNoNicknameIsPending) {
    // With only the general flag set, no nickname is pending, so the 10001 result goes out as 0
    // with the general step instead of the 5 in the body; with the nickname flag set, the 5 passes
    // through.
    dispatch(reply(10000, {loginBody(0, 0, 1, "n")}));
    EXPECT_EQ(dispatch(reply(10001, {i16(5)})), (Calls{"onNetReply", "onSetNickResult 0 general", "getNewGuideState"}));
    dispatch(reply(10000, {loginBody(0, 1, 0, "n")}));
    EXPECT_EQ(dispatch(reply(10001, {i16(5)})), (Calls{"onNetReply", "onSetNickResult 5", "getNewGuideState"}));
}

}  // namespace
