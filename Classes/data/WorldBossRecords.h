#ifndef VELKOR_DATA_WORLDBOSSRECORDS_H
#define VELKOR_DATA_WORLDBOSSRECORDS_H

// The world boss screen's records: one hit of the damage broadcast (10092)
// and the player's own boss state, which decoders read from the running scene
// and hand back to it.

#include <cstdint>
#include <cstring>

namespace velkor {

struct WORLD_BOSS_HARM {
    WORLD_BOSS_HARM() { std::strcpy(name, "default"); }
    int32_t id = 0;
    char name[128];
    int32_t damage = 0;
    int32_t bossHealth = 0;  // the boss's health after the hit
};

struct WORLD_BOSS_USER {
    // Zeroed throughout: a scene that is not the boss scene fills nothing.
    int32_t fullHealth = 0;
    int32_t health = 0;
    int16_t attackCD = 0;
    int32_t secondsToStart = 0;
    int32_t secondsToEnd = 0;
    int32_t silverInspireCount = 0;
    int32_t goldInspireCount = 0;
    int32_t damageCount = 0;
    int32_t damage = 0;
    int32_t index = 0;
};

}  // namespace velkor

#endif
