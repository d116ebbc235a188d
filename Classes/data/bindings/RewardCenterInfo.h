#ifndef VELKOR_DATA_BINDINGS_REWARDCENTERINFO_H
#define VELKOR_DATA_BINDINGS_REWARDCENTERINFO_H

// One reward table. Every use resets element 0 with init first, so entries
// the script does not write read as zero and empty.

#include <cstdint>
#include <string>

// tolua_begin
struct CenterInfo {
    int32_t tid;
    int32_t beginValue;
    int32_t endValue;
    int32_t bagid;
    int32_t inValue;
    std::string description;
    std::string outrewardInfoTitle;
    void init();
};

struct RewardCenterInfo {
    std::string title;
    CenterInfo num[100];
    void init();
};

extern RewardCenterInfo g_RewardCenterInfo[1];
// tolua_end

#endif
