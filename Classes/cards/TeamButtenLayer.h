#ifndef VELKOR_CARDS_TEAMBUTTENLAYER_H
#define VELKOR_CARDS_TEAMBUTTENLAYER_H

// One page of the team screen: the general of one team slot drawn large,
// six equipment slots around it (the three on the left open at player levels
// 15, 5 and 10), its name, stars and advancement on a plate above, its level,
// power, four battle values and up to six fates below. An empty slot offers
// the bag of that equipment kind (on the player's own lineup), a filled one
// opens the equipment's dialog. A slot without a general shows slot 0's.

#include "CCLayer.h"
#include "data/Card.h"

namespace cocos2d {
class CCLabelBMFont;
class CCLabelTTF;
}

namespace velkor {

class BattleCardInfo;
class CLoadInfo;

// The lineup pages of the team screen share these operations.
class CTeamPage : public cocos2d::CCLayer {
public:
    using cocos2d::CCLayer::init;
    virtual cocos2d::CCLayer* getLayer() { return this; }
    virtual void reLoadInfo() = 0;
    virtual void setCard(BattleCardEx* card) = 0;
};

}  // namespace velkor

class CTeamButtenLayer : public velkor::CTeamPage {
public:
    static constexpr int kEquipKinds = 6;

    static CTeamButtenLayer* create(int slot, velkor::BattleCardInfo* lineup);
    virtual bool init(int slot, velkor::BattleCardInfo* lineup);
    void reLoadInfo() override;
    void setCard(velkor::BattleCardEx* card) override;
    int getflag() const { return m_slot; }
    void onSlotMenu(cocos2d::CCObject* sender);

    velkor::CLoadInfo* getSlotItem(int kind) const;
    cocos2d::CCLabelTTF* getFateLabel(int i) const { return m_fates[i]; }
    const std::vector<cocos2d::CCNode*>& getStars() const { return m_stars; }
    const velkor::BattleCardEx& getCard() const { return m_card; }

    // The x of star i of n over a plate `width` wide; a plate too narrow for
    // the stars puts them side by side from the left.
    static int starX(int i, int n, int width);

private:
    bool ownLineup() const;
    int ownerLevel() const;
    void drawFigure(const velkor::BattleCardEx& card);
    void drawNamePlate(const velkor::BattleCardEx& card);
    void drawFateLabels();

    int m_slot = 0;
    velkor::BattleCardInfo* m_lineup = nullptr;
    float m_offY = 0;
    velkor::BattleCardEx m_card;
    cocos2d::CCNode* m_menuNode = nullptr;
    velkor::CLoadInfo* m_slots[kEquipKinds] = {};
    cocos2d::CCLabelTTF* m_fates[6] = {};
    std::vector<cocos2d::CCNode*> m_stars;
    cocos2d::CCLabelBMFont* m_power = nullptr;
};

#endif
