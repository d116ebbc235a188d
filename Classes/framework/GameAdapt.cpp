/*
 * Derives the scale, extra height and margins of the design space from a visible size, and the
 * resolution policy for a size; the getters return defaults until init runs.
 */
#include "framework/GameAdapt.h"

namespace velkor {

CGameAdapt* CGameAdapt::getInstance() {
    static CGameAdapt instance;
    return &instance;
}

bool CGameAdapt::init() { return init(cocos2d::CCEGLView::sharedOpenGLView()->getVisibleSize()); }

bool CGameAdapt::init(const cocos2d::CCSize& visible) {
    const float w = visible.width;
    const float h = visible.height;
    extraHeight = 0;
    designSize = cocos2d::CCSize(kDesignWidth, kDesignHeight);
    // Taller than 2:3: 640 x 1136 gives scale 1 and extraHeight 176. 768 x 1024 takes the else
    // branch with scale 1.0667 and offsetX 40. offsetY comes out 0 in both branches.
    if (kDesignHeight / kDesignWidth < h / w) {
        scale = w / kDesignWidth;
        extraHeight = h / scale - kDesignHeight;
        designSize.height = h / scale;
    } else {
        scale = h / kDesignHeight;
    }
    offsetX = (w / scale - kDesignWidth) / 2;
    offsetY = (h / scale - designSize.height) / 2;
    return true;
}

cocos2d::ResolutionPolicy CGameAdapt::fitModeFor(const cocos2d::CCSize& visible) {
    const float ratio = visible.height / visible.width;
    // Fixed width only strictly between 2:3 and 640:1136.
    const bool between = kDesignHeight / kDesignWidth < ratio && ratio < kTallHeight / kDesignWidth;
    return between ? cocos2d::kResolutionFixedWidth : cocos2d::kResolutionFixedHeight;
}

cocos2d::ResolutionPolicy CGameAdapt::getFitMode() const {
    return fitModeFor(cocos2d::CCEGLView::sharedOpenGLView()->getVisibleSize());
}

}  // namespace velkor
