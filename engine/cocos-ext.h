#ifndef VELKOR_ENGINE_COCOS_EXT_H
#define VELKOR_ENGINE_COCOS_EXT_H

// The engine extensions game code includes (namespace cocos2d::extension).
#include "CCControl.h"
#include "CCEditBox.h"
#include "CCScale9Sprite.h"
#include "CCScrollView.h"

#endif
