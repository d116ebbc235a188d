#ifndef VELKOR_CARDS_SUITINFO_H
#define VELKOR_CARDS_SUITINFO_H

// The content of the equipment set dialog, stacked downward in one node: the
// set's name on a banner, its three pieces (grey where the card's wearer does
// not have the piece), a second banner and the two- and three-piece bonus
// blocks, each lit or grey by how many pieces the wearer has on. The dialog
// sizes its scroll view from getInfoSize. Taps on the pieces go to the
// callback the dialog gives.

#include "CCNode.h"
#include "data/bindings/clientInfo.h"

namespace velkor {

class BattleCardInfo;
class EquipCardEx;

class CSuitInfo : public cocos2d::CCNode {
public:
    static CSuitInfo* create();
    bool init() override;

    // A null lineup is ignored.
    virtual void setCardList(BattleCardInfo* lineup);
    // A null target is ignored.
    virtual void setTouchCallback(cocos2d::CCObject* target, cocos2d::SEL_MenuHandler handler,
                                  const cocos2d::CCRect& rect);
    virtual void setSuitInfo(const EquipCardEx& card);
    virtual void showSuitMembers(const EquipCardEx& card, const suitClientInfo& suit);
    virtual void showSuitBonus(const EquipCardEx& card, const suitClientInfo& suit);
    // The block of one bonus row, or null when the row has no value.
    virtual cocos2d::CCNode* createBonusNode(int pieces, const int32_t* values, bool lit);
    // Appends under what is there; null appends a 20-point spacer.
    virtual void addInfoNode(cocos2d::CCNode* node);
    virtual void setInfoSize(const cocos2d::CCSize& size);
    virtual cocos2d::CCSize getInfoSize();

    cocos2d::CCNode* getContent() const { return m_content; }

private:
    // The lineup slot of the general who wears the card, or -1.
    int wearerSlot(const EquipCardEx& card) const;
    void addBanner(const char* frame, const char* text);

    BattleCardInfo* m_lineup = nullptr;
    cocos2d::CCObject* m_target = nullptr;
    cocos2d::SEL_MenuHandler m_handler = nullptr;
    cocos2d::CCRect m_rect{0, 0, 0, 0};
    cocos2d::CCNode* m_content = nullptr;
};

}  // namespace velkor

#endif
