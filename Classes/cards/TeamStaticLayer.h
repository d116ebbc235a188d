#ifndef VELKOR_CARDS_TEAMSTATICLAYER_H
#define VELKOR_CARDS_TEAMSTATICLAYER_H

// The team screen: one page per team slot (its general and equipment) and
// the companions page after them, side by side in a horizontally paged view
// under a title bar whose tabs name the pages. A swipe of more than 150
// points turns the page, a tab jumps to its page, a tap on the general in the
// middle opens the general's dialog.
//
// It shows the player's own lineup (in the team scene) or another player's,
// view only (in the team info dialog): the lineup record says which. Only the
// own lineup keeps the selected page in the store. The companions page is
// marked 7 whatever the slot count; a lineup shows at most seven slots.

#include <vector>

#include "CCLayer.h"
#include "cards/LineupInterfaces.h"

class CScrollView;
class CTeamButtenLayer;
class CTeamButtenCompanionsLayer;

namespace velkor {

class BattleCardInfo;
class CTeamInfoTittleSimple;

}  // namespace velkor

class TeamStaticLayer : public cocos2d::CCLayer, public velkor::CTeamInterface {
public:
    static constexpr int kCompanionsPage = 7;
    static constexpr float kSwipe = 150;

    static TeamStaticLayer* create();
    static TeamStaticLayer* create(velkor::BattleCardInfo* lineup);
    virtual bool init(velkor::BattleCardInfo* lineup);
    void reLoadInfo() override;
    cocos2d::CCNode* toNode() override { return this; }

    void onEnter() override;
    void onExit() override;
    bool ccTouchBegan(cocos2d::CCTouch* touch, cocos2d::CCEvent* event) override;
    void ccTouchMoved(cocos2d::CCTouch* touch, cocos2d::CCEvent* event) override;
    void ccTouchEnded(cocos2d::CCTouch* touch, cocos2d::CCEvent* event) override;

    int getflag() const { return m_selected; }
    void selectPage(int page);
    void rebuildPages();
    // A negative duration glides at the view's speed to the selected page.
    void scrollToPage(float duration);
    void onTitleMenu(cocos2d::CCObject* sender);

    // The number of team-slot pages: the lineup's slots, at most seven.
    int slotCount() const;
    CScrollView* getScrollView() const { return m_view; }
    cocos2d::CCNode* getContent() const { return m_content; }
    velkor::CTeamInfoTittleSimple* getTitleBar() const { return m_title; }
    const std::vector<CTeamButtenLayer*>& getPages() const { return m_pages; }
    CTeamButtenCompanionsLayer* getCompanionsPage() const { return m_companions; }

private:
    using cocos2d::CCLayer::init;
    bool ownLineup() const;
    bool build();

    velkor::BattleCardInfo* m_lineup = nullptr;
    float m_offY = 0;
    std::vector<CTeamButtenLayer*> m_pages;
    CTeamButtenCompanionsLayer* m_companions = nullptr;
    CScrollView* m_view = nullptr;
    cocos2d::CCNode* m_content = nullptr;
    int m_selected = 0;
    bool m_moved = false;
    float m_touchStartX = 0;
    velkor::CTeamInfoTittleSimple* m_title = nullptr;
};

// The back of the team screen.
class CTemaBackLyaer : public cocos2d::CCLayer {
public:
    static CTemaBackLyaer* create();
    bool init() override;
};

#endif
