#ifndef VELKOR_DATA_BINDINGS_FATECLIENTINFO_H
#define VELKOR_DATA_BINDINGS_FATECLIENTINFO_H

// Script to client: "getFateinfo" writes rows 0 to n-1 and returns n. Rows
// beyond n keep what an earlier call wrote.

#include <cstdint>
#include <string>

// tolua_begin
struct fateClientInfo {
    int16_t fatetid;
    std::string chosen_name;
    std::string chosen_explanation;
    std::string chosen_tid;  // template ids separated by ","
    std::string description;
};

extern fateClientInfo g_FateClientInfo[20];
// tolua_end

#endif
