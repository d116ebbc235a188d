/*
 * Declares plain records that the tolua block exposes to Lua as global arrays. They cover general,
 * equipment, suit, formation and skill templates, the script log folder, and skill animation data.
 * Strings sit next to fixed-width integers, so a value outside the int16_t or int32_t range of its
 * field cannot be stored. The animation records nest by value: effectSprite embeds five effectInfo
 * entries and effectAction embeds ninety-nine actionFrame entries, so each copy of one carries all
 * of them.
 */
#ifndef VELKOR_DATA_BINDINGS_CLIENTINFO_H
#define VELKOR_DATA_BINDINGS_CLIENTINFO_H

// Answer slots of the card templates (element 0 of each global), the folder
// the scripts log into, and the skill animation records.

#include <cstdint>
#include <string>

// tolua_begin
struct generalSelectInfo {
    std::string name;
    std::string img;
    std::string introduce;
    std::string introduce2;
    int16_t tid;
    int16_t star;
    int16_t general_profession;
};

struct generalClientInfo {
    std::string name;
    std::string general_country;
    std::string general_country_image;
    std::string general_introduce;
    std::string general_image;
    std::string general_large_image;
    std::string general_small_image;
    std::string general_medium_image;
    int16_t general_country_short;
    int16_t max_class;
    int16_t max_star;
    // general_profession is 32-bit here but 16-bit in generalSelectInfo, so a value copied into
    // the select record must fit in int16_t.
    int32_t general_profession;
    int32_t normalskillTid;
    int32_t initiativeskillid;
    int32_t attack;
    int32_t defense;
    int32_t quickattack;
    int32_t criticalattack;
    int32_t dodge;
    int32_t healthpower;
    int32_t hitRate;
    int32_t tough;
    int32_t sellsliver;
    int32_t costsliver;
    int32_t eatexp;
    int32_t maxbeforeexp;
    int32_t maxexp;
};

struct equipClientInfo {
    std::string name;
    std::string introduce;
    std::string image;
    std::string small_image;
    int32_t attack;
    int32_t defense;
    int32_t magicpower;
    int32_t magicdefense;
    int32_t quickattack;
    int32_t criticalattack;
    int32_t dodge;
    int32_t healthpower;
    int32_t hitRate;
    int32_t tough;
    int32_t sellsliver;
    int32_t costsliver;
    int32_t eatexp;
    int32_t maxbeforeexp;
    int32_t maxexp;
    int32_t upusesliver;
    int32_t suittid;
    int32_t kind;
};

struct suitClientInfo {
    std::string name;
    std::string description;
    // A suit has room for exactly three member ids; there is no slot for a fourth.
    int32_t members[3];
    int16_t levelLimit;
    int16_t vipLimit;
    int32_t addWith2[10];
    int32_t addWith3[10];
};

struct formationClientInfo {
    int16_t star;
    std::string name;
    std::string introduce;
    std::string image;
    std::string small_image;
    int16_t row1type1;
    int32_t row1type1value;
    int16_t row1type2;
    int32_t row1type2value;
    int16_t row2type1;
    int32_t row2type1value;
    int16_t row2type2;
    int32_t row2type2value;
    int16_t row3type1;
    int32_t row3type1value;
    int16_t row3type2;
    int32_t row3type2value;
    int32_t sellsliver;
    int32_t upusesliver;
};

struct skillClientInfo {
    std::string name;
    std::string introduce;
    std::string image;
    std::string effectDescription;
    std::string small_image;
    std::string effect1;
    int32_t effectvalue1;
    std::string effect2;
    int32_t effectvalue2;
    int32_t sellsliver;
    int32_t costsliver;
    int32_t eatexp;
    int32_t maxbeforeexp;
    int32_t maxexp;
};

// The folder the scripts write their own log files into, without a trailing
// separator.
struct luaLogFileDir {
    std::string strDir;
};

// One frame's transform: two offsets, a rotation, two scale factors and an alpha, all floats.
struct actionFrame {
    float move_x;
    float move_y;
    float rotate;
    float scale_x;
    float scale_y;
    float alpha;
};

// The frame array is fixed at 99 and count is stored beside it, so any count above 99 has no
// frames behind it.
struct effectAction {
    actionFrame frames[99];
    int32_t count;
};

struct effectInfo {
    int32_t wait;
    int32_t action_tid;
    int32_t frame_count;
    std::string frame_name;
    int32_t loop_count;
    int32_t anchor_x;  // hundredths
    int32_t anchor_y;  // hundredths
    int32_t cb_left;
    int32_t cb_right;
    int32_t opacity;
    int32_t direction;
    int32_t isTurn;
    int32_t delaytime[9];  // milliseconds
};

struct effectSprite {
    int32_t type;
    int32_t level_count;
    // Room for five levels, with level_count kept beside the fixed array.
    effectInfo level_skill[5];
};

struct effectPlay {
    int32_t control;
    int32_t count;
    int32_t isJump;
    // tid, wait, sound and shake are parallel arrays of five, so index i of each belongs to the
    // same entry.
    int32_t tid[5];
    int32_t wait[5];
    std::string sound[5];
    int32_t shake[5];
};

struct actionDelay {
    float HpWait;
    float EffectWait;
    float MissWait;
    float DeathWait;
};

extern generalSelectInfo g_GeneralSelectInfo[1];
extern generalClientInfo g_GeneralClientInfo[1];
extern equipClientInfo g_EquipClientInfo[1];
extern formationClientInfo g_FormaionInfo[1];
extern skillClientInfo g_SkillInfo[1];
extern luaLogFileDir g_LualogFileDir[1];
extern effectAction g_effectAction[1];
extern effectSprite g_effectSprite[1];
// Six effectPlay records, unlike the single slot of every other global declared here.
extern effectPlay g_effectPlay[6];
extern actionDelay g_actionDelay[1];
extern suitClientInfo g_SuitClientInfo[1];
// tolua_end

#endif
