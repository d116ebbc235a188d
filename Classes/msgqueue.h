#ifndef VELKOR_MSGQUEUE_H
#define VELKOR_MSGQUEUE_H

// The hand-over of network events from the network thread to the main
// thread. The session's callbacks push one record per event; the running
// scene's half-second scan drains at most five records per scan, in arrival
// order: connection events and errors go to the scene, frames to parsePKG.
//
// Records are taken out under the queue lock and handled after it is
// released, so decoding (which may send, taking the engine's lock) never
// holds the queue lock that the network thread needs to push.

#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <vector>

class gameScene;
namespace ac {
class BinaryReadStream;
}

// One network event.
struct msgInfo {
    enum Type : int16_t { kConnected = 1, kFrame = 2, kError = 3, kClosed = 4 };

    int16_t type = 0;
    int32_t errorId = 0;       // kError: engine code 1000-1008 or a server error id
    bool hasModeByte = false;  // kFrame: a byte lies between the length and the command id
    std::vector<char> frame;   // kFrame: the record's own copy, from the length field on
};

class msgQueue {
public:
    static constexpr int kRecordsPerScan = 5;

    static msgQueue* getInstance();

    // Network thread.
    void pushToQueue(std::unique_ptr<msgInfo> record);

    // Main thread.
    void setCurrentScene(gameScene* scene) { m_currentScene = scene; }
    gameScene* getCurrentScene() const { return m_currentScene; }
    void dispatchMsgQueue();
    // Drops every queued record undelivered, including those a running drain
    // has taken out but not handled yet.
    void emptyMsgQueue();
    void parsePKG(char* frame, int len, bool hasModeByte);
    size_t size();

    // ---- frame dispatch by command id ----
    // One command as the dispatch takes it, drawn from its description
    // (tcpengine/Commands.h, which says what stage and handling mean).
    struct Route {
        enum class Stage : uint8_t { Reply, Ahead, Alone };
        enum class Handling : uint8_t { Decoder, Inline, Nothing, Default };
        int16_t id;
        const char* name;
        Stage stage;
        bool secondHook;  // the guide hook after the handling
        Handling handling;
        void (msgQueue::*decoder)(ac::BinaryReadStream&);
        // Inline replies answer false when a read failed (no second hook).
        bool (msgQueue::*reply)(ac::BinaryReadStream&);
        const char* trace;  // DEBUG line written before the handling
    };
    // The description of a command; null for an id the protocol does not name.
    static const Route* commandOf(int command);
    // The route table: the command whose handling follows the reply hook;
    // null for the ids that meet the default there.
    static const Route* routeOf(int command);
    // Writes the trace and runs the handling; false when an inline reply
    // failed a read.
    bool handle(const Route& route, ac::BinaryReadStream& in);

    // Replies the dispatcher reads itself.
    void replyLogin(ac::BinaryReadStream& in);
    void replyHandshake(ac::BinaryReadStream& in);
    void applyLogin(ac::BinaryReadStream& in, bool handshakeAnswer);
    void replyFormationBroadcast(ac::BinaryReadStream& in);
    bool replyNickResult(ac::BinaryReadStream& in);
    bool replyRole(ac::BinaryReadStream& in);
    bool replyGeneralCount(ac::BinaryReadStream& in);
    bool replyEquipmentCount(ac::BinaryReadStream& in);
    bool replyFormationCount(ac::BinaryReadStream& in);
    bool replyCardCount(ac::BinaryReadStream& in, int16_t command);
    bool replyFormationChange(ac::BinaryReadStream& in);
    bool replyGeneralChangeDone(ac::BinaryReadStream& in);
    bool replyCardsSold(ac::BinaryReadStream& in);
    void onEmptyReply10002(ac::BinaryReadStream& in);
    bool isNickPending() const { return m_nickPending; }
    bool isGeneralPending() const { return m_generalPending; }
    // Replies of the midnight ranking reward seen since the queue was
    // created; only the first stays silent.
    int zeroTimeReplyCount() const { return m_zeroTimeReplies; }

    // ---- decoders of the card, battle, prop, achievement, robbery, arena,
    // gift, activity and world-boss replies ----
    void getGeneralInbattlePKG(ac::BinaryReadStream& in);
    void onGetGeneralByGid(ac::BinaryReadStream& in);
    void getGeneralPrePagePKG(ac::BinaryReadStream& in);
    void getQuipmentByGidPKG(ac::BinaryReadStream& in);
    void onGetEquipmentPrepagePKG(ac::BinaryReadStream& in);
    void onGetFormationByGid(ac::BinaryReadStream& in);
    void onGetFormationPrePage(ac::BinaryReadStream& in);
    void onGetDrawCardRemainingCDTime(ac::BinaryReadStream& in);
    void toDrawGeneralCardPKG(ac::BinaryReadStream& in);
    void boardCastFormationByGidPKG(ac::BinaryReadStream& in);
    void boardCastEquipmentByGidPKG(ac::BinaryReadStream& in);
    void onChangeEquipmetPKG(ac::BinaryReadStream& in);
    void onCalculateEffect(ac::BinaryReadStream& in);
    void onStartWarPve(ac::BinaryReadStream& in);
    void onStartWarPvp(ac::BinaryReadStream& in);
    void onEquipmenyStatusByGid(ac::BinaryReadStream& in);
    void onSkillStatusByGid(ac::BinaryReadStream& in);
    void onCalculateEffectlists(ac::BinaryReadStream& in);
    void onUpdateGeneralCard(ac::BinaryReadStream& in);
    void onGetUpdateEquipCard(ac::BinaryReadStream& in);
    void onGetUpdateFormationCard(ac::BinaryReadStream& in);
    void onGetUpdateSkillCard(ac::BinaryReadStream& in);
    void onGetReinforceGeneralCardInfo(ac::BinaryReadStream& in);
    void onGetReinforceInfoByGeneralGid(ac::BinaryReadStream& in);
    void onGetReinforceGeneralCard(ac::BinaryReadStream& in);
    void onGetCanReinforceEquipCard(ac::BinaryReadStream& in);
    void ongetReinforceInfoByEquipGid(ac::BinaryReadStream& in);
    void onReinforceEquipCard(ac::BinaryReadStream& in);
    void onGetMaterialInfo(ac::BinaryReadStream& in);
    void onBroadcastWarResult(ac::BinaryReadStream& in);
    void onBroadcastWarProcessInfo(ac::BinaryReadStream& in);
    void onGetMaxGameLevelTid(ac::BinaryReadStream& in);
    void onGetGameLevelInfobyChapterId(ac::BinaryReadStream& in);
    void onGetBroadCastEndWarPve(ac::BinaryReadStream& in);
    void onBuyProps(ac::BinaryReadStream& in);
    void onUseProps(ac::BinaryReadStream& in);
    void onGetUserAchievement(ac::BinaryReadStream& in);
    void onGetUserLevelUpAchievement(ac::BinaryReadStream& in);
    void onGetUserPassWarGateAchievement(ac::BinaryReadStream& in);
    void onGetUserKillBossAchievement(ac::BinaryReadStream& in);
    void onGetUserRecieveAchievement(ac::BinaryReadStream& in);
    void onGetUserLevelUp(ac::BinaryReadStream& in);
    void onGetRobberyMaterialShowInfo(ac::BinaryReadStream& in);
    void onGetCombineMaterial(ac::BinaryReadStream& in);
    void onGetMaterialPlayerInfo(ac::BinaryReadStream& in);
    void onGetResultOfFightBack(ac::BinaryReadStream& in);
    void onReLoadPlayerinfo(ac::BinaryReadStream& in);
    void onGetActiveResult(ac::BinaryReadStream& in);
    void onGetActiveSucceed(ac::BinaryReadStream& in);
    void onGet_GetMsgReward(ac::BinaryReadStream& in);
    void onGetReadMessage(ac::BinaryReadStream& in);
    void onGetRankTenPlayerInfo(ac::BinaryReadStream& in);
    void onGetRankNearPlayerInfo(ac::BinaryReadStream& in);
    void onGetRankChallengeResult(ac::BinaryReadStream& in);
    void onGetZerotimeRank(ac::BinaryReadStream& in);
    void onGetRankReward(ac::BinaryReadStream& in);
    void onExecMsgReward(ac::BinaryReadStream& in);
    void onGetBindingThirdPartyAccount(ac::BinaryReadStream& in);
    void onGetOneKeyCardInfo(ac::BinaryReadStream& in);
    void onEmptyReply10077(ac::BinaryReadStream& in);
    void onGetTQTPlayerInfo(ac::BinaryReadStream& in);
    void onGetIllustrated(ac::BinaryReadStream& in);
    void onPrepareShengJie(ac::BinaryReadStream& in);
    void onStartShengJie(ac::BinaryReadStream& in);
    void onGetActivityInfo(ac::BinaryReadStream& in);
    void onGetActivityReward(ac::BinaryReadStream& in);
    void onPropareLoginGift(ac::BinaryReadStream& in);
    void onReciveLoginGift(ac::BinaryReadStream& in);
    void onGetCoinTreeStatu(ac::BinaryReadStream& in);
    void onGetCoinTreeReward(ac::BinaryReadStream& in);
    void onGetAllActivityState(ac::BinaryReadStream& in);
    void onGetPlayerPower(ac::BinaryReadStream& in);
    void onGetWorldBossStatu(ac::BinaryReadStream& in);
    void onGetWorldBossHarm(ac::BinaryReadStream& in);
    void onWorldBossAttack(ac::BinaryReadStream& in);
    void onGetWorldBossListInfo(ac::BinaryReadStream& in);
    void onGetWorldBossAttackCD(ac::BinaryReadStream& in);
    void onWorldBossCourage(ac::BinaryReadStream& in);
    void onGetUpdateEquipCard_BaoWu(ac::BinaryReadStream& in);
    void onGetLeaderMsg(ac::BinaryReadStream& in);
    void onGetHandlerRound3BtnCmd(ac::BinaryReadStream& in);
    void onGetRobberyMaterialResult(ac::BinaryReadStream& in);
    void onGetWorldBossWeekListInfo(ac::BinaryReadStream& in);
    void onGetFriendInfoMsg(ac::BinaryReadStream& in);
    void onGetChangeFriendInfoMsg(ac::BinaryReadStream& in);
    void onGetRankChallengeResultNew(ac::BinaryReadStream& in);
    void getGeneralInbattleNewPKG(ac::BinaryReadStream& in);
    void onGetBroadMessage(ac::BinaryReadStream& in);
    void onGetProps(ac::BinaryReadStream& in);

    // ---- decoders of the invitation, player, friend, gift, draw, month-card,
    // chapter-star, store, guild, tower, cross-server, hero-dungeon, bounty
    // and gem replies ----
    void onGetFriendListInfo(ac::BinaryReadStream& in);
    void onGetPlayerInfo(ac::BinaryReadStream& in);
    void onGetInviteInfo(ac::BinaryReadStream& in);
    void onGetInviteState(ac::BinaryReadStream& in);
    void onGetInviteReward(ac::BinaryReadStream& in);
    void onGetInvitedResult(ac::BinaryReadStream& in);
    void onGetWorldBossHarmListInfo(ac::BinaryReadStream& in);
    void onGetOpenCardInfo(ac::BinaryReadStream& in);
    void onGetOpenCardReward(ac::BinaryReadStream& in);
    void onGetOpenCardFreeCount(ac::BinaryReadStream& in);
    void onGetEnemyList(ac::BinaryReadStream& in);
    void onToEraseFriend(ac::BinaryReadStream& in);
    void onGetGaveGiftState(ac::BinaryReadStream& in);
    void onGiveGiftToFriend(ac::BinaryReadStream& in);
    void onGetReciveFriendGiftList(ac::BinaryReadStream& in);
    void onGetFriendGift(ac::BinaryReadStream& in);
    void onSendMessageToFriend(ac::BinaryReadStream& in);
    void onGetAutoUpdateEquipCard(ac::BinaryReadStream& in);
    void onGetAutoUpdateFormationCard(ac::BinaryReadStream& in);
    void onGetYueKaStatu(ac::BinaryReadStream& in);
    void onGetChapterStarInfo(ac::BinaryReadStream& in);
    void onGetChapterStarReward(ac::BinaryReadStream& in);
    void onGetChapterStarRewardInfo(ac::BinaryReadStream& in);
    void onGetBattleRewardAfterMultiFightAtOnce(ac::BinaryReadStream& in);
    void onGetResultOfResetBattle(ac::BinaryReadStream& in);
    void onGetSwitchAccount(ac::BinaryReadStream& in);
    void onGetResetMultiFightCD(ac::BinaryReadStream& in);
    void onGetThirdPartyShareSuccess(ac::BinaryReadStream& in);
    void onGetPretigeGoodsInTongqueTai(ac::BinaryReadStream& in);
    void onGetPtetigeGoodsExchangeInTongquetai(ac::BinaryReadStream& in);
    void onGetPlayerRankStatusInfo(ac::BinaryReadStream& in);
    void onGetAllPlayerRankBaseInfo(ac::BinaryReadStream& in);
    void onGetAddBagMaxNum(ac::BinaryReadStream& in);
    void onGetMessageBattle(ac::BinaryReadStream& in);
    void onGetEnemyListNum(ac::BinaryReadStream& in);
    void onGetAllWorldBossTime(ac::BinaryReadStream& in);
    void onGetGiftCodeReward(ac::BinaryReadStream& in);
    void onGetCovertStoreInfo(ac::BinaryReadStream& in);
    void onGetCovertStoreReward(ac::BinaryReadStream& in);
    void onGetNewAddInfo(ac::BinaryReadStream& in);
    void onGetSearchFriendInfo(ac::BinaryReadStream& in);
    void onEmptyReply10144(ac::BinaryReadStream& in);
    void onGetAddNewFriendSendMessage(ac::BinaryReadStream& in);
    void onEmptyReply10146(ac::BinaryReadStream& in);
    void onEmptyReply10147(ac::BinaryReadStream& in);
    void onGetActiveBattleResult(ac::BinaryReadStream& in);
    void onGetActiveBattleTimes(ac::BinaryReadStream& in);
    void onGetActivityOpenFlag(ac::BinaryReadStream& in);
    void onActivityChargeAndConsumeGetStatus(ac::BinaryReadStream& in);
    void onGetChargeAndConsume(ac::BinaryReadStream& in);
    void onGetUpDateUserInfo(ac::BinaryReadStream& in);
    void onGetRankListInfo(ac::BinaryReadStream& in);
    void onGetSmeltingCardInfoBack(ac::BinaryReadStream& in);
    void onGetActivityInfoRound3Back(ac::BinaryReadStream& in);
    void onGetGeneraPrepageAndLock(ac::BinaryReadStream& in);
    void onGetEquipmentPrepageAndLock(ac::BinaryReadStream& in);
    void onGetFormationPrepageAndLock(ac::BinaryReadStream& in);
    void onGetLockCard(ac::BinaryReadStream& in);
    void onGetYueKaReward(ac::BinaryReadStream& in);
    void onGetRewardCenterStatus(ac::BinaryReadStream& in);
    void onGetRewardCenterGoods(ac::BinaryReadStream& in);
    void onGetTongQueTaiCDInfo(ac::BinaryReadStream& in);
    void onGetActiveBattleTimesNew(ac::BinaryReadStream& in);
    void ongetReBrithCard(ac::BinaryReadStream& in);
    void onGetSwitchAccountNew(ac::BinaryReadStream& in);
    void onGetStarClimbTheTowerWar(ac::BinaryReadStream& in);
    void onGetClimbTheTowerReset(ac::BinaryReadStream& in);
    void onGetClimbTheTowerRebirth(ac::BinaryReadStream& in);
    void onGetClimbTheTowerStatus(ac::BinaryReadStream& in);
    void onGetClimbTheTowerSwiping(ac::BinaryReadStream& in);
    void onChangeHand(ac::BinaryReadStream& in);
    void onChangeName(ac::BinaryReadStream& in);
    void onGetClimbTheTowerInspire(ac::BinaryReadStream& in);
    void onGetSwitchAccountIconNew(ac::BinaryReadStream& in);
    void onGetClimbTheTowerRank(ac::BinaryReadStream& in);
    void onGetGongHuiApplication(ac::BinaryReadStream& in);
    void onGetGongHuiApplicationList(ac::BinaryReadStream& in);
    void onGetGongHuiAppionter(ac::BinaryReadStream& in);
    void onCreateNewGongHui(ac::BinaryReadStream& in);
    void onGetGongHuiListByPage(ac::BinaryReadStream& in);
    void onGetGongHuiListByKay(ac::BinaryReadStream& in);
    void onGetGOngHuiMemberList(ac::BinaryReadStream& in);
    void onGetGOngHuiRankByNum(ac::BinaryReadStream& in);
    void onChangeGongHuiInfo(ac::BinaryReadStream& in);
    void onGetGongHuiStatus(ac::BinaryReadStream& in);
    void onShengJiGongHuiBuiding(ac::BinaryReadStream& in);
    void onGetGongHuiJuanZi(ac::BinaryReadStream& in);
    void onGetGongHuiJuanZiList(ac::BinaryReadStream& in);
    void onGetGongHuiPlayerApplication(ac::BinaryReadStream& in);
    void onGetWorldTongQueTaiListByCenterServer(ac::BinaryReadStream& in);
    void onGetWorldTongQueTaiStatusByCenterServer(ac::BinaryReadStream& in);
    void onGetWorldTongQueTaiwar(ac::BinaryReadStream& in);
    void onGetWorldTongQueTaiPlayerInfo(ac::BinaryReadStream& in);
    void onGetGongHuiShopStatus(ac::BinaryReadStream& in);
    void onGetGongHuiShopGoods(ac::BinaryReadStream& in);
    void onGetAllWorldBossHarmInfoByCenterServer(ac::BinaryReadStream& in);
    void onGetFriendsWarResult(ac::BinaryReadStream& in);
    void onGetOpenCardInfoNew(ac::BinaryReadStream& in);
    void onGetOpenCardRewardNew(ac::BinaryReadStream& in);
    void onGetFriendsrecommendationResult(ac::BinaryReadStream& in);
    void onGetHeroFuBenStatus(ac::BinaryReadStream& in);
    void onGetHeroFuBenWarInfo(ac::BinaryReadStream& in);
    void onGetHeroFuBenOpenInfo(ac::BinaryReadStream& in);
    void onGetXuanShangList(ac::BinaryReadStream& in);
    void onGetWantedManInfo(ac::BinaryReadStream& in);
    void onGetLockWantedResult(ac::BinaryReadStream& in);
    void onGetWantedFightResult(ac::BinaryReadStream& in);
    void onGetOpenHeroFuBenWar(ac::BinaryReadStream& in);
    void onGetHeroFuBenWarBattle(ac::BinaryReadStream& in);
    void onGetWantedManOtherFightResult(ac::BinaryReadStream& in);
    void onGetAllWantedCount(ac::BinaryReadStream& in);
    void onGetShouYeActivityState(ac::BinaryReadStream& in);
    void onGongHuiBaoMing(ac::BinaryReadStream& in);
    void onGongHuiJoinBattle(ac::BinaryReadStream& in);
    void onGetGongHuiBattleStatus(ac::BinaryReadStream& in);
    void ongetSocietyWarStatus(ac::BinaryReadStream& in);
    void ongetSocietyWarRetByRoundnum(ac::BinaryReadStream& in);
    void ongetLastSocietyWarInfo(ac::BinaryReadStream& in);
    void onGetEquipOpenHole(ac::BinaryReadStream& in);
    void onGetEquipInsertGem(ac::BinaryReadStream& in);
    void onGetPluckEquipGem(ac::BinaryReadStream& in);
    void onGetHeChengGem(ac::BinaryReadStream& in);
    void onGetGemInfo(ac::BinaryReadStream& in);
    void onGetEquipGemInfo(ac::BinaryReadStream& in);
    void EquipInfoAndGemInfoByPage(ac::BinaryReadStream& in);
    void onGetGongHuiStatusNew(ac::BinaryReadStream& in);

private:
    msgQueue() = default;

    std::mutex m_lock;
    std::deque<std::unique_ptr<msgInfo>> m_records;
    gameScene* m_currentScene = nullptr;
    uint64_t m_generation = 0;
    // Set by the login reply: the sign-in still needs a nickname / a first general.
    bool m_nickPending = false;
    bool m_generalPending = false;  // main thread only: counts emptyings
    int m_zeroTimeReplies = 0;
};

#endif
