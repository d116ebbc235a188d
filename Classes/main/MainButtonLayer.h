#ifndef VELKOR_MAIN_MAINBUTTONLAYER_H
#define VELKOR_MAIN_MAINBUTTONLAYER_H

// The button bars at the bottom of the main screens: six buttons (home,
// team, battle, challenge, shop and the friends pop-up), or on the guild
// screens the guild bar. The first bar of the process asks for the midnight
// ranking reward state. Before a bar moves to another screen it clears the
// selection state that screens leave in the data store
// (`clearInfoBeforeJump`, the same for both bars).

#include "CCLayer.h"

namespace velkor {

// Button bars of either kind initialised since the process started; the
// first one (1) is the first main screen after start-up. The sign-in task
// sets it to 11 when a new player's first home entry must not count as the
// first screen.
extern int g_buttonBarCount;
constexpr int kButtonBarCountSkipFirst = 11;

// The selection state a screen change must not carry over: sell and select
// flags, the state field of the four card-upgrade records (the store's own
// upgrade state stays), the card stores and the selected cards, the boss
// auto-attack, the selected world boss (none) and the chapter star marks.
void clearInfoBeforeJump();

class CMainShouYeFriendDlg;

class CMainButtonLayer : public cocos2d::CCLayer {
public:
    enum Tag { kTagFriends = 1, kTagHome = 2, kTagTeam = 3, kTagChallenge = 4, kTagBattle = 5, kTagShop = 6 };

    // `flag` has no effect on the bar.
    static CMainButtonLayer* create(bool flag);
    virtual bool initButtons(bool flag);
    void onEnter() override;
    void onExit() override;
    bool ccTouchBegan(cocos2d::CCTouch* touch, cocos2d::CCEvent* event) override;

    void menuCallback(cocos2d::CCObject* sender);
    void clear_info_before_jump() { clearInfoBeforeJump(); }

    cocos2d::CCNode* getMenu() const { return m_menu; }
    CMainShouYeFriendDlg* getFriendsPopup() const { return m_friends; }

private:
    void toggleFriends();
    void closeFriends();
    void friendsClosed();

    cocos2d::CCNode* m_menu = nullptr;
    CMainShouYeFriendDlg* m_friends = nullptr;
};

class CGongHuiMainButtonLayer : public cocos2d::CCNode {
public:
    enum Tag { kTagGuild = 2, kTagManage = 3, kTagMembers = 4, kTagChat = 5, kTagGuildList = 6, kTagHome = 7 };

    static CGongHuiMainButtonLayer* create(bool flag);
    virtual bool initButtons(bool flag);
    void menuCallback(cocos2d::CCObject* sender);
    void clear_info_before_jump() { clearInfoBeforeJump(); }

    cocos2d::CCNode* getMenu() const { return m_menu; }

private:
    cocos2d::CCNode* m_menu = nullptr;
};

// The small friends pop-up of the bottom bar: invitations, friends.
class CMainShouYeFriendDlg : public cocos2d::CCLayer {
public:
    enum Tag { kTagInvite = 1, kTagFriends = 2, kTagNothing = 3 };

    static CMainShouYeFriendDlg* create();
    bool init() override;
    void menuCallback(cocos2d::CCObject* sender);
};

}  // namespace velkor

#endif
