/*
 * Defines the guide and story slots; DramaInfo::init resets a scene and all ten steps.
 */
#include "data/bindings/newGugGuideInfo.h"

newGugGuideInfo g_newGugGuideInfo[1];
DramaInfo g_Plottips[1];

void DramaStepInfo::init() { *this = DramaStepInfo{}; }

void DramaInfo::init() {
    item = 0;
    stepcount = 0;
    for (auto& step : steps) step.init();
}
