#ifndef VELKOR_DATA_BINDINGS_EATCARD_H
#define VELKOR_DATA_BINDINGS_EATCARD_H

// Client to script: the level-up screens zero g_EatCard and write one entry
// per chosen material card (at most 90) before asking "updatecard.lua".

#include <cstdint>

// tolua_begin
struct EatCard {
    int32_t gid;
    int16_t tid;
    int16_t star;
    int16_t level;
};

extern EatCard g_EatCard[90];
// tolua_end

#endif
