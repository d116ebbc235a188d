/*
 * Checks that Session request builders keep exactly the bytes that request() builds from an
 * expected command and field list. A table of Case entries covers builders whose frame depends
 * only on their arguments and fixed values, and one loop runs them all. Separate tests cover the
 * fieldless header size, a shorthand builder, the line-up frame layout, refusal of frames that
 * overflow their buffer, builders that read or update the GameInfo store, and a filter that
 * changes with the current scene. Each check reads the frame through the fixture's lastRequest
 * right after the call.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "data/GameInfo.h"
#include "gamescene.h"
#include "protocol/ProtocolTestSupport.h"
#include "tcpengine/session.h"

namespace {

using protocol_test::Bytes;
using protocol_test::i16;
using protocol_test::i16s;
using protocol_test::i32;
using protocol_test::i32s;
using protocol_test::request;
using protocol_test::str;

// A negative value and 0x1234 sit among small ones so byte order and sign show in the frame;
// builders read the first 7, 8 or 9 of them, as the i16s count in each expected row says.
const short kShorts[9] = {1, -2, 3, 0x1234, 5, 6, 7, 8, 9};
// Fifty values, the longest run any row reads (command 10029); the first, 0x01020304, has four
// distinct bytes so a swapped order fails, and -5 covers negatives.
const int kInts[50] = {0x01020304, -5, 7, 100000, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21,
                       22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40,
                       41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52, 53, 54};

// One table row: the command the frame should carry, a call that runs one builder and returns its
// status, and the expected fields in wire order.
struct Case {
    uint16_t command;
    std::function<int(Session&)> send;
    std::vector<Bytes> fields;
};

// Every builder that writes only its arguments and constants.
const Case kCases[] = {
    {10001, [](Session& s) { return s.snToSetNick("abc", 16909060); }, {str("abc"), i32(16909060)}},
    {10005, [](Session& s) { return s.snToGetGeneralCount(kShorts); }, {i16s(kShorts, 7)}},
    {10008, [](Session& s) { return s.snToGetEquipmentCount(kShorts); }, {i16s(kShorts, 8)}},
    {10014, [](Session& s) { return s.snToGetFormationCount(kShorts); }, {i16s(kShorts, 7)}},
    {10016, [](Session& s) { return s.snToGetDrawCardRemainingCDTime(); }, {}},
    {10017, [](Session& s) { return s.snToDrawGeneralCard(257, 264); }, {i16(257), i16(264)}},
    {10021, [](Session& s) { return s.snToChangeEquipment(16909060, 257, -33752069, 16909094, -67438087, 264); }, {i32(16909060), i16(257), i32(-33752069), i32(16909094), i32(-67438087), i16(264)}},
    {10022, [](Session& s) { return s.snToSendTeamSlotCards(16909060, -33752069); }, {i32(16909060), i32(-33752069), i32(0)}},
    {10026, [](Session& s) { return s.snToStartWarPve(257, 264); }, {i16(257), i16(264)}},
    {10028, [](Session& s) { return s.snToNotifyEnterGame(); }, {}},
    {10029, [](Session& s) { return s.snToGetEquipmentStatusByGid(kInts); }, {i32s(kInts, 50)}},
    {10032, [](Session& s) { return s.snToUpdateGeneralCard(16909060, 3, kInts); }, {i32(16909060), i16(3), i32s(kInts, 3)}},
    {10033, [](Session& s) { return s.snToGetUpdateEquipCard(16909060); }, {i32(16909060)}},
    {10034, [](Session& s) { return s.snToGetUpdateFormationCard(16909060); }, {i32(16909060)}},
    {10036, [](Session& s) { return s.snToGetReinforceGeneralCardInfo(); }, {}},
    {10039, [](Session& s) { return s.snToGetCanReinforceEquipCard(257); }, {i16(257)}},
    {10043, [](Session& s) { return s.snToGetMaterialInfo(); }, {}},
    {10046, [](Session& s) { return s.snToGetMaxGameLevelTid(257); }, {i16(257)}},
    {10047, [](Session& s) { return s.snToGetGameLevelInfoByChapterId(257, 264); }, {i16(257), i16(264)}},
    {10048, [](Session& s) { return s.snToGetBroadcastEndWarPve(); }, {}},
    {10050, [](Session& s) { return s.snToBuyProps(257, 3); }, {i16(257), i16(3)}},
    {10052, [](Session& s) { return s.snToSellCards(257, 3, kInts); }, {i16(257), i16(3), i32s(kInts, 3)}},
    {10057, [](Session& s) { return s.snToGetUserReceiveAchievement(257); }, {i16(257)}},
    {10060, [](Session& s) { return s.snToGetCombineMaterial(257, 264); }, {i16(257), i16(264)}},
    {10061, [](Session& s) { return s.snToGetMaterialPlayerInfo(257); }, {i16(257)}},
    {10063, [](Session& s) { return s.snToGetResultOfFightBack(16909060); }, {i32(16909060)}},
    {10064, [](Session& s) { return s.snToReLoadPlayerinfo(); }, {}},
    {10065, [](Session& s) { return s.snToGetActiveResult(); }, {}},
    {10066, [](Session& s) { return s.snToGetActiveSucceed("abc", 257); }, {str("abc"), i16(257)}},
    {10067, [](Session& s) { return s.snToGetMsgReward(16909060); }, {i32(16909060)}},
    {10068, [](Session& s) { return s.snToRemoveMessage(16909060); }, {i32(16909060)}},
    {10069, [](Session& s) { return s.snToGetRankTenPlayerInfo(); }, {}},
    {10070, [](Session& s) { return s.snToGetRankNearPlayerInfo(); }, {}},
    {10071, [](Session& s) { return s.snToGetRankChallengeResult(16909060); }, {i32(16909060)}},
    {10072, [](Session& s) { return s.snToGetZeroTimeRank(); }, {}},
    {10073, [](Session& s) { return s.snToGetRankReward(257); }, {i16(257)}},
    {10074, [](Session& s) { return s.snToExecMsgReward(16909060); }, {i32(16909060)}},
    {10075, [](Session& s) { return s.snToGetBindingThirdPartyAccount(257, "abc"); }, {i16(257), str("abc")}},
    {10076, [](Session& s) { return s.snToGetOneKeyCardInfo(16909060, 257); }, {i32(16909060), i16(257)}},
    {10077, [](Session& s) { return s.snToSetChapterDifficulty(257, 264); }, {i16(257), i16(264)}},
    {10079, [](Session& s) { return s.snToGetTQTPlayerInfo(16909060); }, {i32(16909060)}},
    {10080, [](Session& s) { return s.snToGetIllustrated(); }, {}},
    {10081, [](Session& s) { return s.snToPrepareShengJie(16909060, 257, -33752069); }, {i32(16909060), i16(257), i32(-33752069)}},
    {10082, [](Session& s) { return s.snToStartShengJie(16909060); }, {i32(16909060)}},
    {10083, [](Session& s) { return s.snToGetActivityInfo(257); }, {i16(257)}},
    {10084, [](Session& s) { return s.snToGetActivityReward(257); }, {i16(257)}},
    {10085, [](Session& s) { return s.snToPrepareLoginGift(); }, {}},
    {10086, [](Session& s) { return s.snToReceiveLoginGift(257); }, {i16(257 + 1)}},
    {10087, [](Session& s) { return s.snToGetCoinTreeStatus(); }, {}},
    {10088, [](Session& s) { return s.snToGetCoinTreeReward(); }, {}},
    {10089, [](Session& s) { return s.snToGetAllActivityState(); }, {}},
    {10090, [](Session& s) { return s.snToGetPlayerPower(); }, {}},
    {10091, [](Session& s) { return s.snToGetWorldBossStatus(16909060); }, {i32(16909060), i32(3)}},
    {10092, [](Session& s) { return s.snToGetWorldBossHarm(257); }, {i16(257)}},
    {10093, [](Session& s) { return s.snToGetWordBossAttack(16909060); }, {i32(16909060), i32(0)}},
    {10094, [](Session& s) { return s.snToGetFriendListInfo(); }, {}},
    {10095, [](Session& s) { return s.snToGetPlayerInfo(); }, {}},
    {10096, [](Session& s) { return s.snToGetWorldBossListInfo(16909060); }, {i32(16909060), i32(10)}},
    {10097, [](Session& s) { return s.snToGetWorldBossAttackCD(16909060); }, {i32(16909060)}},
    {10098, [](Session& s) { return s.snToWorldBossCourage(16909060); }, {i32(16909060), i16(1), i32(1)}},
    {10099, [](Session& s) { return s.snToGetInviteInfo(); }, {}},
    {10100, [](Session& s) { return s.snToGetInviteState(); }, {}},
    {10101, [](Session& s) { return s.snToGetInviteReward(16909060); }, {i32(16909060)}},
    {10102, [](Session& s) { return s.snToGetInvitedResult(16909060); }, {i32(16909060)}},
    {10103, [](Session& s) { return s.snToGetWorldBossHarmListInfo(16909060); }, {i32(16909060)}},
    {10106, [](Session& s) { return s.snToGetOpenCardFreeCount(); }, {}},
    {10107, [](Session& s) { return s.snToGetEnemyList(); }, {}},
    {10108, [](Session& s) { return s.snToEraseFriend(16909060, 257); }, {i32(16909060), i16(257)}},
    {10109, [](Session& s) { return s.snToGetGaveGiftState(); }, {}},
    {10110, [](Session& s) { return s.snToGiveGiftToFriend(16909060, 257); }, {i32(16909060), i16(257)}},
    {10112, [](Session& s) { return s.snToGetFriendGift(16909060, 257); }, {i32(16909060), i16(257)}},
    {10113, [](Session& s) { return s.snToSendMessageToFriend(16909060, "abc"); }, {i32(16909060), str("abc")}},
    {10114, [](Session& s) { return s.snToGetAutoUpdateEquipCard(16909060); }, {i32(16909060)}},
    {10115, [](Session& s) { return s.snToGetAutoUpdateFormationCard(16909060); }, {i32(16909060)}},
    {10116, [](Session& s) { return s.snToGetYueKaStatus(); }, {}},
    {10118, [](Session& s) { return s.snToGetChapterStarInfo(257); }, {i16(257)}},
    {10119, [](Session& s) { return s.snToGetChapterStarReward(16909060, 257, 264); }, {i32(16909060), i16(257), i16(264)}},
    {10120, [](Session& s) { return s.snToGetChapterStarRewardInfo(257, 264); }, {i16(257), i16(264)}},
    {10121, [](Session& s) { return s.snToGetBattleRewardAfterMultiFightAtOnce(16909060, 257, 264); }, {i32(16909060), i16(257), i16(264)}},
    {10122, [](Session& s) { return s.snToGetResultOfResetBattle(16909060, 257); }, {i32(16909060), i16(257)}},
    {10124, [](Session& s) { return s.snToGetResetMultiFightCD(); }, {}},
    {10125, [](Session& s) { return s.snToGetThirdPartyShareSuccess(); }, {}},
    {10126, [](Session& s) { return s.snToGetPrestigeGoodsInTongQueTai(); }, {}},
    {10127, [](Session& s) { return s.snToGetPrestigeGoodsExchangeInTongQueTai(257); }, {i16(257), i16(1)}},
    {10129, [](Session& s) { return s.snToGetAllPlayerRankBaseInfo(257, 264); }, {i16(257), i16(264)}},
    {10130, [](Session& s) { return s.snToGetAddBagMaxNum(257); }, {i16(257)}},
    {10131, [](Session& s) { return s.snToGetMessageBattle(16909060); }, {i32(16909060)}},
    {10132, [](Session& s) { return s.snToGetUpdateEquipCard_BaoWu(16909060, 3, kInts); }, {i32(16909060), i16(3), i32s(kInts, 3)}},
    {10136, [](Session& s) { return s.snToGetAllWorldBossTime(); }, {}},
    {10137, [](Session& s) { return s.snToGetGiftCodeReward("abc"); }, {str("abc")}},
    {10138, [](Session& s) { return s.snToUseProps(257, 3); }, {i16(257), i16(3)}},
    {10139, [](Session& s) { return s.snToGetCovertStoreInfo(257); }, {i16(257), i16(0)}},
    {10140, [](Session& s) { return s.snToGetCovertStoreReward(257, 264); }, {i16(257), i16(264)}},
    {10142, [](Session& s) { return s.snToGetNewAddInfo(); }, {}},
    {10143, [](Session& s) { return s.snToGetSearchFriendInfo("abc"); }, {str("abc")}},
    {10145, [](Session& s) { return s.snToGetAddNewFriendSendMessage(16909060); }, {i32(16909060)}},
    {10150, [](Session& s) { return s.snToGetActivityOpenFlag(); }, {}},
    {10152, [](Session& s) { return s.snToGetChargeAndConsume(16909060, -33752069, 16909094); }, {i32(16909060), i32(-33752069), i32(16909094)}},
    {10154, [](Session& s) { return s.snToGetRankListInfo(257); }, {i16(257)}},
    {10155, [](Session& s) { return s.snToGetSmeltingCardInfo(257, kInts); }, {i16(257), i32s(kInts, 6)}},
    {10157, [](Session& s) { return s.snToGetActivityInfoRound3(16909060); }, {i32(16909060)}},
    {10158, [](Session& s) { return s.snToGetHandlerRound3BtnCmd(16909060, -33752069, 16909094); }, {i32(16909060), i32(-33752069), i32(16909094)}},
    {10159, [](Session& s) { return s.snToSendSmeltingBagFlag(257, 264); }, {i32(0), i16(257), i16(264), i16(7)}},
    {10160, [](Session& s) { return s.snToGetGeneralPrepageAndLock(257, kShorts); }, {i16(257), i16(50), i16s(kShorts, 8)}},
    {10162, [](Session& s) { return s.snToGetFormationPrepageAndLock(257, kShorts); }, {i16(257), i16(50), i16s(kShorts, 8)}},
    {10163, [](Session& s) { return s.snToGetLockCard(16909060, 257, 264); }, {i32(16909060), i16(257), i16(264)}},
    {10164, [](Session& s) { return s.snToGetRobberyMaterialResult(16909060, "abc", 257); }, {i32(16909060), str("abc"), i16(257)}},
    {10165, [](Session& s) { return s.snToGetYueKaReward(16909060); }, {i32(16909060)}},
    {10167, [](Session& s) { return s.snToGetFriendInfoMsg(16909060); }, {i32(16909060)}},
    {10169, [](Session& s) { return s.snToGetRewardCenterStatus(); }, {}},
    {10173, [](Session& s) { return s.snToGetActiveBattleTimesNew(); }, {i32(60001), i32(3)}},
    {10174, [](Session& s) { return s.snToGetActiveBattleResult(16909060); }, {i32(16909060), i32(3)}},
    {10178, [](Session& s) { return s.snToGetRebirthCard(kInts); }, {i16(1), i32s(kInts, 6)}},
    {10181, [](Session& s) { return s.snToChangeFormationInBattleNew(16909060, -33752069, 257, 264, 271, kInts); }, {i32(16909060), i32(-33752069), i16(257), i16(264), i16(271), i32s(kInts, 9)}},
    {10182, [](Session& s) { return s.snToGetBroadMessage(); }, {}},
    {10183, [](Session& s) { return s.snToGetProps(); }, {}},
    {10184, [](Session& s) { return s.snToSelectRole(257); }, {i16(257 + 1)}},
    {10186, [](Session& s) { return s.snToGetStarClimbTheTowerWar(16909060); }, {i32(16909060)}},
    {10187, [](Session& s) { return s.snToGetClimbTheTowerReset(); }, {}},
    {10188, [](Session& s) { return s.snToGetClimbTheTowerRebirth(); }, {}},
    {10189, [](Session& s) { return s.snToGetClimbTheTowerStatus(); }, {}},
    {10190, [](Session& s) { return s.snToGetClimbTheTowerSwiping(); }, {}},
    {10191, [](Session& s) { return s.snToChangeHand(16909060); }, {i32(16909060)}},
    {10192, [](Session& s) { return s.snToChangeName("abc"); }, {str("abc")}},
    {10193, [](Session& s) { return s.snToGetClimbTheTowerInspire(); }, {}},
    {10195, [](Session& s) { return s.snToGetSwitchAccountIconNew("abc"); }, {i16(1), str("abc")}},
    {10196, [](Session& s) { return s.snToGetClimbTheTowerRank(16909060); }, {i32(16909060)}},
    {10200, [](Session& s) { return s.snToCreateNewGongHui("abc"); }, {str("abc")}},
    {10204, [](Session& s) { return s.snToGetGongHuiRankByNum(16909060); }, {i32(16909060)}},
    {10207, [](Session& s) { return s.snToShengJiGongHuiBuilding(257); }, {i16(257)}},
    {10208, [](Session& s) { return s.snToGetGongHuiJuanZi(257); }, {i16(257)}},
    {10209, [](Session& s) { return s.snToGetGongHuiJuanZiList(); }, {i32(50)}},
    {10210, [](Session& s) { return s.snToGetGongHuiPlayerApplication(16909060); }, {i32(16909060)}},
    {10211, [](Session& s) { return s.snToGetWorldTongQueTaiListByCenterServer(); }, {}},
    {10212, [](Session& s) { return s.snToGetWorldTongQueTaiStatusByCenterServer(); }, {}},
    {10213, [](Session& s) { return s.snToGetWorldTongQueTaiWar(kInts); }, {i32s(kInts, 5)}},
    {10214, [](Session& s) { return s.snToGetWorldTongQueTaiPlayerInfo(16909060, -33752069); }, {i32(16909060), i32(-33752069)}},
    {10215, [](Session& s) { return s.snToGetGongHuiShopStatus(257); }, {i16(3), i16(257)}},
    {10216, [](Session& s) { return s.snToGetGongHuiShopGoods(257); }, {i16(3), i16(257)}},
    {10217, [](Session& s) { return s.snToGetAllWorldBossHarmInfoByCenterServer(257); }, {i16(257), i32(10)}},
    {10218, [](Session& s) { return s.snToGetFriendsWarResult(16909060, -33752069); }, {i32(16909060), i32(-33752069)}},
    {10219, [](Session& s) { return s.snToGetOpenCardInfoNew(257); }, {i16(257)}},
    {10220, [](Session& s) { return s.snToGetOpenCardRewardNew(); }, {}},
    {10221, [](Session& s) { return s.snToGetFriendsRecommendationResult(); }, {}},
    {10222, [](Session& s) { return s.snToGetHeroFuBenStatus(); }, {}},
    {10224, [](Session& s) { return s.snToGetHeroFuBenOpenInfo(); }, {}},
    {10226, [](Session& s) { return s.snToGetWantedManInfo("abc"); }, {str("abc")}},
    {10227, [](Session& s) { return s.snToGetLockWantedResult(16909060, -33752069); }, {i32(16909060), i32(0), i32(-33752069)}},
    {10228, [](Session& s) { return s.snToGetWantedFightResult(16909060, -33752069); }, {i32(16909060), i32(-33752069), i32(1)}},
    {10229, [](Session& s) { return s.snToGetOpenHeroFuBenWar(16909060); }, {i16(1), i32(16909060)}},
    {10230, [](Session& s) { return s.snToGetHeroFuBenWarBattle(16909060); }, {i16(2), i32(16909060)}},
    {10231, [](Session& s) { return s.snToGetXuanShangList(16909060); }, {i32(16909060)}},
    {10232, [](Session& s) { return s.snToGetWantedManOtherFightResult(16909060); }, {i32(16909060)}},
    {10233, [](Session& s) { return s.snToGetAllWantedCount(); }, {}},
    {10234, [](Session& s) { return s.snToGetShouYeActivityState(); }, {}},
    {10235, [](Session& s) { return s.snToGongHuiBaoMing(16909060, -33752069); }, {i32(16909060), i32(-33752069)}},
    {10236, [](Session& s) { return s.snToGongHuiJoinBattle(16909060); }, {i32(16909060)}},
    {10237, [](Session& s) { return s.snToGetGongHuiBattleStatus(); }, {}},
    {10238, [](Session& s) { return s.snToGetSocietyWarStatus(16909060); }, {i32(16909060)}},
    {10239, [](Session& s) { return s.snToGetSocietyWarRetByRoundnum(16909060, -33752069, 16909094); }, {i32(16909060), i32(-33752069), i32(16909094)}},
    {10240, [](Session& s) { return s.snToGetLastSocietyWarInfo(16909060, -33752069); }, {i32(16909060), i32(-33752069)}},
    {10241, [](Session& s) { return s.snToGetEquipOpenHole(16909060, -33752069, 16909094); }, {i32(16909060), i32(-33752069), i32(16909094)}},
    {10242, [](Session& s) { return s.snToGetEquipInsertGem(16909060, -33752069, 16909094, -67438087); }, {i32(16909060), i32(-33752069), i32(16909094), i32(-67438087)}},
    {10243, [](Session& s) { return s.snToGetPluckEquipGem(16909060, -33752069); }, {i32(16909060), i32(-33752069)}},
    {10244, [](Session& s) { return s.snToGetHeChengGem(16909060, -33752069); }, {i32(16909060), i32(-33752069)}},
    {10245, [](Session& s) { return s.snToGetGemInfo(); }, {}},
    {10246, [](Session& s) { return s.snToGetEquipGemInfo(16909060); }, {i32(16909060)}},
    {10248, [](Session& s) { return s.snToGetGongHuiStatusNew(); }, {}},
};

// Adds nothing of its own; SessionTest::SetUp runs once before each test below, not once per table
// row.
class RequestBuildersTest : public protocol_test::SessionTest {};

TEST_F(RequestBuildersTest, EveryBuilderWritesItsFrameByteForByte) {
    // All rows share one session within this test, and each row is checked right after its call,
    // so only the latest kept request matters; SCOPED_TRACE tags any failure with that row's
    // command number.
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.command);
        // 0 is the status every accepted builder returns here; the refusal test below expects -1
        // instead.
        EXPECT_EQ(c.send(session()), 0);
        // The command in the expected frame comes from the row, so a builder that writes the wrong
        // command fails even when its fields match.
        EXPECT_EQ(lastRequest(), request(c.command, c.fields));
    }
}

TEST_F(RequestBuildersTest, AFrameWithoutFieldsIsItsNineByteHeader) {
    // Command 10043 is 0x273B, so the frame is the 9-byte header alone: length 9, marker, command,
    // sequence 0.
    session().snToGetMaterialInfo();
    EXPECT_EQ(lastRequest(), (Bytes{0x00, 0x09, 0x5D, 0x27, 0x3B, 0, 0, 0, 0}));
    // Count 3 with three ints gives 9 + 2 + 2 + 3 * 4 = 25 bytes, so only three of the fifty kInts
    // are written.
    session().snToSellCards(1, 3, kInts);
    EXPECT_EQ(lastRequest().size(), 25u);
}

TEST_F(RequestBuildersTest, OnePropIsUsePropsWithCountOne) {
    // Whole frames are compared, so the shorthand must produce the same command and the count 1,
    // not just the same prop id.
    session().snToUseOneProp(7);
    const Bytes one = lastRequest();
    session().snToUseProps(7, 1);
    EXPECT_EQ(one, lastRequest());
}

TEST_F(RequestBuildersTest, TheLineUpChangeWritesNineIdsThenNinePositions) {
    velkor::GENERAL_POS generals[9];
    // Ids 1000 to 1008 and positions 1 to 9 make every slot distinct, so a misplaced id or
    // position shows up.
    for (int i = 0; i < 9; ++i) generals[i] = {1000 + i, static_cast<int16_t>(i + 1)};
    session().snToChangeGeneralInBattleNew(generals);
    const Bytes frame = lastRequest();
    // 9 header + 9 ids * 4 + 9 positions * 2 = 63; all ids come before any position rather than
    // alternating per general.
    ASSERT_EQ(frame.size(), 63u);
    // Bytes 9 to 12 are the first id, directly after the header.
    EXPECT_EQ(Bytes(frame.begin() + 9, frame.begin() + 13), i32(1000));
    // Positions start at 9 + 36 = 45, right after the ninth id.
    EXPECT_EQ(Bytes(frame.begin() + 45, frame.begin() + 47), i16(1));
    // The last two bytes are the ninth position, so nothing follows the run.
    EXPECT_EQ(Bytes(frame.end() - 2, frame.end()), i16(9));
}

// A frame that does not fit its buffer is refused whole (never sent with a
// field missing), and the busy state it began is released.
TEST_F(RequestBuildersTest, AFrameThatDoesNotFitIsRefusedAndReleasesTheBusyState) {
    // 53 characters make 9 + 2 + 53 = 64 bytes, which is kept; tooLong below adds one character
    // and is refused.
    const std::string fits(53, 'n');
    EXPECT_EQ(session().snToGetSearchFriendInfo(fits.c_str()), 0);
    EXPECT_EQ(lastRequest(), request(10143, {str(fits)}));
    // The size is checked on its own because request() writes a matching length field for any
    // body, so the equality alone would not pin the 64-byte boundary.
    EXPECT_EQ(lastRequest().size(), 64u);
    // The binding request takes the longest open id the client accepts.
    const std::string longestOpenId(99, 'o');
    // With the 2-byte type and the 2-byte text prefix, 99 characters are accepted here, while the
    // 100-character row below is refused.
    EXPECT_EQ(session().snToGetBindingThirdPartyAccount(1, longestOpenId.c_str()), 0);
    EXPECT_EQ(lastRequest(), request(10075, {i16(1), str(longestOpenId)}));

    struct Case {
        const char* name;
        std::function<int(Session&)> send;
    };
    // Static storage lets the captureless lambdas in the table below use these without captures.
    static const std::string tooLong(54, 'n');
    // Count 300 asks for 1200 bytes of ids alone, beyond the frame this builder can hold, while
    // the array is still large enough to be read.
    static int manyIds[300] = {};
    // The 100-character string in the third row is a temporary that lives until the builder
    // returns, so its c_str stays valid for the call.
    const Case kRefused[] = {
        {"text one byte too long", [](Session& s) { return s.snToGetSearchFriendInfo(tooLong.c_str()); }},
        {"counted run beyond its buffer", [](Session& s) { return s.snToUpdateGeneralCard(1, 300, manyIds); }},
        {"open id over the limit in the binding request", [](Session& s) { return s.snToGetBindingThirdPartyAccount(1, std::string(100, 'o').c_str()); }},
        {"line-up change without a line-up", [](Session& s) { return s.snToChangeGeneralInBattleNew(nullptr); }},
    };
    for (const auto& c : kRefused) {
        SCOPED_TRACE(c.name);
        // Each row starts from a cleared session and an empty event record, so the empty request
        // and the single event checked below can only come from that row's call.
        session().snClear();
        protocol_test::EventRecorder::events().clear();
        // -1 is the refusal status, against 0 for every accepted frame above.
        EXPECT_EQ(c.send(session()), -1);
        // Empty means no partial frame was kept at all, not merely one with a field left out.
        EXPECT_TRUE(lastRequest().empty());
        // Exactly one kEventReplySeen and nothing else, so the refusal posts that event once and
        // starts no other task activity that reaches the recorder.
        EXPECT_EQ(protocol_test::EventRecorder::events(), std::vector<int>{kEventReplySeen});
    }
}

TEST_F(RequestBuildersTest, BuildersThatReadOrWriteTheStore) {
    GameInfo* info = GameInfo::getInstance();
    // GameInfo is a singleton that SetUp does not reset, so 4242 and the flags set below remain
    // for any later test in the same process.
    info->getPlayerInfo().gongHuiId = 4242;

    // The stored gongHuiId, not an argument, fills the second field here and in 10199; 10198 and
    // 10203 send it alone, and 10205 sends it first.
    session().snToGetGongHuiApplication(7, -3);
    EXPECT_EQ(lastRequest(), request(10197, {i32(7), i32(4242), i32(-3)}));
    session().snToGetGongHuiApplicationList();
    EXPECT_EQ(lastRequest(), request(10198, {i32(4242)}));
    session().snToGetGongHuiAppointer(5, 6);
    EXPECT_EQ(lastRequest(), request(10199, {i32(5), i32(4242), i32(6)}));
    session().snToGetGongHuiMemberList();
    EXPECT_EQ(lastRequest(), request(10203, {i32(4242)}));
    session().snToChangeGongHuiInfo(7, "notice");
    EXPECT_EQ(lastRequest(), request(10205, {i32(4242), i32(7), str("notice")}));

    // Besides writing the page and a fixed 20, this builder records the page and sets the list
    // flag in the store; the key search that follows clears the flag again.
    session().snToGetGongHuiListByPage(3);
    EXPECT_EQ(lastRequest(), request(10201, {i32(3), i32(20)}));
    EXPECT_TRUE(info->getGongHuiListFlag());
    EXPECT_EQ(info->getGongHuiListPage(), 3);
    session().snToGetGongHuiListByKey("key");
    EXPECT_EQ(lastRequest(), request(10202, {str("key")}));
    EXPECT_FALSE(info->getGongHuiListFlag());

    // The flag is set to 1 first so the reset to 0 by the friend-info builder can be seen.
    info->setLittleFriendFlag(1);
    session().snToGetChangeFriendInfoMsg(1, 2, 3);
    EXPECT_EQ(lastRequest(), request(10168, {i16(1), i32(2), i16(3)}));
    EXPECT_EQ(info->getLittleFriendFlag(), 0);

    // The tid sent is also stored as the reward tid.
    session().snToGetRewardCenterGoods(77);
    EXPECT_EQ(lastRequest(), request(10170, {i32(77)}));
    EXPECT_EQ(info->getRewardTid(), 77);

    // The second field is 0 for both arguments tried, 9 here and 16909060 in the table.
    session().snToGetWordBossAttack(9);
    EXPECT_EQ(lastRequest(), request(10093, {i32(9), i32(0)}));
    const int eaten[2] = {11, 12};
    // A count of 2 writes exactly two ids after it, so the run length follows the count rather
    // than a fixed size.
    session().snToGetUpdateEquipCard_BaoWu(5, 2, eaten);
    EXPECT_EQ(lastRequest(), request(10132, {i32(5), i16(2), i32(11), i32(12)}));
}

TEST_F(RequestBuildersTest, TheGemInlaySceneFiltersEquipmentByTheChosenGem) {
    GameInfo* info = GameInfo::getInstance();
    // The first seven filters are all 9 so any replacement shows; the last two, 8 and 7, come out
    // unchanged in every call below.
    const short filters[9] = {9, 9, 9, 9, 9, 9, 9, 8, 7};
    {
        // Scene 400 lives only in this block and is gone before scene 5500 is built; with it the
        // nine filters are sent as given.
        protocol_test::RecordingScene other(400);
        session().snToGetEquipmentPrepageAndLock(2, filters);
        // Nine filters follow the page and the fixed 50, against eight in the general and
        // formation rows of the table.
        EXPECT_EQ(lastRequest(), request(10161, {i16(2), i16(50), i16s(filters, 9)}));
    }
    protocol_test::RecordingScene inlay(5500);
    // With scene 5500 and gem index 3, the first seven filters become zero except the third, which
    // holds 3.
    info->setGemIndex(3);
    session().snToGetEquipmentPrepageAndLock(2, filters);
    const short gem3[9] = {0, 0, 3, 0, 0, 0, 0, 8, 7};
    EXPECT_EQ(lastRequest(), request(10161, {i16(2), i16(50), i16s(gem3, 9)}));
    // With index 8 all of the first seven come out zero, and only the trailing 8 and 7 keep their
    // values.
    info->setGemIndex(8);
    session().snToGetEquipmentPrepageAndLock(2, filters);
    const short none[9] = {0, 0, 0, 0, 0, 0, 0, 8, 7};
    EXPECT_EQ(lastRequest(), request(10161, {i16(2), i16(50), i16s(none, 9)}));
}

}  // namespace
