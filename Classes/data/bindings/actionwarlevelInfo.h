#ifndef VELKOR_DATA_BINDINGS_ACTIONWARLEVELINFO_H
#define VELKOR_DATA_BINDINGS_ACTIONWARLEVELINFO_H

// Script to client: the event-dungeon table. Its reader resets all rows with
// init, then "getactionfubeninfo" writes rows 0 to n-1 and returns n.

#include <cstdint>
#include <string>

// tolua_begin
struct actionwarlevelInfo {
    int32_t m_tid;
    std::string m_name;
    int32_t m_levellimit;
    std::string m_logoImage;
    int32_t m_maxnumeveryday;
    int32_t m_orderIndex;
    void init();
};

extern actionwarlevelInfo g_actionfubeninfo[20];
// tolua_end

#endif
