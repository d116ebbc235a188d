#ifndef VELKOR_BATTLE_BATTLEFIELD_H
#define VELKOR_BATTLE_BATTLEFIELD_H

// The battle map on which one server-decided battle is played back: the
// eighteen positions over a background, one fighting general per position
// record, a skill step per battle step and a round step per round in the
// step manager's queue. The generals walk in (the upper side from above the
// screen), a boss battle plays the boss entry, then the queue (or the story
// before the battle) starts. The field is the root the steps and generals
// place their effect nodes on, and it carries the round label, the speed
// button and the skip button.
//
// Positions 0-8 are the upper side (the opponent), 9-17 the lower side;
// within a side, with k = index mod 9, k mod 3 is the column and k div 3 the
// row, row 0 facing the other side. The two sides mirror each other through
// the middle of the field.

#include <cstdint>
#include <map>
#include <vector>

#include "battle/MgrSkill.h"
#include "data/BattleRecords.h"
#include "framework/ShowMessage.h"

namespace cocos2d {
class CCLabelTTF;
class CCMenu;
class CCSprite;
class CCSpriteBatchNode;
}

namespace velkor {

class CFightingGeneral;

// The tag of the battle layer in its scene and of the field in the layer.
inline constexpr int kBattleFieldTag = 650156;

// The order of the final-round totals in the data store.
enum FinalRoundTotal { kLowerHealth = 0, kLowerAttack = 1, kUpperHealth = 2, kUpperAttack = 3 };

class CGrountInterface : public CGameInterface {
public:
    virtual void setData(BATTLE_PLAY& play) = 0;
};

class CBattleField : public CSkillRoot, public CGrountInterface {
public:
    static constexpr int kPositions = 18;

    struct Card_POSINFO {
        int pos = 0;
        int health = 0;
        int attack = 0;
    };

    static CBattleField* create();
    ~CBattleField() override;
    bool init() override;

    // Builds the generals and the steps of a play and starts the walk-in.
    void setData(BATTLE_PLAY& play) override;
    cocos2d::CCNode* toNode() override { return this; }

    void registerWithTouchDispatcher() override;
    void onExit() override;
    void update(float dt) override;

    void removeSkillNode(cocos2d::CCNode* node) override;
    void updataSkill(cocos2d::CCNode* node) override;
    void setSkillWordBack(cocos2d::CCNode* node) override { m_pSkillWordBack = node; }
    void setSkillWord(cocos2d::CCNode* node) override { m_pSkillWord = node; }

    void enterOver(cocos2d::CCNode* sender);
    void BossEnterOver(cocos2d::CCNode* sender);
    void showBossGenerals(cocos2d::CCNode* sender);
    void removeSender(cocos2d::CCNode* sender);

    // Controls.
    void updateRoundLabel();
    bool ccTouchBegan(cocos2d::CCTouch* touch, cocos2d::CCEvent* event) override;
    void ccTouchEnded(cocos2d::CCTouch* touch, cocos2d::CCEvent* event) override;
    void menuJumpCallback(cocos2d::CCObject* sender);
    void hideJumpMenu();

    // The background pick and the skill-word jitter draw from one generator;
    // a seed makes them repeat.
    static void seedRandom(uint32_t seed);

    CFightingGeneral* getGeneralAt(int pos) const;
    const cocos2d::CCPoint& getPositionOf(int pos) const { return m_vecPositions[static_cast<std::size_t>(pos)]; }
    const std::vector<Card_POSINFO>& getPosInfos() const { return m_vecPosInfo; }
    bool isWalking() const { return m_bWalking; }
    bool isBossBattle() const { return m_bBossBattle; }
    cocos2d::CCNode* getBackground() const { return m_pBackground; }
    cocos2d::CCLabelTTF* getRoundLabel() const { return m_pRoundLabel; }
    cocos2d::CCSprite* getSpeedSprite() const { return m_pSpeedSprite; }
    cocos2d::CCMenu* getJumpMenu() const { return m_pJumpMenu; }

private:
    void chooseBackground();
    void buildControls();
    void placeSpeedSprite();
    void addGeneral(const BATTLE_POS& pos, int order);
    void queueStep(const BATTLE_STEP& step);
    void noteLastEffects(const BATTLE_DATA& data);
    void storeFinalRoundTotals();
    void walkIn();
    void startBattle();
    void showNotice(const char* text);
    bool maySkip();
    // Whether the step manager plays this field's battle. The next battle's
    // field takes the manager over while this one may still be on the stage
    // (its scene goes on the next frame): what this field's walk-in, boss
    // entry and animations end then must not start, resume or time the
    // next battle's steps, nor let its generals go.
    bool playsSteps() const;

    std::vector<cocos2d::CCPoint> m_vecPositions;
    std::map<unsigned, CFightingGeneral*> m_mapGeneral;
    cocos2d::CCSpriteBatchNode* m_pTextBatch = nullptr;
    cocos2d::CCLabelTTF* m_pRoundLabel = nullptr;
    int m_iRoundShown = 1;
    std::vector<Card_POSINFO> m_vecPosInfo;
    cocos2d::CCMenu* m_pJumpMenu = nullptr;
    cocos2d::CCSprite* m_pSpeedSprite = nullptr;
    cocos2d::CCNode* m_pBackground = nullptr;
    bool m_bWalking = false;
    bool m_bBossPending = true;
    bool m_bBossBattle = false;
    int m_iFootsteps = 1;
    float m_fFootstepTime = 0.44f;
    float m_fSpeed = 1;
    int32_t m_iScriptSkip = 0;
    cocos2d::CCNode* m_pSkillWordBack = nullptr;
    cocos2d::CCNode* m_pSkillWord = nullptr;
};

}  // namespace velkor

#endif
