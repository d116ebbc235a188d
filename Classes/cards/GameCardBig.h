#ifndef VELKOR_CARDS_GAMECARDBIG_H
#define VELKOR_CARDS_GAMECARDBIG_H

// The large face of a general, equipment or formation card: the picture in
// its star-ranked frame, a column of star marks down the right edge, the job
// and country marks of a general, and the animated glow of special cards.
// The face sits in a 333 x 450 vertical scroll view; every show operation
// empties the face first, so showing another card leaves nothing behind. A
// skill card leaves the face as it was.

#include "cards/GameCardBase.h"

class CScrollView;

namespace velkor {

class CGameCardBig : public CGameCardBase {
public:
    static CGameCardBig* create();
    bool init() override;

    void setGeneralCard(GeneralCardEx* card) override;
    void setEquipCard(EquipCardEx* card) override;
    void setSkillCard(SkillCardEx*) override {}
    void setFormationCard(FormationCardEx* card) override;

    cocos2d::CCNode* getFace() const { return m_face; }

private:
    // The frame, star marks and glow that all three faces share.
    void addFrame(int star);
    void addStarMarks(int star);
    void addGlow(int tid, const cocos2d::CCPoint& at);

    cocos2d::CCNode* m_face = nullptr;
    CScrollView* m_view = nullptr;
};

// The star of a card as its star-ranked images number it: 1 to 7.
int starRank(int star);
// How many star marks a card of that star shows: 0 to 7.
int starMarks(int star);

}  // namespace velkor

#endif
