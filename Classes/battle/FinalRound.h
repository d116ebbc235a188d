#ifndef VELKOR_BATTLE_FINALROUND_H
#define VELKOR_BATTLE_FINALROUND_H

// The final round: when a battle ends with both sides standing and the
// server reported a final round, the remaining strength of each side is
// shown as two bars that drain against each other while a clash plays; the
// weaker side's bar empties in 3 s, the stronger side's stops where it
// stands. Then the battle goes on as it would have without a final round
// (back to the messages, the closing story, or the report).
//
// The lower side (positions 9-17, the player's) is the left bar, the upper
// side the right bar; each bar shows attack over health, attack draining
// first. Timeline: opening clash 0.6 s, then the bars drain for 3 s while the
// main clash plays 3.95 s; the round ends 4.55 s after it started. A clash
// whose frames are all missing lasts as long as they would have.

#include <cstdint>

#include "CCLayer.h"
#include "framework/SpriteManage.h"

namespace cocos2d {
class CCProgressTimer;
class CCRepeat;
class CCSprite;
class CCAnimation;
}

class CFinalRound : public cocos2d::CCLayerColor {
public:
    static CFinalRound* create();
    ~CFinalRound() override;
    bool init() override;

    // The frames of the clash phases first..last (phase 2 repeated) at
    // `frameTime` each, through `out`, and a new sprite of frame 1 of phase 1.
    cocos2d::CCSprite* makeAnimation(cocos2d::CCAnimation** out, const char* format, int first, int last,
                                     float frameTime);

    void onOpeningEnd(cocos2d::CCNode* sender);
    void onLeftFirstDrained(cocos2d::CCNode* sender);
    void onRightFirstDrained(cocos2d::CCNode* sender);
    void onLeftDrained(cocos2d::CCNode* sender);
    void onRightDrained(cocos2d::CCNode* sender);
    void onClashEnd(cocos2d::CCNode* sender);
    void playClash();
    void stopBars();
    void removeNode(cocos2d::CCNode* node);

    // Drain times in seconds: left and right, attack first then health.
    float getLeftFirst() const { return m_fLeftFirst; }
    float getLeftSecond() const { return m_fLeftSecond; }
    float getRightFirst() const { return m_fRightFirst; }
    float getRightSecond() const { return m_fRightSecond; }
    cocos2d::CCProgressTimer* getLeftBar() const { return m_pLeftBar; }
    cocos2d::CCProgressTimer* getRightBar() const { return m_pRightBar; }
    cocos2d::CCSprite* getClash() const { return m_pClash; }

private:
    // Builds the clash of the phases and keeps it as the pending clash.
    void prepareClash(int first, int last);
    void drain(cocos2d::CCProgressTimer* bar, float seconds, cocos2d::SEL_CallFuncN then);
    int64_t leftTotal() const;
    int64_t rightTotal() const;

    int32_t m_iLeftHealth = 0;
    int32_t m_iLeftAttack = 0;
    int32_t m_iRightHealth = 0;
    int32_t m_iRightAttack = 0;
    int32_t m_iRepeat = 5;
    float m_fLeftFirst = 0;
    float m_fLeftSecond = 0;
    float m_fRightFirst = 0;
    float m_fRightSecond = 0;
    cocos2d::CCProgressTimer* m_pLeftBar = nullptr;
    cocos2d::CCProgressTimer* m_pRightBar = nullptr;
    cocos2d::CCSprite* m_pLeftFrame = nullptr;
    cocos2d::CCSprite* m_pLeftHealth = nullptr;
    cocos2d::CCSprite* m_pLeftAttack = nullptr;
    cocos2d::CCSprite* m_pRightFrame = nullptr;
    cocos2d::CCSprite* m_pRightHealth = nullptr;
    cocos2d::CCSprite* m_pRightAttack = nullptr;
    cocos2d::CCSprite* m_pClash = nullptr;
    cocos2d::CCRepeat* m_pClashAction = nullptr;
    velkor::CSpriteFramesHelper m_frames;
};

#endif
