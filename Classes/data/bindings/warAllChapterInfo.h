#ifndef VELKOR_DATA_BINDINGS_WARALLCHAPTERINFO_H
#define VELKOR_DATA_BINDINGS_WARALLCHAPTERINFO_H

// The chapter tables, filled in place by "getallchapter" and read by the
// screens by reference. Arrays carry no length: chapternum, sectionnum and
// lostnum say how many entries, from entry 0, are current.

#include <cstdint>
#include <string>

// tolua_begin
struct warSectionLostInfo {
    int16_t tid;
    int16_t star;
    int16_t kind;
    int16_t c_tid;
    int16_t c_kind;
};

struct warSectionInfo {
    int16_t tid;
    int32_t hard_tid;
    int32_t hard_opencondition;
    int16_t hard_orderIndex;
    int16_t hard_maxnumeveryday;
    int16_t levellimit;
    std::string section_name;
    std::string section_hard_name;
    std::string section_hard_logoImage;
    std::string section_hard_backgroundImage;
    std::string section_hard_Battlescenes;
    std::string section_explanation;
    std::string section_image;
    std::string section_battlemap;
    int16_t section_type;
    int16_t section_level;
    int16_t section_physical;
    int16_t section_max;
    int32_t section_exp_1;
    int32_t section_money_1;
    warSectionLostInfo lostinfo[100];
    int16_t lostnum;
    int32_t section_prestige;
};

struct warChapterInfo {
    int16_t tid;
    std::string chapter_name;
    std::string chapter_explanation;
    std::string chapter_image;
    int16_t chapter_level;
    warSectionInfo sectioninfo[20];
    int16_t sectionnum;
    int16_t starRewardPackage[3];
    int16_t starRewardStamina[3];
    int16_t starRewardPVPStamina[3];
};

struct warAllChapterInfo {
    int32_t chapternum;
    warChapterInfo WarChapterInfo[32];
};

extern warAllChapterInfo g_WarAllChapterInfo[1];
extern warAllChapterInfo g_HardWarAllChapterInfo[1];
// tolua_end

#endif
