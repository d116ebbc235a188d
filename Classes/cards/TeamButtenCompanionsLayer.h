#ifndef VELKOR_CARDS_TEAMBUTTENCOMPANIONSLAYER_H
#define VELKOR_CARDS_TEAMBUTTENCOMPANIONSLAYER_H

// The last page of the team screen: eight companion slots, four down each
// side, each open from a level the scripts give, and between them a scrolling
// list of every lineup general's fates, active ones in colour, with the
// number of active fates below. A companion's place is its position 1 to 8.

#include <vector>

#include "cards/TeamButtenLayer.h"

class CScrollView;

namespace cocos2d {
class CCLabelBMFont;
}

class CTeamButtenCompanionsLayer : public velkor::CTeamPage {
public:
    static constexpr int kSlots = 8;

    static CTeamButtenCompanionsLayer* create(int selected, velkor::BattleCardInfo* lineup,
                                              velkor::BattleCardInfo* companions);
    virtual bool init(int selected, velkor::BattleCardInfo* lineup, velkor::BattleCardInfo* companions);
    void reLoadInfo() override;
    void setCard(velkor::BattleCardEx*) override {}
    void onCompanionMenu(cocos2d::CCObject* sender);

    velkor::CLoadInfo* getSlotItem(int position) const;
    int getActiveFates() const { return m_active; }
    cocos2d::CCNode* getFateContent() const { return m_fateContent; }
    CScrollView* getFateView() const { return m_fateView; }
    const std::vector<cocos2d::CCNode*>& getFateNodes() const { return m_fateNodes; }
    int getSelected() const { return m_selected; }
    int getLevel() const { return m_level; }
    float getOffY() const { return m_offY; }

private:
    bool ownLineup() const;
    void buildFateList();
    void addDecorations();
    // The level that opens slot k (1 to 8); 0 when no levels are known.
    int unlockLevel(int k) const;

    velkor::BattleCardInfo* m_lineup = nullptr;
    velkor::BattleCardInfo* m_companions = nullptr;
    float m_offY = 0;
    int16_t m_level = 0;
    int m_selected = 0;
    cocos2d::CCNode* m_menuNode = nullptr;
    velkor::CLoadInfo* m_items[kSlots] = {};
    std::vector<cocos2d::CCNode*> m_fateNodes;
    cocos2d::CCNode* m_fateContent = nullptr;
    CScrollView* m_fateView = nullptr;
    float m_listHeight = 0;
    int m_active = 0;
};

#endif
