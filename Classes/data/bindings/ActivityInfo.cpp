/*
 * Static storage for the activity tables that scripts fill through the bindings.
 */
#include "data/bindings/ActivityInfo.h"

ActivityInfo g_activities[90];
ActivityContent g_currentActivityContent[90];
ActivityWidget g_currentActivityWidget[1];
int32_t g_unPackInfo[1024];
