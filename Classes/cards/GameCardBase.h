#ifndef VELKOR_CARDS_GAMECARDBASE_H
#define VELKOR_CARDS_GAMECARDBASE_H

// A widget that shows one card of any kind. Screens hand it whatever card the
// player chose through one of four show operations, one per card kind, and
// never need to know which widget it is. The widget reads the card during the
// call and keeps no pointer to it. Widgets live by the engine's reference
// counting through their layer: the interface is never deleted through.

#include "CCLayer.h"
#include "data/Card.h"
#include "tcpengine/util/Uncopyable.h"

namespace velkor {

class CCardInterface : public CUncopyable {
public:
    virtual void setGeneralCard(GeneralCardEx* card) = 0;
    virtual void setEquipCard(EquipCardEx* card) = 0;
    // Every widget leaves its face as it is for a skill card.
    virtual void setSkillCard(SkillCardEx* card) = 0;
    virtual void setFormationCard(FormationCardEx* card) = 0;

protected:
    ~CCardInterface() = default;
};

class CGameCardBase : public cocos2d::CCLayer, public CCardInterface {};

}  // namespace velkor

#endif
