#ifndef VELKOR_MAIN_SHOUYE_SHOUYELAYER_H
#define VELKOR_MAIN_SHOUYE_SHOUYELAYER_H

// The home screen's content: a background (CShouYeBackLayer) and the panel
// the player touches (CShouYeStaticLayer): the feature buttons with their
// badges, the bag shortcuts, the world-boss button with its countdown, the
// online-reward countdown, the reward-centre button shown while rewards
// wait, the activity marks, and the strip of less used functions
// (CMainShouYeOtherDlg). The first home screen of the process reports the
// push token to the web service; every home screen checks the message pages
// for unread messages (its badge).
//
// Buttons a feature switch turns off are not built; a switch that marks a
// feature as not ready keeps its button, whose tap shows a notice.

#include <memory>
#include <vector>

#include "CCLayer.h"
#include "CCNode.h"
#include "data/GameInfo.h"
#include "framework/GameDlgBase.h"

class CShowTime;
namespace cocos2d {
class CCMenu;
class CCMenuItem;
class CCSprite;
class CCLabelTTF;
}

namespace velkor {

class InformationGetter;

class CShouYeBackLayer : public cocos2d::CCNode {
public:
    static CShouYeBackLayer* create();
    bool init() override;
};

class CMainShouYeOtherDlg : public CGameDlgBase {
public:
    enum Tag { kTagHandbook = 18, kTagRanking = 19, kTagSettings = 21 };

    static CMainShouYeOtherDlg* create(int layout);
    virtual bool init(int layout);
    void onEnter() override;
    void onExit() override;
    bool ccTouchBegan(cocos2d::CCTouch*, cocos2d::CCEvent*) override { return false; }
    void ccTouchMoved(cocos2d::CCTouch*, cocos2d::CCEvent*) override {}
    void ccTouchEnded(cocos2d::CCTouch*, cocos2d::CCEvent*) override {}
    void menuCallback(cocos2d::CCObject* sender);

private:
    using CGameDlgBase::init;
    int m_layout = 0;
};

class CShouYeStaticLayer : public cocos2d::CCLayer {
public:
    enum Tag {
        kTagBagGenerals = 10,
        kTagBagEquipment = 11,
        kTagBagItems = 12,
        kTagBagTreasures = 13,
        kTagSmelting = 17,
        kTagMessages = 20,
        kTagOtherFunctions = 21,
        kTagWorldBoss = 25,
        kTagSevenDay = 26,
        kTagOnlineReward = 28,
        kTagLoginGift = 29,
        kTagLevelGift = 30,
        kTagActivities = 31,
        kTagRewardCentre = 32,
        kTagLegion = 33,
        kTagCrossArena = 34,
        kTagBounties = 35,
        kTagHeroDungeons = 36,
    };

    static CShouYeStaticLayer* create();
    ~CShouYeStaticLayer() override;
    bool init() override;
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    bool ccTouchBegan(cocos2d::CCTouch* touch, cocos2d::CCEvent* event) override;

    // The online-reward countdown follows the store until the first
    // online-reward state arrived.
    virtual void refreshOnlineRewardTime(float dt = 0);
    void refreshWorldBossButton();
    void refreshActivityTips();
    void menuRLCallback(cocos2d::CCObject* sender);

    cocos2d::CCMenu* getMenu() const { return m_menu; }
    cocos2d::CCNode* getOtherFunctions() const { return m_otherFunctions; }
    bool isCheckingMessages() const { return m_messageCheck != nullptr; }

private:
    void addSoldiers(float lift);
    void buildButtons(bool compact);
    void addActivityMarks();
    void addOnlineReward(float lift);
    void addOtherFunctions();
    void requestNewMessages();
    void refreshRewardCenterButton(float dt);
    void refreshOnlineRewardMark(float dt);
    void tickWorldBoss(float dt);
    void removeWorldBossButton();
    void toggleOtherFunctions();
    void hideOtherFunctions();
    void openBag(cocos2d::CCObject* sender);

    cocos2d::CCMenu* m_menu = nullptr;
    cocos2d::CCSprite* m_bountyMark = nullptr;
    cocos2d::CCSprite* m_heroDungeonMark = nullptr;
    cocos2d::CCMenuItem* m_messagesButton = nullptr;
    cocos2d::CCMenu* m_worldBossMenu = nullptr;
    std::unique_ptr<InformationGetter> m_messageCheck;
    CShowTime* m_worldBossCountdown = nullptr;
    CShowTime* m_onlineRewardCountdown = nullptr;
    cocos2d::CCSprite* m_onlineRewardReady = nullptr;
    cocos2d::CCLabelTTF* m_worldBossFighting = nullptr;
    WORLD_BOSS_INFO m_nextWorldBoss;
    cocos2d::CCMenuItem* m_rewardCentreButton = nullptr;
    std::vector<GameInfo::REWARD_CENTER_STATUS_INFO> m_rewardCentre;
    CMainShouYeOtherDlg* m_otherFunctions = nullptr;
    cocos2d::CCSprite* m_otherFunctionsPointer = nullptr;
    bool m_worldBossKnown = false;
    bool m_otherFunctionsHidden = true;
};

// Posts the push token to the web service ("/account/reporttoken"): one
// blocking transfer over HTTPS without redirects, the form values
// percent-encoded; the log names the token only masked. The result is not
// looked at.
void reportDeviceToken(int playerId, const std::string& token, int channel);

}  // namespace velkor

#endif
