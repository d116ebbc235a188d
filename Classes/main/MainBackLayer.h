#ifndef VELKOR_MAIN_MAINBACKLAYER_H
#define VELKOR_MAIN_MAINBACKLAYER_H

// The back layer of every main screen: a strip at the top edge and the one
// broadcast ticker of the client, which it adopts while it is on the stage.
// The first back layer after a sign-in (or after the scene history was
// cleared) also fetches what the main screens show: the item list, the
// server time, the player's new values, the login-gift, companion,
// money-tree and seven-day states, and the world-boss table from the
// scripts. The once-per-sign-in guards in the data store keep later layers
// from asking again once the replies came.

#include "CCNode.h"
#include "main/MainInterfaces.h"

class CGameMoveStringLayerPlus;

namespace velkor {

// The broadcast ticker: made by the first back layer, kept for the whole
// process and moved from screen to screen with its queued texts.
extern CGameMoveStringLayerPlus* g_broadTicker;

class CMainBackLayer : public cocos2d::CCNode, public CMessageInterface {
public:
    // The world-boss table holds at most this many bosses.
    static constexpr std::size_t kMaxWorldBosses = 100;

    static CMainBackLayer* create();
    bool init() override;
    void onEnter() override;
    void onExit() override;

    cocos2d::CCNode* toNode() override { return this; }
    void addBroadcastMessage(const char* text) override;

private:
    static void fetchSessionState();
    static void loadWorldBosses();
};

}  // namespace velkor

#endif
