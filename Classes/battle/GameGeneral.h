#ifndef VELKOR_BATTLE_GAMEGENERAL_H
#define VELKOR_BATTLE_GAMEGENERAL_H

// One general card on the battle map: frame, portrait, star badge and health
// bars, all below one child layer (the general layer) so that walking,
// attacking and jumping move the whole card while the node keeps its place.
// It plays the general steps of the current skill step on its own clock and
// shows what each step did to it: popups, damage and heal numbers, misses,
// status animations, the health bar and its death.
//
// Every popup, number, miss and death that runs is counted in one counter
// shared by all generals; when the last of them ends the step manager goes
// on. Per general at most one popup per 0.2 s and one number per 0.3 s leave
// their queues (both divided by the playback factor).
//
// The node's position is the card's lower-left corner; its tag is the
// card's width correction (0 small, 22 large), and its centre for effects is
// the position plus (58 + tag, 71).

#include <cstdint>
#include <queue>
#include <vector>

#include "CCNode.h"
#include "battle/SkillRecords.h"

namespace cocos2d {
class CCLabelBMFont;
class CCSprite;
class CCSpriteBatchNode;
class CCFiniteTimeAction;
}
class C9ProgressBar;
class CCMyLayerRGBA;

namespace velkor {

struct BUFF_INFO {
    int32_t id = 0;
    int32_t value = 0;  // the amount, used for slot 0
    bool shown = false;  // its status animation is shown
    char image[256] = {};
    int16_t change = -1;  // -1: unchanged in this step
};

class CGameGeneral : public cocos2d::CCNode {
public:
    static constexpr int kAttributes = 8;  // health first, as a position record orders them
    static constexpr int kBuffSlots = 10;

    ~CGameGeneral() override;
    bool init() override;
    void update(float dt) override;
    void onExit() override;

    // Slots the fighting general fills.
    virtual void nextSkillStep() {}
    virtual bool createActionScript(SKILL_ACTION&, bool) { return false; }
    virtual bool createEffectScript(SKILL_EFFECT&, unsigned) { return false; }

    // Builds the card from a position record: `index` is the record's place
    // in the play's list, `posIndex` its battle position.
    void setGeneral(const char* image, int star, const BATTLE_POS* pos, int imageSize, int index, int posIndex);
    void setImage(const char* image);
    const char* getImage() const { return m_szImage; }
    void setEffectLayer(cocos2d::CCNode* layer) { m_pEffectLayer = layer; }
    void setPos(int pos) { m_iPos = pos; }
    int getPos() const { return m_iPos; }
    CCMyLayerRGBA* getGeneral() const { return m_pGeneral; }

    void playWalk();
    void startSkill();
    void playSkillStep(GENERAL_SKILL_TYPE step);
    void getCenter(cocos2d::CCPoint& out);
    void onJumpStart(cocos2d::CCNode* sender);
    void onJumpBack(cocos2d::CCNode* sender);

    // Results.
    bool showSrcEffect(const BATTLE_EFFECT& effect);
    void showEffect(const BATTLE_EFFECT& effect);
    void updateBuff(const BATTLE_EFFECT& effect, bool refresh);
    void addHpChange(int value);
    void showMiss();
    void showHpChange(int value);
    void showChange(cocos2d::CCNode* sender);
    void hideChange(cocos2d::CCNode* sender);
    void updateEffect(float dt);
    void updateHp(float dt);
    void updateSkill(float dt);

    // Nothing left to play or to show.
    bool isIdle() const { return !m_bSkillPlay && m_qEffect.empty() && m_qHp.empty(); }
    bool isPlaying() const { return m_bSkillPlay; }
    const int32_t* getAttributes() const { return m_aAttrCur; }
    const int32_t* getMaxAttributes() const { return m_aAttrMax; }
    C9ProgressBar* getHpBar() const { return m_pHpBar; }
    const std::vector<BUFF_INFO>& getBuffsUp() const { return m_vecBuffUp; }
    const std::vector<BUFF_INFO>& getBuffsDown() const { return m_vecBuffDown; }
    cocos2d::CCNode* getBuffNode() const { return m_pBuffNode; }

    // The displays still running, shared by all generals.
    static int getEffectCount() { return s_iEffectCount; }
    static void resetEffectCount() { s_iEffectCount = 0; }

protected:
    int32_t m_iSkillId = 0;
    float m_fAngle = 0;
    std::vector<BATTLE_EFFECT> m_vecEffect;
    uint32_t m_iEffectIndex = 0;
    cocos2d::CCPoint m_ptJump;
    cocos2d::CCPoint m_ptOrigin;
    int32_t m_iPos = 0;
    bool m_bSkillPlay = false;

private:
    void queuePopup(int id) { m_qEffect.push(static_cast<uint32_t>(id)); }
    void playEffectSteps(bool attacker);
    void showDeath();
    void fadeCard(cocos2d::CCNode* sender);
    void rebuildStatus();
    void takeValues(const BATTLE_EFFECT& effect);
    // Starts a display on a node placed in the map, `lead` before it becomes
    // visible: counted while it runs.
    void skipDisplay();
    void runDisplay(cocos2d::CCNode* node, cocos2d::CCFiniteTimeAction* show, cocos2d::CCFiniteTimeAction* lead = nullptr);

    float m_fHpTime = 0.3f;
    float m_fEffectTime = 0.2f;
    float m_fSkillTime = 0;
    float m_fSkillWait = 0;
    char m_szImage[128] = {};
    int32_t m_aAttrMax[kAttributes] = {};
    int32_t m_aAttrCur[kAttributes] = {};
    int32_t m_aAttrShown[kAttributes] = {};
    cocos2d::CCSprite* m_pFrame = nullptr;
    cocos2d::CCSprite* m_pImage = nullptr;
    cocos2d::CCSprite* m_pStar = nullptr;
    C9ProgressBar* m_pHpBar = nullptr;
    C9ProgressBar* m_pHpBack = nullptr;
    std::queue<uint32_t> m_qEffect;
    std::queue<int32_t> m_qHp;
    CCMyLayerRGBA* m_pGeneral = nullptr;
    cocos2d::CCNode* m_pEffectLayer = nullptr;
    cocos2d::CCSpriteBatchNode* m_pBatch = nullptr;
    float m_stDelay[4] = {};  // HpWait, EffectWait, MissWait, DeathWait in seconds
    cocos2d::CCNode* m_pBuffNode = nullptr;
    std::vector<BUFF_INFO> m_vecBuffUp;
    std::vector<BUFF_INFO> m_vecBuffDown;
    cocos2d::CCLabelBMFont* m_pAddLabel = nullptr;  // retained
    cocos2d::CCLabelBMFont* m_pSubLabel = nullptr;  // retained

    static int s_iEffectCount;
};

}  // namespace velkor

#endif
