#ifndef VELKOR_DATA_BINDINGS_NEWGUGGUIDEINFO_H
#define VELKOR_DATA_BINDINGS_NEWGUGGUIDEINFO_H

// One step of the new-player guide and one story scene, each a single answer
// slot. Coordinates are in the 640-wide design space.

#include <cstdint>
#include <string>

// tolua_begin
struct newGugGuideInfo {
    int32_t GuideStarTid;
    int32_t rectX;
    int32_t rectY;
    int32_t rectWidth;
    int32_t rectHeight;
    int32_t arrowFlag;
    int32_t grilX;
    int32_t grilY;
    int32_t msgBoxPosition;
    int32_t step;
    std::string GuideInfo;
    float delay;
    int32_t offset;
};

struct DramaStepInfo {
    int32_t girlX;
    int32_t girlY;
    int32_t boxDirection;
    std::string message;
    int32_t rectX;
    int32_t rectY;
    int32_t showOrnot;
    int32_t width;
    std::string girlimage;
    int32_t length;
    std::string name;
    int16_t star;
    int32_t tid;
    void init();
};

struct DramaInfo {
    int32_t item;
    int32_t stepcount;
    DramaStepInfo steps[10];
    void init();
};

extern newGugGuideInfo g_newGugGuideInfo[1];
extern DramaInfo g_Plottips[1];
// tolua_end

#endif
