/*
 * Reward table storage; each init value-initializes, leaving ints zero and strings empty.
 */
#include "data/bindings/RewardCenterInfo.h"

RewardCenterInfo g_RewardCenterInfo[1];

void CenterInfo::init() { *this = CenterInfo{}; }

void RewardCenterInfo::init() {
    title.clear();
    for (auto& entry : num) entry.init();
}
