#ifndef VELKOR_ENGINE_CCEGLVIEW_H
#define VELKOR_ENGINE_CCEGLVIEW_H

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "CCGeometry.h"
#include "CCTouchDispatcher.h"

union SDL_Event;
struct SDL_Window;

namespace cocos2d {

class CCTouch;

enum ResolutionPolicy {
    // The whole design area fills the frame; the aspect ratio may change.
    kResolutionExactFit,
    // The design area fills the frame keeping its aspect; parts may be cut off.
    kResolutionNoBorder,
    // The whole design area is visible keeping its aspect; bars may appear.
    kResolutionShowAll,
    // The design height is kept; the design width follows the frame's aspect.
    kResolutionFixedHeight,
    // The design width is kept; the design height follows the frame's aspect.
    kResolutionFixedWidth,
    kResolutionUnKnown,
};

// The window with its OpenGL ES 2 context (RGBA8, 24-bit depth, 8-bit
// stencil) and the mapping between frame pixels and design points. Input from
// the window reaches the touch dispatcher through handleTouches*, as on a
// phone; tests call those directly.
class CCEGLView {
public:
    static CCEGLView* sharedOpenGLView();
    static void purgeSharedOpenGLView();

    // Creates the window on the first call; later calls resize it.
    virtual void setFrameSize(float width, float height);
    // The player resized the window to this frame: the design keeps its size
    // and aspect and is letterboxed into the frame (the show-all policy).
    void frameResized(float width, float height);
    virtual const CCSize& getFrameSize() const { return m_obScreenSize; }
    virtual CCSize getVisibleSize() const;
    virtual CCPoint getVisibleOrigin() const;
    virtual void setDesignResolutionSize(float width, float height, ResolutionPolicy resolutionPolicy);
    virtual const CCSize& getDesignResolutionSize() const { return m_obDesignResolutionSize; }
    ResolutionPolicy getResolutionPolicy() const { return m_eResolutionPolicy; }
    virtual void setTouchDelegate(EGLTouchDelegate* pDelegate) { m_pDelegate = pDelegate; }
    virtual void setViewPortInPoints(float x, float y, float w, float h);
    virtual void setScissorInPoints(float x, float y, float w, float h);
    virtual bool isScissorEnabled();
    virtual CCRect getScissorRect();
    const CCRect& getViewPortRect() const { return m_obViewPortRect; }
    float getScaleX() const { return m_fScaleX; }
    float getScaleY() const { return m_fScaleY; }
    virtual void setViewName(const char* pszViewName);
    const char* getViewName() const { return m_szViewName.c_str(); }

    // Touches in frame pixels (origin top left).
    virtual void handleTouchesBegin(int num, int ids[], float xs[], float ys[]);
    virtual void handleTouchesMove(int num, int ids[], float xs[], float ys[]);
    virtual void handleTouchesEnd(int num, int ids[], float xs[], float ys[]);
    virtual void handleTouchesCancel(int num, int ids[], float xs[], float ys[]);

    virtual bool isOpenGLReady() { return m_pWindow != 0 && !m_bEnded; }
    virtual void end();
    // Shows an ended view again, for a director started anew after end().
    void reopen();
    virtual void swapBuffers();
    virtual void setIMEKeyboardState(bool bOpen);
    bool isEnded() const { return m_bEnded; }

    // Handles pending window events; returns false once the window was closed.
    bool pollEvents();
    // Extra handlers for window events (text input, for one); a handler that
    // returns true consumes the event.
    void addEventHandler(std::function<bool(const SDL_Event&)> handler) { m_handlers.push_back(std::move(handler)); }

protected:
    CCEGLView();
    virtual ~CCEGLView();

private:
    void createWindow(int width, int height);
    void updateDesignResolution();
    void dispatch(int num, int ids[], float xs[], float ys[], int phase);
    void handleEvent(const SDL_Event& event);

    EGLTouchDelegate* m_pDelegate = 0;
    CCSize m_obScreenSize;
    CCSize m_obDesignResolutionSize;
    CCRect m_obViewPortRect;
    std::string m_szViewName = "velkor";
    float m_fScaleX = 1, m_fScaleY = 1;
    ResolutionPolicy m_eResolutionPolicy = kResolutionUnKnown;
    SDL_Window* m_pWindow = 0;
    void* m_pContext = 0;
    bool m_bEnded = false;
    bool m_bMouseDown = false;
    std::map<int, CCTouch*> m_touches;
    std::vector<std::function<bool(const SDL_Event&)>> m_handlers;
};

} // namespace cocos2d

#endif
