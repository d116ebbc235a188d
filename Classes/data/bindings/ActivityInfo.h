#ifndef VELKOR_DATA_BINDINGS_ACTIVITYINFO_H
#define VELKOR_DATA_BINDINGS_ACTIVITYINFO_H

// The data-driven activity pages. Nothing clears these globals: only the
// count a script returns tells how many rows are current. The frame-name
// format of widget kinds 4 and 6 (image) goes through formatScriptFrameName.

#include <cstdint>
#include <string>

// tolua_begin
struct ActivityInfo {
    int32_t tid;
    int32_t dateBegin;
    int32_t dateEnd;
    std::string icon;
    std::string name;
    int32_t isShowUserInfo;
};

struct ActivityContent {
    int32_t tid;
    int32_t widget_ids;
    int16_t widget_from;
    float widget_pos_x;
    float widget_pos_y;
    int32_t widget_layer;
    int16_t height_offset;
};

struct ActivityWidget {
    int32_t tid;
    int32_t stage;
    int16_t isShow;
    int16_t kind;
    std::string textContent;
    int32_t fontColor;
    std::string fontType;
    int16_t fontSize;
    int16_t textContentWidth;
    int16_t textContentHeight;
    std::string image;
    int16_t imageCount;
    std::string button1;
    std::string button2;
    std::string button3;
    int32_t buttonCmd;
};

extern ActivityInfo g_activities[90];
extern ActivityContent g_currentActivityContent[90];
extern ActivityWidget g_currentActivityWidget[1];
extern int32_t g_unPackInfo[1024];
// tolua_end

#endif
