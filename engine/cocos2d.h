#ifndef VELKOR_ENGINE_COCOS2D_H
#define VELKOR_ENGINE_COCOS2D_H

// The one header game code includes for the engine API.
#include "CCGeometry.h"

#endif
