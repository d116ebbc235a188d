#ifndef VELKOR_DATA_BINDINGS_NOTICE_H
#define VELKOR_DATA_BINDINGS_NOTICE_H

// Answer lists: the script writes rows 0 to n-1 and returns n; rows beyond n
// keep what an earlier call wrote.

#include <cstdint>
#include <string>

// tolua_begin
struct Notice {
    std::string title;
    std::string content;
};

struct Rules {
    int32_t id;
    std::string atscene;
    std::string content;
};

extern Rules g_rules[90];
extern Notice g_notices[90];
// tolua_end

#endif
