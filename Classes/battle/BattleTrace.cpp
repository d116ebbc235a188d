/*
 * Holds the one installed battle observer in a file-scope pointer and turns each event into one
 * text line made of the kind's name, its position when there is one, and its value or sound file.
 */
#include "battle/BattleTrace.h"

#include <iterator>

namespace velkor {

namespace {

CBattleTrace* g_trace = nullptr;

// Indexed by BattleEvent::Kind, so the names must keep the enum's order; the static_assert below
// catches only a wrong count, not a swapped pair.
constexpr const char* kKindNames[] = {"step",   "phase",    "general", "popup",   "number", "miss", "death",
                                      "sound",  "round",    "walk-in-over", "boss-entered", "skip", "end"};
static_assert(std::size(kKindNames) == BattleEvent::kEnd + 1);

}  // namespace

void CBattleTrace::install(CBattleTrace* trace) { g_trace = trace; }

CBattleTrace* CBattleTrace::installed() { return g_trace; }

std::string BattleEvent::describe() const {
    std::string line = kKindNames[kind];
    if (pos >= 0) line += " " + std::to_string(pos);
    switch (kind) {
        case kWalkInOver:
        case kBossEntered:
        case kMiss:
        case kDeath: break;
        case kSound: line += std::string(" ") + (text ? text : ""); break;
        default: line += " " + std::to_string(value); break;
    }
    return line;
}

}  // namespace velkor
