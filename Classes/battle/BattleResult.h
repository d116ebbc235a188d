#ifndef VELKOR_BATTLE_BATTLERESULT_H
#define VELKOR_BATTLE_BATTLERESULT_H

// The report after a battle ("战斗报告"), shown over the battle scene: the
// star rating, the rewards, a panel of the battle's mode (a stage panel for
// chapters, tower and dungeons; a duel panel for battles against another
// party) and the buttons that lead back to where the battle started, replay
// it, or after a defeat lead to the team or the recharge screen. In the
// world boss's automatic attack it goes back by itself after 3 s.
//
// The report works on a copy of the stored battle result that the battle's
// own mode record overrides. A content offset o (0, 150 or 250) shortens the
// report: the upper part is drawn o/2 lower, the bottom buttons o/2 higher.

#include "framework/ShowMessage.h"

struct BATTLE_RESULT;

class CBattleResult : public velkor::CBaseLayer {
public:
    enum Button { kClose = 1, kReplay = 2, kFormation = 6, kRecharge = 8 };

    static CBattleResult* create();
    ~CBattleResult() override = default;
    bool init() override;
    void update(float dt) override;
    void onEnter() override;
    void onExit() override;
    bool ccTouchBegan(cocos2d::CCTouch* touch, cocos2d::CCEvent* event) override;

    void menuCallback(cocos2d::CCObject* sender);
    void itemCallback(cocos2d::CCObject* sender);

    void showStageResult(BATTLE_RESULT result);
    void showDuelResult(BATTLE_RESULT result);

    float getContentOffset() const { return m_fOffset; }
    bool isButtonPressed() const { return m_bPressed; }

    // The loading-scene id a close or confirm returns to, by the scene the
    // battle came from.
    static int returnSceneOf(int preSceneId);

private:
    void overrideFromMode(BATTLE_RESULT& result);
    void sendRevengeNotice();
    void showHeader(int stars);
    void addButtons(int stars);
    void showRechargeOffer();
    // y offsets of the upper part and of the bottom part.
    cocos2d::CCPoint upper(float dx = 0, float dy = 0) const { return cocos2d::CCPoint(dx, dy - m_fOffset / 2); }
    cocos2d::CCPoint lower() const { return cocos2d::CCPoint(0, m_fOffset / 2); }

    float m_fElapsed = 0;
    bool m_bPressed = false;
    float m_fOffset = 0;
};

#endif
