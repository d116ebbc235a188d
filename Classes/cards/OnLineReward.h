#ifndef VELKOR_CARDS_ONLINEREWARD_H
#define VELKOR_CARDS_ONLINEREWARD_H

// The online reward: the next of the day's timed packages, a countdown to the
// moment it may be claimed, and a claim button enabled when the countdown
// ends. There is no dialog once the day's rewards are taken.

#include "framework/GameDlgBase.h"
#include "framework/TimeCountDownWidget.h"

namespace cocos2d {
class CCMenuItem;
}

class CShowResult;

namespace velkor {

class onLineReward : public CGameDlgBase, public TimeCountDownCallbackInterface {
public:
    enum Tag { kTagClose = 1, kTagClaim = 2 };

    // Null when no reward is left for today.
    static onLineReward* create();
    bool init() override;

    void timeCountDownOver(int tag) override;
    void onMenu(cocos2d::CCObject* sender);

    cocos2d::CCMenuItem* getClaimItem() const { return m_claim; }
    TimeCountDownWidget* getCountdown() const { return m_countdown; }
    CShowResult* getRewards() const { return m_rewards; }

private:
    cocos2d::CCNode* m_content = nullptr;
    cocos2d::CCMenuItem* m_claim = nullptr;
    TimeCountDownWidget* m_countdown = nullptr;
    CShowResult* m_rewards = nullptr;
};

}  // namespace velkor

#endif
