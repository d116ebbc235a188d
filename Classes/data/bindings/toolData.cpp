#include "data/bindings/toolData.h"

toolData g_toolData[1];
missionData g_missionData[1];
activeReward g_activeReward[1];
lingjiang g_lingjiang[1];
vipInfo g_vipInfo[1];
worldBossInfo g_worlBossInfo[1];
prestigegoods g_prestigegoods[50];

// The price step is the scripts' to keep across a reset.
void toolData::init() {
    const int32_t step = priceStepUpNum;
    *this = toolData{};
    priceStepUpNum = step;
}
