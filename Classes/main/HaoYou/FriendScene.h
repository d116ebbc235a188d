#ifndef VELKOR_MAIN_HAOYOU_FRIENDSCENE_H
#define VELKOR_MAIN_HAOYOU_FRIENDSCENE_H

// The friend screen (1800): which list the friend page shows (2001
// friends, 2002 enemies, 2003 players found for adding) with its selected
// row, the scene it was opened from and the gift state of the friend request
// being sent. The page and the friend replies read and write them through
// the scene.

#include "data/SceneIds.h"
#include "main/MainScene.h"
#include "main/ScreenLayers.h"

namespace velkor {

class CFriendScene : public CMainScene {
public:
    static constexpr int kFriends = 2001, kEnemies = 2002, kPlayersToAdd = 2003;

    CFriendScene() : CMainScene(kSceneFriend) {}
    // Opened from the last scene of the history; right after a friend duel
    // that ended in state 2 it shows the enemy list.
    static void show();

    void setFriendFromScene(int id) { m_fromScene = id; }
    int getFriendFromScene() const { return m_fromScene; }
    void setFriendGiftState(int state) { m_giftState = state; }
    int onGiveGiftToFriend() override { return m_giftState; }

    // Stores the kind and picks its list (none for another kind).
    void setFriendListKind(int kind) override;
    int getFriendListKind() override { return m_listKind; }
    FriendsListInfo* getFriendList() override { return m_list; }
    bool canLoadMoreFriends() override;

    void onGetEnemyList() override;
    void onGetSearchFriendInfo() override;
    void onGetAddNewFriend() override;
    void onInputName(int row) override { m_selectedRow = row; }
    int onActiveSucceed() override { return m_selectedRow; }

private:
    int m_fromScene = 0;
    int m_giftState = 0;
    int m_selectedRow = 0;
    int m_listKind = 0;
    FriendsListInfo* m_list = nullptr;
};

class CFriendLayer : public CScreenLayer<CMainBaseLayer> {
public:
    CFriendLayer();
    static CFriendLayer* create();
    // Opens on the add-friend view when the store's friend flag asks for it.
    bool init() override;

    void showEnemyList();
    void showAddFriend();
    // The row whose button sent the last friend request is redrawn.
    void updateLastItem();
};

}  // namespace velkor

#endif
