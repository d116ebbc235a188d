#ifndef VELKOR_CARDS_GAMECARDATTRIBUTE_H
#define VELKOR_CARDS_GAMECARDATTRIBUTE_H

// The strip of values under or beside a card picture: an equipment card's
// non-zero stats as icon and number pairs in two columns (rows growing
// upward) with its level in digit images, a formation card's row bonuses
// with its level, a general's four bonus values. Every show operation
// rebuilds the strip from the card it is given. CCardUnit pairs the strip
// with a big card face and hands every card to both.

#include "cards/GameCardBase.h"

namespace velkor {

class CGameCardBig;

class CGameCardAttribute : public CGameCardBase {
public:
    static CGameCardAttribute* create();
    bool init() override;

    void setGeneralCard(GeneralCardEx* card) override;
    void setEquipCard(EquipCardEx* card) override;
    void setSkillCard(SkillCardEx*) override {}
    void setFormationCard(FormationCardEx* card) override;

    cocos2d::CCNode* getContainer() const { return m_container; }

private:
    // Empties the strip; with a background and a level for equipment and formations.
    void restart(bool withBackground);
    void addLevel(int level);

    cocos2d::CCNode* m_container = nullptr;
};

class CCardUnit : public CGameCardBase {
public:
    static CCardUnit* create();
    bool init() override;

    void setGeneralCard(GeneralCardEx* card) override;
    void setEquipCard(EquipCardEx* card) override;
    void setSkillCard(SkillCardEx*) override {}
    void setFormationCard(FormationCardEx* card) override;

    CGameCardBig* getBigCard() const { return m_big; }
    CGameCardAttribute* getAttributes() const { return m_attributes; }

private:
    CGameCardBig* m_big = nullptr;
    CGameCardAttribute* m_attributes = nullptr;
};

// The short name of a formation row's attribute kind; kinds outside the table are nameless.
const char* shortAttributeName(int kind);

}  // namespace velkor

#endif
