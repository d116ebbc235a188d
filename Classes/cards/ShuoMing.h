#ifndef VELKOR_CARDS_SHUOMING_H
#define VELKOR_CARDS_SHUOMING_H

// The help dialog of a feature: a framed panel with a yellow title, a close
// button and a scrolling body, one of the built-in topics: 0 smelting, 1
// rebirth, 2 the daily VIP rewards (a tap on a reward opens its information
// box above the help), 4 the legion. Any other topic shows the frame alone.

#include "framework/GameDlgBase.h"

class CScrollView;

namespace cocos2d {
class CCLabelTTF;
}

namespace velkor {

class onShuoMing : public CGameDlgBase {
public:
    enum Topic { kSmelting = 0, kRebirth = 1, kDailyVip = 2, kLegion = 4 };
    static constexpr int kTagClose = 1;

    static onShuoMing* create(int topic);
    virtual bool initWithTopic(int topic);
    void onMenu(cocos2d::CCObject* sender);

    cocos2d::CCNode* getContent() const { return m_content; }
    CScrollView* getScrollView() const { return m_view; }

private:
    void addLines(int topic, float shift);
    void addVipRewards();
    void addLegionEntries();

    cocos2d::CCNode* m_content = nullptr;
    cocos2d::CCLabelTTF* m_headline = nullptr;
    CScrollView* m_view = nullptr;
};

}  // namespace velkor

#endif
