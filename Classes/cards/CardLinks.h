#ifndef VELKOR_CARDS_CARDLINKS_H
#define VELKOR_CARDS_CARDLINKS_H

// What the card dialogs hand to the card growth screens, which are built
// apart: the level-up scene takes the card to strengthen, and the
// strengthening dialog of an equipment or formation card. The growth screens
// install the real links; until then each step writes a log line and shows
// nothing.

class gameScene;
class Card;

namespace cocos2d {
class CCNode;
}

namespace velkor {

class EquipCardEx;
class FormationCardEx;

class CCardLinks {
public:
    virtual ~CCardLinks() = default;

    static CCardLinks& get();
    // Not owned; null restores the logging links.
    static void install(CCardLinks* links);

    // The running scene, a level-up scene right after the go-to, takes the card.
    virtual void setLevelUpCard(gameScene* scene, const Card& card);
    // The strengthening dialog, autoreleased, or null.
    virtual cocos2d::CCNode* createEquipLevelUp(const EquipCardEx& card, int count);
    virtual cocos2d::CCNode* createFormationLevelUp(const FormationCardEx& card, int count);
};

}  // namespace velkor

#endif
