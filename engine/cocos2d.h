#ifndef VELKOR_ENGINE_COCOS2D_H
#define VELKOR_ENGINE_COCOS2D_H

// The one header game code includes for the engine API.

// base
#include "CCAffineTransform.h"
#include "CCArray.h"
#include "CCAutoreleasePool.h"
#include "CCDictionary.h"
#include "CCDirector.h"
#include "CCGeometry.h"
#include "CCMacros.h"
#include "CCNumber.h"
#include "CCObject.h"
#include "CCProtocols.h"
#include "CCScheduler.h"
#include "CCSet.h"
#include "CCString.h"
#include "ccTypes.h"

// render
#include "CCGLProgram.h"
#include "CCRenderTexture.h"
#include "CCRenderer.h"
#include "kmGL.h"

// textures
#include "CCImage.h"
#include "CCTexture2D.h"
#include "CCTextureCache.h"
#include "CCTexturePVR.h"
#include "ZipUtils.h"

// sprites
#include "CCAnimation.h"
#include "CCAnimationCache.h"
#include "CCSprite.h"
#include "CCSpriteBatchNode.h"
#include "CCSpriteFrame.h"
#include "CCSpriteFrameCache.h"

// nodes
#include "CCCamera.h"
#include "CCLayer.h"
#include "CCNode.h"
#include "CCScene.h"

// actions
#include "CCAction.h"
#include "CCActionCamera.h"
#include "CCActionInstant.h"
#include "CCActionInterval.h"
#include "CCActionManager.h"

// touch
#include "CCAccelerometerDelegate.h"
#include "CCKeypadDispatcher.h"
#include "CCTouch.h"
#include "CCTouchDelegateProtocol.h"
#include "CCTouchDispatcher.h"

// platform
#include "CCApplication.h"
#include "CCEGLView.h"
#include "CCFileUtils.h"
#include "CCUserDefault.h"

// Text input, labels, menus, progress timers, clipping, transitions.
#include "CCClippingNode.h"
#include "CCIMEDispatcher.h"
#include "CCLabelAtlas.h"
#include "CCLabelBMFont.h"
#include "CCLabelTTF.h"
#include "CCMenu.h"
#include "CCMenuItem.h"
#include "CCMessageBox.h"
#include "CCProgressTimer.h"
#include "CCTextFieldTTF.h"
#include "CCTransition.h"

#endif
