#ifndef VELKOR_TESTS_ENGINE_WIDGETTESTSUPPORT_H
#define VELKOR_TESTS_ENGINE_WIDGETTESTSUPPORT_H

#include "EngineTestSupport.h"

#include <vector>

// A running scene to put widgets in, one finger to touch them with (in
// design points, origin bottom left) and a captured frame to look at.
class WidgetTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        m_scene = runScene();
    }

    cocos2d::CCScene* scene() { return m_scene; }

    static void touchBegin(float x, float y) { touch(&cocos2d::CCEGLView::handleTouchesBegin, x, y); }
    static void touchMove(float x, float y) { touch(&cocos2d::CCEGLView::handleTouchesMove, x, y); }
    static void touchEnd(float x, float y) { touch(&cocos2d::CCEGLView::handleTouchesEnd, x, y); }
    static void tap(float x, float y) {
        touchBegin(x, y);
        touchEnd(x, y);
    }
    // The priority a delegate is registered at; 1000 when it is not registered.
    static int priorityOf(cocos2d::CCTouchDelegate* delegate) {
        cocos2d::CCTouchHandler* handler =
            cocos2d::CCDirector::sharedDirector()->getTouchDispatcher()->findHandler(delegate);
        return handler ? handler->getPriority() : 1000;
    }

    // Draws one frame and keeps its pixels.
    void render() {
        frames();
        m_pixels.assign(static_cast<size_t>(kWidth * kHeight) * 4, 0);
        glReadPixels(0, 0, (int)kWidth, (int)kHeight, GL_RGBA, GL_UNSIGNED_BYTE, m_pixels.data());
    }
    // A pixel of the last render() (window points, origin bottom left).
    cocos2d::ccColor4B pixelAt(int x, int y) const {
        const unsigned char* p = &m_pixels[(static_cast<size_t>(y) * (int)kWidth + x) * 4];
        return cocos2d::ccc4(p[0], p[1], p[2], p[3]);
    }
    void expectPixel(float x, float y, const cocos2d::ccColor3B& c, int tolerance = 8) const {
        SCOPED_TRACE(testing::Message() << "pixel at " << x << ", " << y);
        EXPECT_COLOR_NEAR(pixelAt((int)x, (int)y), c.r, c.g, c.b, tolerance);
    }

private:
    static void touch(void (cocos2d::CCEGLView::*phase)(int, int[], float[], float[]), float x, float y) {
        int id = 0;
        float fy = kHeight - y;
        (cocos2d::CCEGLView::sharedOpenGLView()->*phase)(1, &id, &x, &fy);
    }

    cocos2d::CCScene* m_scene = nullptr;
    std::vector<unsigned char> m_pixels;
};

#endif
