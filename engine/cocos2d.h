#ifndef VELKOR_ENGINE_COCOS2D_H
#define VELKOR_ENGINE_COCOS2D_H

// The one header game code includes for the engine API.
#include "CCGeometry.h"

// Text input, labels, menus, progress timers, clipping, transitions.
#include "CCIMEDispatcher.h"

#endif
