#ifndef VELKOR_FRAMEWORK_GAMEADAPT_H
#define VELKOR_FRAMEWORK_GAMEADAPT_H

// Fits the 640 x 960 portrait design space to the screen. Screens taller than
// 2:3 keep the full width and gain design height above 960 (extraHeight);
// wider screens keep the full height and get side margins (offsetX).

#include "CCEGLView.h"
#include "CCGeometry.h"
#include "tcpengine/util/Uncopyable.h"

namespace velkor {

class CGameAdapt : public CUncopyable {
public:
    static constexpr float kDesignWidth = 640.0f;
    static constexpr float kDesignHeight = 960.0f;
    static constexpr float kTallHeight = 1136.0f;

    static CGameAdapt* getInstance();

    // From the GL view's visible size; call before the design resolution is set.
    bool init();
    bool init(const cocos2d::CCSize& visible);
    cocos2d::ResolutionPolicy getFitMode() const;
    static cocos2d::ResolutionPolicy fitModeFor(const cocos2d::CCSize& visible);

    const cocos2d::CCSize& getDesignSize() const { return designSize; }
    float getOffsetX() const { return offsetX; }
    float getOffsetY() const { return offsetY; }
    float getScale() const { return scale; }
    float getExtraHeight() const { return extraHeight; }
    // A share of the extra height, as screens add it to edge positions.
    float extra(float ratio) const { return extraHeight * ratio; }

    int adaptType = 0;

private:
    CGameAdapt() = default;

    float extraHeight = 0;
    float offsetX = 0;
    float offsetY = 0;
    float scale = 1;
    cocos2d::CCSize designSize{kDesignWidth, kDesignHeight};
};

}  // namespace velkor

#endif
