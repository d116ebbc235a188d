#ifndef VELKOR_DATA_BATTLERECORDS_H
#define VELKOR_DATA_BATTLERECORDS_H

#include <cstdint>
#include <vector>

// The battle script that the server resolves and the client plays back, and
// the result records the decoders store after a fight. Plain values: copying
// copies every contained list.
//
// Script shape: a battle (BATTLE_PLAY) holds the generals' starting records
// and its rounds; a round holds steps; a step is one skill of one general: its
// source (BATTLE_DATA) and the targets it reaches, each a slot key with the
// state snapshots (BATTLE_EFFECT) of that general after each hit.
// A slot key is side x 9 + position - 1 (nine positions per side).
namespace velkor {

struct BATTLE_BUFF {
    int16_t buff = 0;
    int16_t lastbuff = 0;
    int16_t bufftimes = 0;
    int16_t change = 0;
    int32_t value = 0;
    bool late = false;  // the third and fourth entry of a decoded buff block
};

struct BATTLE_EFFECT {
    int32_t healthpower = 0;
    int32_t attack = 0;
    int32_t defense = 0;
    int32_t magicpower = 0;
    int32_t quickattack = 0;
    int32_t criticalattack = 0;
    int32_t tough = 0;
    int32_t hitRate = 0;
    int32_t effecttype = 0;   // target side only
    int32_t effectvalue = 0;  // target side only
    bool dodged = false;
    bool critical = false;
    std::vector<BATTLE_BUFF> buffs1;
    std::vector<BATTLE_BUFF> buffs2;
};

struct BATTLE_DATA {
    int32_t key = 0;
    std::vector<BATTLE_EFFECT> effects;
};

struct BATTLE_STEP {
    int32_t skill = 0;
    BATTLE_DATA source;
    std::vector<BATTLE_DATA> targets;
};

struct BATTLE_ROUND {
    int32_t round = 0;
    std::vector<BATTLE_STEP> steps;
};

// One general's starting record.
struct BATTLE_POS {
    int32_t healthpower = 0;
    int32_t attack = 0;
    int32_t defense = 0;
    int32_t magicpower = 0;
    int32_t quickattack = 0;
    int32_t criticalattack = 0;
    int32_t tough = 0;
    int32_t hitRate = 0;
    char image[64] = {};  // large card image file name
    int32_t pos = 0;      // slot key
    int32_t star = 0;
    int32_t imageSize = 0;
    int32_t tid = 0;
    int32_t magicdefense = 0;
    int32_t dodge = 0;
};

struct BATTLE_PLAY {
    std::vector<BATTLE_POS> positions;
    std::vector<BATTLE_ROUND> rounds;
};

// The player's state of one chapter battle.
struct BATTLE_ADDSECTION {
    int16_t CompleteQuality = 0;
    int16_t times = 0;
    int16_t resetcount = 0;
};

// One drop of a battle or item result.
struct BATTLE_LOST {
    int16_t kind = 0;
    int16_t tid = 0;
    int16_t star = 0;
    int16_t ownerTid = 0;
    uint8_t known = 1;  // 0: the reward grid lays a placeholder frame over it
    int32_t count = 0;
    uint8_t lit = 1;    // 0: a suit equipment item is drawn grey
};

struct BattleInfo {
    int32_t tid = 0;
    int32_t star = 0;
    int32_t level = 0;
    int32_t pos = 0;
};

// The pre-battle list; it does not own the records pointed to.
struct BeforBattleInfo {
    std::vector<BattleInfo*> list;
};

struct ACTIVE_DATA {
    int32_t idx = 0;
    char date[40] = {};
    int16_t bget = 0;
};

// The playback's copies of the skill presentation the skill scripts give.

// One key frame of a scripted node action: an offset from where the action
// started (points), absolute rotation (degrees) and scales, opacity 0-1. A
// default frame leaves the node as it stands.
struct SCRIPT_DATA {
    float x = 0;
    float y = 0;
    float rotation = 0;
    float scaleX = 1;
    float scaleY = 1;
    float opacity = 1;
};

// One level of a skill's effect sprite.
struct SKILL_SPRITE_LEVEL {
    int32_t wait = 0;         // frames before the next level starts
    int32_t action_tid = 0;   // key-frame script of a one-frame sprite
    int32_t frame_count = 0;
    char frame_name[64] = {};  // frame name pattern, given the frame number from 1
    int32_t loop_count = 0;   // 0: forever
    float anchor_x = 0;
    float anchor_y = 0;
    int32_t cb_left = 0;
    int32_t cb_right = 0;
    int32_t opacity = 0;
    int32_t direction = 0;
    int32_t isTurn = 0;
    float delaytime[9] = {};  // seconds after each target wave
};

struct SKILL_SPRITE {
    int32_t type = 0;
    int32_t count = 0;  // levels in use
    SKILL_SPRITE_LEVEL levels[5];
};

// One of the six phases of a skill's run.
struct SKILL_RUN_PHASE {
    int32_t control = 0;
    int32_t isJump = 0;
    int32_t tid[5] = {};
    int32_t wait[5] = {};
    char sound[5][1024] = {};
    int32_t shake[5] = {};
};


}  // namespace velkor

struct BATTLE_RESULT {
    int32_t result = 0;
    int32_t exp = 0;
    int32_t silver = 0;
    int32_t fourth = 0;
    int32_t completeQuality = 0;
    int32_t sixth = 0;
    int32_t seventh = 0;
    std::vector<velkor::BATTLE_LOST> lost;
    bool isFirst2threestar = false;

    // Numbers 0, no drops, flag false.
    void clear_result() { *this = BATTLE_RESULT{}; }
};

struct ACTIVE_RESULT {
    int16_t rownum = 0;
    std::vector<velkor::ACTIVE_DATA> rows;
};

// Result records kept by GameInfo (reached as GameInfo::ROBBERY_RESULT etc.).
namespace gameinfo {

struct ROBBERY_RESULT {
    int32_t exp = 0;
    int32_t rewardSilver = 0;
    int32_t pvpstamina = 0;
    int32_t pvpdeltatime = 0;
    int16_t materialTid = 0;
    int16_t lootedMaterial = 0;
    int16_t lootedAllPowerMaterial = 0;
    int16_t completeQuality = 0;
    int16_t prestige = 0;
};

struct WORLDBOSS_RESULT {
    int16_t result = 0;
    int32_t sliver = 0;
    int32_t prestige = 0;
};

struct FRIENDPK_RESULT {
    int32_t playerId = 0;
    int32_t friendId = 0;
    int16_t quality = 0;
    int16_t fightKind = 0;
};

struct WANTEDPK_RESULT {
    int32_t values[3] = {};
    int16_t completeQuality = 0;
    int32_t prestige[10] = {};
    int32_t trailing = 0;
};

struct TQTCHALLENGE_RESULT {
    int16_t completeQuality = 0;
    int32_t pvpstamina = 0;
    int32_t pvpdeltatime = 0;
    int32_t sliver = 0;
    int32_t exp = 0;
    int32_t prestige = 0;
};

struct MATERIAL_COMBINERESULT {
    int16_t cardtid = 0;
    int16_t cardstar = 0;
    int16_t cardkind = 0;
};

}  // namespace gameinfo

#endif
