#ifndef VELKOR_CARDS_MACKINFO_H
#define VELKOR_CARDS_MACKINFO_H

// The lower half of the general card dialog: three framed sections stacked
// from the top, the general's two skills, its fates and its introduction.
// A fate is lit only when the general has it active and also stands in the
// lineup or among the companions. setFateInfo builds the sections (and
// replaces them when called again); setSkillInfo and setIntroduce then fill
// the columns and the label it made.

#include "CCNode.h"

namespace cocos2d {
class CCLabelTTF;
}

namespace velkor {

class BattleCardInfo;
class CChosenLabel;
class CChosenLabelEx;
class GeneralCardEx;

class CMackInfo : public cocos2d::CCNode {
public:
    static CMackInfo* create();
    bool init() override;

    // Null lists take the store's own lineup and companions on the team
    // screen, the viewed player's elsewhere.
    void setFateInfo(const GeneralCardEx& card, BattleCardInfo* lineup, BattleCardInfo* companions);
    void setSkillInfo(const GeneralCardEx& card);
    void setIntroduce(const char* text);

    CChosenLabelEx* getFateList() const { return m_fates; }
    cocos2d::CCLabelTTF* getIntroduceLabel() const { return m_introduce; }
    // The six skill columns: normal and initiative introduction, name, effect.
    enum Column { kNormalIntroduce, kInitiativeIntroduce, kNormalName, kInitiativeName, kNormalEffect, kInitiativeEffect, kColumns };
    CChosenLabel* getSkillColumn(Column column) const { return m_skills[column]; }

private:
    void layout(int skillHeight, int fateHeight, int introduceHeight);

    cocos2d::CCLabelTTF* m_introduce = nullptr;
    CChosenLabelEx* m_fates = nullptr;
    CChosenLabel* m_skills[kColumns] = {};
    cocos2d::CCNode* m_sections = nullptr;
};

}  // namespace velkor

#endif
