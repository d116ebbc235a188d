#ifndef VELKOR_TCPENGINE_SESSION_H
#define VELKOR_TCPENGINE_SESSION_H

// The client's one session with the game server.
//
// Connect, then the plain handshake request 10194 (no marker byte, not
// enciphered):
//   u16 length, u16 10194, u32 sequence 0, i16 platform, i16 channel,
//   string device id, i16 social kind, string social account, i32 extra.
// The first frame that arrives answers it: u16 length, u16 command, u32
// sequence, i16 result; result 0 is followed by the session key (string of at
// most 17 bytes), result -1 by an i16 server error id.
//
// From then on every request goes out in mode T under the key and every
// reply arrives as a 'T' or 'C' frame (see PacketCipher.h); its command,
// sequence and result stand at offsets 3, 5 and 9 of the rebuilt frame.
//
// The session keeps a copy of the last request: a request made while no key
// is held waits for the handshake, and the reply dispatch resends it then
// (snResendLast). The copy is dropped as soon as a reply with its command id
// arrives, so a later reconnect never sends an answered request again.
// Every request arms the 16 s time-out (task event 100001).

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <vector>

namespace ac {
class BinaryReadStream;
}

class RequestFrame;
namespace velkor {
// One general of a line-up change request (10176).
struct GENERAL_POS {
    int32_t id;
    int16_t position;
};
}  // namespace velkor

class Session {
public:
    static constexpr int kKeyLength = 17;
    static constexpr int kHostLength = 18;
    static constexpr int kIdLength = 100;

    static Session* getInstance();

    // The handshakes made since the process started (or the count was
    // reset); the store reads it as its login count.
    static void resetHandshakeCount();
    static void countHandshake();
    static int handshakeCount();

    // Main thread.
    // Creates the message queue and starts the network engine; 0 or -1.
    int snInitNet();
    int snStartNet();
    // False, with nothing stored, when a text does not fit its field (host
    // 17 characters, device id and social account 99).
    bool snSetConnectInfo(const char* host, int port, int16_t platform, int16_t channel, const char* deviceId,
                          int16_t socialKind, const char* socialAccount, int32_t extra);
    // -1 when the connect information does not fit or the engine refuses.
    int snConnect(const char* host, int port, int16_t platform, int16_t channel, const char* deviceId,
                  int16_t socialKind, const char* socialAccount, int32_t extra);
    int snReConn();
    // Sends a request as built (marker byte 0x5D at offset 2).
    int snSend(const char* frame, int len);
    // -1 when no request is kept.
    int snResendLast();
    // Forgets the kept request unsent (it belonged to an account that is
    // no longer signed in).
    void snDropLast();
    int snSendData(const char* frame, int len);
    int snSendEncrypted(const char* frame, int len);
    void snClose();
    int snClear();
    // As snClear, but the kept request stays: the next handshake sends it
    // again (a request whose reply arrived is no longer kept). The return
    // from the background uses it.
    int snForgetConnection();

    // Network thread: the engine's callbacks.
    void snOnConnectNewIcon(int fd);
    void snOnPackage(int fd, const char* frame, int len);
    void snOnError(int fd, int code);
    void snOnClose(int fd);
    // Posts the day's log file to the configured host; nothing without one.
    void snUploadLog();

    bool isKeyReady() const { return m_keyReady.load(); }
    int getDescriptor() const { return m_fd.load(); }
    // What the feature switches and the notice board read of the connect
    // information: the handshake's channel (the last sign-in type) and its
    // extra value (the application version).
    int16_t getChannel();
    int16_t getLoginType() { return getChannel(); }
    int32_t getExtraValue();

    // ---- request builders, one per command id (SessionRequests.cpp) ----
    // Each writes its frame (RequestFrame.h) and hands it to snSend; 0 when
    // sent, -1 when the frame did not fit its buffer (nothing is sent, the
    // busy state is released).
    int snToSetNick(const char* nickname, int code);
    int snToGetGeneralCount(const short* filters);
    int snToGetEquipmentCount(const short* filters);
    int snToGetFormationCount(const short* filters);
    int snToGetDrawCardRemainingCDTime();
    int snToDrawGeneralCard(short drawType, short secondDrawValue);
    int snToChangeEquipment(int value, short value2, int value3, int value4, int value5, short value6);
    int snToSendTeamSlotCards(int value, int value2);
    int snToStartWarPve(short battleId, short difficulty);
    int snToNotifyEnterGame();
    int snToGetEquipmentStatusByGid(const int* ids);
    int snToUpdateGeneralCard(int cardId, short count, const int* ids);
    int snToGetUpdateEquipCard(int equipmentCardId);
    int snToGetUpdateFormationCard(int formationCardId);
    int snToGetReinforceGeneralCardInfo();
    int snToGetCanReinforceEquipCard(short value);
    int snToGetMaterialInfo();
    int snToGetMaxGameLevelTid(short difficulty);
    int snToGetGameLevelInfoByChapterId(short chapterId, short difficulty);
    int snToGetBroadcastEndWarPve();
    int snToBuyProps(short itemId, short count);
    int snToSellCards(short kind, short count, const int* ids);
    int snToGetUserReceiveAchievement(short achievementId);
    int snToGetCombineMaterial(short value, short value2);
    int snToGetMaterialPlayerInfo(short value);
    int snToGetResultOfFightBack(int messageId);
    int snToReLoadPlayerinfo();
    int snToGetActiveResult();
    int snToGetActiveSucceed(const char* text, short index);
    int snToGetMsgReward(int messageId);
    int snToRemoveMessage(int messageId);
    int snToGetRankTenPlayerInfo();
    int snToGetRankNearPlayerInfo();
    int snToGetRankChallengeResult(int value);
    int snToGetZeroTimeRank();
    int snToGetRankReward(short value);
    int snToExecMsgReward(int messageId);
    int snToGetBindingThirdPartyAccount(short value, const char* text);
    int snToGetOneKeyCardInfo(int cardId, short levelUpType);
    int snToSetChapterDifficulty(short chapterId, short difficulty);
    int snToGetTQTPlayerInfo(int value);
    int snToGetIllustrated();
    int snToPrepareShengJie(int value, short value2, int value3);
    int snToStartShengJie(int cardId);
    int snToGetActivityInfo(short activityId);
    int snToGetActivityReward(short activityId);
    int snToPrepareLoginGift();
    int snToReceiveLoginGift(short index);
    int snToGetCoinTreeStatus();
    int snToGetCoinTreeReward();
    int snToGetAllActivityState();
    int snToGetPlayerPower();
    int snToGetWorldBossStatus(int worldBossTag);
    int snToGetWorldBossHarm(short worldBossTag);
    int snToGetWordBossAttack(int worldBossTag);
    int snToGetFriendListInfo();
    int snToGetPlayerInfo();
    int snToGetWorldBossListInfo(int worldBossTag);
    int snToGetWorldBossAttackCD(int worldBossTag);
    int snToWorldBossCourage(int worldBossTag);
    int snToGetInviteInfo();
    int snToGetInviteState();
    int snToGetInviteReward(int value);
    int snToGetInvitedResult(int id);
    int snToGetWorldBossHarmListInfo(int worldBossTag);
    int snToGetOpenCardFreeCount();
    int snToGetEnemyList();
    int snToEraseFriend(int friendId, short listKind);
    int snToGetGaveGiftState();
    int snToGiveGiftToFriend(int friendId, short value);
    int snToGetFriendGift(int friendId, short value);
    int snToSendMessageToFriend(int id, const char* text);
    int snToGetAutoUpdateEquipCard(int equipmentCardId);
    int snToGetAutoUpdateFormationCard(int formationCardId);
    int snToGetYueKaStatus();
    int snToGetChapterStarInfo(short difficulty);
    int snToGetChapterStarReward(int chapterId, short difficulty, short starBox);
    int snToGetChapterStarRewardInfo(short chapterId, short difficulty);
    int snToGetBattleRewardAfterMultiFightAtOnce(int battleId, short difficulty, short fights);
    int snToGetResultOfResetBattle(int battleId, short difficulty);
    int snToGetResetMultiFightCD();
    int snToGetThirdPartyShareSuccess();
    int snToGetPrestigeGoodsInTongQueTai();
    int snToGetPrestigeGoodsExchangeInTongQueTai(short goodsIndex);
    int snToGetAllPlayerRankBaseInfo(short value, short value2);
    int snToGetAddBagMaxNum(short value);
    int snToGetMessageBattle(int messageId);
    int snToGetUpdateEquipCard_BaoWu(int cardId, short count, const int* ids);
    int snToGetAllWorldBossTime();
    int snToGetGiftCodeReward(const char* code);
    int snToUseProps(short itemId, short count);
    int snToUseOneProp(short itemId);
    int snToGetCovertStoreInfo(short storeKind);
    int snToGetCovertStoreReward(short value, short value2);
    int snToGetNewAddInfo();
    int snToGetSearchFriendInfo(const char* name);
    int snToGetAddNewFriendSendMessage(int id);
    int snToGetActivityOpenFlag();
    int snToActivityChargeAndConsumeGetStatus(int value, int value2);
    int snToGetChargeAndConsume(int value, int value2, int value3);
    int snToGetRankListInfo(short value);
    int snToGetSmeltingCardInfo(short smeltingType, const int* cardIds);
    int snToGetActivityInfoRound3(int value);
    int snToGetHandlerRound3BtnCmd(int value, int value2, int value3);
    int snToSendSmeltingBagFlag(short value, short value2);
    int snToGetGeneralPrepageAndLock(short page, const short* filterValues);
    int snToGetEquipmentPrepageAndLock(short page, const short* filterValues);
    int snToGetFormationPrepageAndLock(short page, const short* filterValues);
    int snToGetLockCard(int value, short value2, short value3);
    int snToGetRobberyMaterialResult(int value, const char* text, short value2);
    int snToGetYueKaReward(int value);
    int snToGetFriendInfoMsg(int id);
    int snToGetChangeFriendInfoMsg(short value, int value2, short value3);
    int snToGetRewardCenterStatus();
    int snToGetRewardCenterGoods(int entryId);
    int snToGetActiveBattleTimesNew();
    int snToGetActiveBattleResult(int value);
    int snToGetRebirthCard(const int* cardIds);
    int snToChangeGeneralInBattleNew(const velkor::GENERAL_POS* generals);
    int snToChangeFormationInBattleNew(int value, int value2, short value3, short value4, short value5, const int* generalIds);
    int snToGetBroadMessage();
    int snToGetProps();
    int snToSelectRole(short roleIndex);
    int snToGetStarClimbTheTowerWar(int floor);
    int snToGetClimbTheTowerReset();
    int snToGetClimbTheTowerRebirth();
    int snToGetClimbTheTowerStatus();
    int snToGetClimbTheTowerSwiping();
    int snToChangeHand(int value);
    int snToChangeName(const char* name);
    int snToGetClimbTheTowerInspire();
    int snToGetSwitchAccountIconNew(const char* account);
    int snToGetClimbTheTowerRank(int value);
    int snToGetGongHuiApplication(int applicationId, int applicationKey);
    int snToGetGongHuiApplicationList();
    int snToGetGongHuiAppointer(int value, int value2);
    int snToCreateNewGongHui(const char* name);
    int snToGetGongHuiListByPage(int page);
    int snToGetGongHuiListByKey(const char* text);
    int snToGetGongHuiMemberList();
    int snToGetGongHuiRankByNum(int count);
    int snToChangeGongHuiInfo(int value, const char* text);
    int snToShengJiGongHuiBuilding(short value);
    int snToGetGongHuiJuanZi(short value);
    int snToGetGongHuiJuanZiList();
    int snToGetGongHuiPlayerApplication(int guildId);
    int snToGetWorldTongQueTaiListByCenterServer();
    int snToGetWorldTongQueTaiStatusByCenterServer();
    int snToGetWorldTongQueTaiWar(const int* values);
    int snToGetWorldTongQueTaiPlayerInfo(int value, int value2);
    int snToGetGongHuiShopStatus(short value);
    int snToGetGongHuiShopGoods(short value);
    int snToGetAllWorldBossHarmInfoByCenterServer(short worldBossTag);
    int snToGetFriendsWarResult(int value, int value2);
    int snToGetOpenCardInfoNew(short value);
    int snToGetOpenCardRewardNew();
    int snToGetFriendsRecommendationResult();
    int snToGetHeroFuBenStatus();
    int snToGetHeroFuBenOpenInfo();
    int snToGetWantedManInfo(const char* name);
    int snToGetLockWantedResult(int value, int value2);
    int snToGetWantedFightResult(int value, int value2);
    int snToGetOpenHeroFuBenWar(int value);
    int snToGetHeroFuBenWarBattle(int value);
    int snToGetXuanShangList(int bountyType);
    int snToGetWantedManOtherFightResult(int value);
    int snToGetAllWantedCount();
    int snToGetShouYeActivityState();
    int snToGongHuiBaoMing(int value, int value2);
    int snToGongHuiJoinBattle(int value);
    int snToGetGongHuiBattleStatus();
    int snToGetSocietyWarStatus(int value);
    int snToGetSocietyWarRetByRoundnum(int value, int value2, int value3);
    int snToGetLastSocietyWarInfo(int value, int value2);
    int snToGetEquipOpenHole(int value, int value2, int gemIndex);
    int snToGetEquipInsertGem(int value, int value2, int value3, int value4);
    int snToGetPluckEquipGem(int equipmentId, int gemIndex);
    int snToGetHeChengGem(int value, int value2);
    int snToGetGemInfo();
    int snToGetEquipGemInfo(int equipmentId);
    int snToGetGongHuiStatusNew();
    int sendRequest(RequestFrame& frame);
    int sendRequest(RequestFrame&& frame);
    // A copy of the kept request (empty when none).
    std::vector<char> snGetLastRequest();

private:
    Session() = default;

    void forget(bool keepRequest = false);
    int connectStored();
    bool snConnected(int fd);
    bool keyWords(uint32_t words[4]);
    void queueError(int32_t errorId);
    void queueFrame(const char* frame, int len, bool hasModeByte);
    void dropKeptIfAnswered(int16_t command);
    void onHandshakeReply(const char* frame, int len);
    void onResult(ac::BinaryReadStream& reader, int16_t result, const std::function<void()>& onSuccess);

    // Orders the main thread's letting go of a connection (clear, close,
    // connect) against the network thread's callbacks for it.
    std::mutex m_connLock;
    bool m_connecting = false;        // a connect is queued and has not reported
    bool m_handshakePending = false;  // the connection waits for its key
    std::atomic<int> m_fd{0};
    std::mutex m_infoLock;  // the connect information, read by the network thread
    std::mutex m_keyLock;  // the key and key-ready change together
    char m_key[kKeyLength] = {};
    std::atomic<bool> m_keyReady{false};
    char m_host[kHostLength] = {};
    int m_port = 0;
    int16_t m_platform = 0;
    int16_t m_channel = 0;
    char m_deviceId[kIdLength] = {};
    int16_t m_socialKind = 0;
    char m_socialAccount[kIdLength] = {};
    int32_t m_extra = 0;
    std::mutex m_keptLock;
    std::vector<char> m_kept;  // the last request as built; empty when none
};

int sessionOnRecv(int fd, const char* frame, int len);
void sessionOnConnect(int fd);
void sessionOnError(int fd, int code);
void sessionOnClose(int fd);

#endif
