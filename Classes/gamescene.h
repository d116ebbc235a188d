#ifndef VELKOR_GAMESCENE_H
#define VELKOR_GAMESCENE_H

// The base of every scene, as far as the network core meets it: the running
// scene (the one constructed last) receives the network events, drains the
// message queue and ticks the task manager on its half-second scan, and is
// where every request begins.

#include "CCScene.h"

#include <cstdint>

class Session;
namespace velkor {
struct GENERAL_POS;
struct FriendsListInfo;
struct RankListInfo;
}

class gameScene : public cocos2d::CCScene {
public:
    explicit gameScene(int16_t sceneId);
    ~gameScene() override;

    // The scene constructed last; null before the first and after it is gone.
    static gameScene* getCurrentScene();
    // Posts the busy lock (task event 100000 with the running scene) and
    // returns the session, on which the caller then calls a request builder.
    static Session* beginRequest();

    int16_t getSceneId() const { return sceneId_; }

    // Every 0.5 s on stage: the queued network events, then one task tick.
    virtual void scanMsgQueue();

    virtual void onConnected() = 0;
    virtual void onDisconnected() = 0;
    // An engine error code (1000-1008) or a server error id; ends the busy state.
    virtual void onError(int code);
    // A reply was seen: ends the busy state and cancels the time-out.
    virtual void onNetReply();
    virtual int getNewGuideState() { return 0; }
    // The running scene's reaction to a network failure (time-out, sign-out).
    virtual void onNetError(int) {}
    virtual void removeNewGuide() {}


    // ---- replies the frame dispatch hands to the running scene ----
    virtual void onGetPlayerPower() {}
    virtual void onBoardCastEquipment() {}
    virtual void onSwitchAccount() {}
    virtual void onSetNickResult(int16_t, bool) {}
    virtual void onSwitchAccountRegister() {}
    virtual void onSelectRoleReply() {}
    virtual void onSwitchAccountDone() {}
    virtual void onChangeGeneralDone() {}
    virtual void onGetFormationCount(int16_t) {}
    virtual void onGetGeneralCount() {}
    virtual void onGetEquipmentCount() {}
    virtual void requestBagCards() {}
    virtual void requestEquipCards() {}
    virtual void requestFormationCards() {}
    virtual void onSelectCardDone() {}
    // The server list chose a server for a player who had none.
    virtual void onServerListReady() {}
    // The chosen row of a list, or the chosen role on the nickname scene.
    virtual int onActiveSucceed() { return 0; }

    // ---- what the request tasks read from and call on the running scene ----
    // 2000 or 2001: a friend list is shown; 2002: the enemy list.
    virtual int getFriendListKind() { return 0; }
    virtual int getRankKind() { return 0; }
    virtual int getRankPage() { return 0; }  // counted from 1
    // The line-up a general change sends (nine records), or null.
    virtual const velkor::GENERAL_POS* onChangeGeneralInBattle() { return nullptr; }
    // The friend list and the rank records the scene shows, or null.
    virtual velkor::FriendsListInfo* getFriendList() { return nullptr; }
    virtual velkor::RankListInfo* getRankInfo() { return nullptr; }
    virtual void goToFriendScene(int) {}
    virtual void goToInformationScene(int) {}
    virtual void goToUnitedScene(int) {}
    virtual void goToShengJieScene(int, int) {}
    virtual void goToVIPScene(int, int) {}
    virtual void goToChangeScene(int, int) {}
    virtual void onToolShopReady(int) {}
    virtual void onVipRewardReady(int) {}
    virtual void onGetChargeAndConsume() {}
    virtual void onGetGeneralDone() {}
    // Sends the chapter-info request with the current difficulty.
    virtual void requestCarbonInfo() {}
    virtual void onChapterRefresh(int) {}

    // ---- replies of the player, friend, shop, guild, tower, arena, bounty
    // and dungeon decoders (empty defaults, 0 results) ----
    virtual void goToInvitationScene(bool) {}
    virtual void onGetInviteInfo(int /*inviteflag*/, int /*gold*/, int /*count*/) {}
    // The base leaves the three out values unwritten.
    virtual void onGetInvitedResult(int*, int*, int*) {}
    virtual void onGetInviteState(int /*tid*/) {}
    virtual int onGetInviteReward() { return 0; }
    virtual void onRefreshResource() {}
    virtual void goToConsortiaMemberScene(bool) {}
    virtual void onGetEnemyList() {}
    virtual int onGiveGiftToFriend() { return 0; }
    virtual void onGetMessageDone() {}
    virtual void onCraftRefresh() {}
    virtual void onGetSearchFriendInfo() {}
    virtual void onGetAddNewFriend() {}
    virtual void showCommiteDlg() {}
    virtual void goToFight() {}

private:
    int16_t sceneId_;
};

#endif
