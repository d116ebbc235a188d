#ifndef VELKOR_CARDS_TEAMINFOTITTLESIMPLE_H
#define VELKOR_CARDS_TEAMINFOTITTLESIMPLE_H

// The strip at the top of the team and formation screens: one tab per team
// slot, four in view, sliding sideways. The lineup's generals come first as
// icons; the free slots after them are open, or locked with the player level
// that opens them; on the team screen the eighth tab is the companions'. A
// tap on a free tab offers the bag to fill it, or tells when a locked slot
// opens. On the player's own lineup a button beside the strip opens the
// formation screen; another player's lineup takes no tap but the icons'.
//
// A lineup shows at most seven generals: the layout has no eighth place.

#include "CCNode.h"

class CScrollMoveMenuWithLR;
class CShowResult;

namespace cocos2d {
class CCMenu;
}

namespace velkor {

class BattleCardInfo;

class CTeamInfoTittleSimple : public cocos2d::CCNode {
public:
    static constexpr int kTagFormation = 19;
    static constexpr int kTabs = 8;
    static constexpr int kMaxGenerals = 7;
    static constexpr int kCompanionsTab = 7;
    static constexpr float kTabStep = 126;

    // The player's own lineup, taps handled by the bar.
    static CTeamInfoTittleSimple* create();
    static CTeamInfoTittleSimple* create(cocos2d::CCObject* target, cocos2d::SEL_MenuHandler selector,
                                         BattleCardInfo* team);
    virtual bool initWithTarget(cocos2d::CCObject* target, cocos2d::SEL_MenuHandler selector, BattleCardInfo* team);
    virtual void refresh();
    virtual void build();
    virtual void selectTab(int index);
    virtual void scrollToTab(int index);
    virtual void showFromTab(int index);
    void onEnter() override;
    void onExit() override;

    void onTabTouched(cocos2d::CCObject* sender);

    CShowResult* getGrid() const { return m_grid; }
    CScrollMoveMenuWithLR* getScrollMenu() const { return m_scroll; }
    cocos2d::CCMenu* getButtonMenu() const { return m_buttonMenu; }
    int getSelectedTab() const { return m_selected; }
    const cocos2d::CCRect& getTouchRect() const { return m_touchRect; }

private:
    // The tap areas of the free tabs call the bar, which hands the tab to the
    // target: the two handler types differ.
    void onFreeTab(cocos2d::CCNode* tab);
    bool ownTeam() const;
    // Moves the strip's content by dx and refreshes its arrows.
    void moveBy(float dx);
    float offsetX() const;

    BattleCardInfo* m_team = nullptr;
    CScrollMoveMenuWithLR* m_scroll = nullptr;
    cocos2d::SEL_MenuHandler m_selector = nullptr;
    cocos2d::CCObject* m_target = nullptr;
    cocos2d::CCRect m_touchRect{0, 0, 0, 0};
    CShowResult* m_grid = nullptr;
    int m_selected = -1;
    cocos2d::CCMenu* m_buttonMenu = nullptr;
    cocos2d::CCNode* m_strip = nullptr;
    float m_offsetY = 0;
};

}  // namespace velkor

#endif
