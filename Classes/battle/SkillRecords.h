#ifndef VELKOR_BATTLE_SKILLRECORDS_H
#define VELKOR_BATTLE_SKILLRECORDS_H

// What a skill shows, as the skill scripts describe it: the phases of one
// battle step, the general steps the attacker and the targets play on their
// own clocks, and the answers of the per-phase queries. Every time in the
// script data is counted in frames of kSkillFrameTime; every key-frame
// script plays at one key frame per kSkillFrameTime.
//
// Query answers hold autoreleased engine objects made for the caller, who
// uses them in the same frame; they are not retained here.

#include <cstdint>

#include "data/BattleRecords.h"

namespace cocos2d {
class CCActionInterval;
class CCNode;
class CCSprite;
}

namespace velkor {

inline constexpr float kSkillFrameTime = 0.05f;

// The phases of a skill step.
enum SKILL_TYPE : int32_t {
    SKILL_OVER = 0,     // no phase left: the step finishes
    SKILL_SRC = 1,      // the attacker receives its general steps
    SKILL_DEST = 2,     // the targets receive theirs, wave by wave
    EFFECT_BUFFER = 3,  // the attacker's own effects (only before phase 0)
    EFFECT_INFO = 4,    // the skill-name display
    EFFECT_MOVE = 5,    // effect sprites flying from the attacker to each target
    EFFECT_MIDDLE = 6,  // effect sprites placed on the field
};

// The steps a general plays by itself.
enum GENERAL_SKILL_TYPE : int32_t {
    GENERAL_SKILL_OVER = 0,
    GENERAL_ACTION_SRC = 1,   // the attacker's action script (may jump)
    GENERAL_ACTION_DEST = 2,  // a target's reaction script
    GENERAL_EFFECT_SRC = 3,   // effect sprites on the attacker
    GENERAL_EFFECT_DEST = 4,  // effect sprites on a target
    GENERAL_BUFF_UPDATA = 5,  // the attacker's buffs from its effects
    GENERAL_TEXT_SHOW = 6,    // a target shows its results
};

// One entry of a phase list or a general step list. Zero throughout unless
// set; the sprite is zero where the phase has none.
struct SKILL_INFO_BASE {
    int32_t wait = 0;      // frames to wait after the entry starts
    int32_t tid = 0;       // sprite data id (phase 0) or key-frame script (phases 1 and 5)
    int32_t control = 0;   // phase 0: non-zero shows the skill name
    bool isJump = false;
    char sound[1024] = {};  // "0" or empty: none
    int32_t shake = 0;     // key-frame script played with the entry
    SKILL_SPRITE sprite;
};

struct SKILL_INFO : SKILL_INFO_BASE {
    SKILL_TYPE type = SKILL_OVER;
};

struct GENERAL_SKILL_INFO : SKILL_INFO_BASE {
    GENERAL_SKILL_TYPE step = GENERAL_SKILL_OVER;
};

struct SKILL_ACTION {
    int32_t id = 0;  // the key-frame script used
    float delay = 0;
    cocos2d::CCActionInterval* action = nullptr;
    cocos2d::CCActionInterval* shake = nullptr;
    cocos2d::CCNode* parent = nullptr;
};

struct SKILL_EFFECT : SKILL_ACTION {
    float wait = 0;
    cocos2d::CCSprite* sprite = nullptr;     // placed on a general
    cocos2d::CCNode* superSprite = nullptr;  // placed by the step (a label for the default skill)
    cocos2d::CCActionInterval* animate = nullptr;
    float anchorX = 0.5f;
    float anchorY = 0.5f;
    int32_t cbLeft = 0;
    int32_t cbRight = 0;
    int32_t opacity = 255;
    cocos2d::CCActionInterval* shakeScript = nullptr;
    bool isTurn = false;
};

struct MOVE_EFFECT : SKILL_EFFECT {
    float moveTime = 0.5f;
};

struct MIDDLE_EFFECT : SKILL_EFFECT {
    int32_t spriteType = 0;  // 3: x from the first target, 2: y from it
};

struct SKILL_EFFECTINFO {
    int32_t show = 0;
    float delay = 0;
    float x = 0;
    float y = 0;
    cocos2d::CCSprite* image1 = nullptr;  // skill name
    cocos2d::CCSprite* image2 = nullptr;  // banner
    cocos2d::CCActionInterval* shake = nullptr;
};

}  // namespace velkor

#endif
