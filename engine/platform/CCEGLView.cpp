/*
 * Owns the SDL window and its OpenGL ES 2 context, maps between frame pixels and design points,
 * and turns SDL events into touches, keypad messages and lifecycle calls. setFrameSize creates or
 * resizes the window. setDesignResolutionSize and frameResized recompute the scale factors and a
 * centred viewport rectangle, and pass the design size to the director. Viewport, scissor and
 * touch conversions all use those scales and that rectangle. pollEvents drains SDL's queue through
 * handleEvent, which offers each event to the registered handlers first, and reports false once
 * the view has ended.
 */
#include "CCEGLView.h"

#include <SDL2/SDL.h>
#include <GLES2/gl2.h>

#include <cmath>
#include <cstring>

#include "CCApplication.h"
#include "CCDirector.h"
#include "CCKeypadDispatcher.h"
#include "CCRenderer.h"
#include "CCSet.h"
#include "CCTouch.h"

namespace cocos2d {

// Touches beyond this many fingers are ignored, as on the phone.
static const size_t kMaxTouches = 5;

static CCEGLView* s_sharedView = 0;

CCEGLView* CCEGLView::sharedOpenGLView() {
    // Created on first request; after purgeSharedOpenGLView the next call makes a fresh view with
    // no window.
    if (!s_sharedView) s_sharedView = new CCEGLView();
    return s_sharedView;
}

void CCEGLView::purgeSharedOpenGLView() { CC_SAFE_DELETE(s_sharedView); }

CCEGLView::CCEGLView() = default;

CCEGLView::~CCEGLView() {
    // Each live touch holds the reference taken when dispatch created it; this releases it.
    for (auto& t : m_touches) t.second->release();
    if (m_pContext) {
        // The renderer is told before the context is deleted.
        CCRenderer::sharedRenderer()->contextLost();
        SDL_GL_DeleteContext(m_pContext);
    }
    if (m_pWindow) SDL_DestroyWindow(m_pWindow);
}

void CCEGLView::createWindow(int width, int height) {
    // Initialised once: SDL counts initialisations in a byte, and the 256th
    // would start video anew, losing the window and the context.
    if (!SDL_WasInit(SDL_INIT_VIDEO) && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        CCLog("cocos2d: SDL video init failed: %s", SDL_GetError());
        return;
    }
    // These attributes only affect windows and contexts created after they are set, so they come
    // first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_Window* window = SDL_CreateWindow(m_szViewName.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          width, height, SDL_WINDOW_OPENGL | SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE);
    if (!window) {
        CCLog("cocos2d: cannot create the window: %s", SDL_GetError());
        return;
    }
    // A later window reuses the existing context, so GL objects made earlier stay valid; the
    // context is only made current on the new window.
    if (!m_pContext) {
        m_pContext = SDL_GL_CreateContext(window);
        if (!m_pContext) {
            CCLog("cocos2d: cannot create an OpenGL ES 2 context: %s", SDL_GetError());
            SDL_DestroyWindow(window);
            return;
        }
        // Swap interval 0 turns off vsync; frame pacing comes from the application's loop.
        SDL_GL_SetSwapInterval(0);
    } else {
        SDL_GL_MakeCurrent(window, m_pContext);
    }
    // The old window is destroyed only after the new one is ready, and is kept if creation failed
    // above.
    if (m_pWindow) SDL_DestroyWindow(m_pWindow);
    m_pWindow = window;
}

void CCEGLView::setFrameSize(float width, float height) {
    m_obScreenSize = CCSize(width, height);
    if (!m_pWindow) {
        // Sizes are truncated to whole pixels, so 1280.7 becomes 1280.
        createWindow((int)width, (int)height);
    } else {
        // An offscreen surface keeps its size; a new one shares the context.
        const char* driver = SDL_GetCurrentVideoDriver();
        // Under the offscreen driver a resize builds a new surface that shares the context.
        if (driver && std::strcmp(driver, "offscreen") == 0) createWindow((int)width, (int)height);
        else SDL_SetWindowSize(m_pWindow, (int)width, (int)height);
    }
    // With no policy yet, the design size just follows the frame, and the scales and viewport keep
    // their earlier values.
    if (m_eResolutionPolicy != kResolutionUnKnown) updateDesignResolution();
    else m_obDesignResolutionSize = m_obScreenSize;
}

void CCEGLView::frameResized(float width, float height) {
    m_obScreenSize = CCSize(width, height);
    if (m_eResolutionPolicy == kResolutionUnKnown) {
        m_obDesignResolutionSize = m_obScreenSize;
        return;
    }
    // The screens were laid out for the design size chosen at start; a new
    // aspect gets bars instead of a new layout.
    m_eResolutionPolicy = kResolutionShowAll;
    updateDesignResolution();
}

void CCEGLView::setViewName(const char* pszViewName) {
    // A null name becomes empty.
    m_szViewName = pszViewName ? pszViewName : "";
    if (m_pWindow) SDL_SetWindowTitle(m_pWindow, m_szViewName.c_str());
}

void CCEGLView::setDesignResolutionSize(float width, float height, ResolutionPolicy resolutionPolicy) {
    CCAssert(resolutionPolicy != kResolutionUnKnown, "should set resolutionPolicy");
    // A zero dimension is ignored outright, keeping the old size and policy, because the scales
    // divide by it.
    if (width == 0.0f || height == 0.0f) return;
    m_obDesignResolutionSize = CCSize(width, height);
    m_eResolutionPolicy = resolutionPolicy;
    updateDesignResolution();
}

void CCEGLView::updateDesignResolution() {
    const CCSize& frame = m_obScreenSize;
    CCSize& design = m_obDesignResolutionSize;
    // Per-axis scales. Worked example: a 1280x720 frame with a 960x640 design gives 1.333 and
    // 1.125.
    m_fScaleX = frame.width / design.width;
    m_fScaleY = frame.height / design.height;
    switch (m_eResolutionPolicy) {
        // No-border takes the larger, 1.333, so the design covers 1280x853 and overflows the frame
        // vertically.
        case kResolutionNoBorder: m_fScaleX = m_fScaleY = std::max(m_fScaleX, m_fScaleY); break;
        // Show-all takes the smaller, 1.125, giving a 1080x720 viewport with 100-pixel bars left
        // and right.
        case kResolutionShowAll: m_fScaleX = m_fScaleY = std::min(m_fScaleX, m_fScaleY); break;
        case kResolutionFixedHeight:
            m_fScaleX = m_fScaleY;
            // This writes through the reference into the stored design size: width becomes
            // ceil(1280/1.125) = 1138, and later recomputations start from that width.
            design.width = std::ceil(frame.width / m_fScaleX);
            break;
        case kResolutionFixedWidth:
            m_fScaleY = m_fScaleX;
            design.height = std::ceil(frame.height / m_fScaleY);
            break;
        default: break;
    }
    // The viewport is centred in the frame; under no-border its origin goes negative, here y =
    // -66.7. Exact-fit keeps both scales and fills the frame.
    const float vpw = design.width * m_fScaleX, vph = design.height * m_fScaleY;
    m_obViewPortRect = CCRect((frame.width - vpw) / 2, (frame.height - vph) / 2, vpw, vph);

    CCDirector* director = CCDirector::sharedDirector();
    director->setWinSizeInPoints(design);
    // GL defaults are only reapplied when this view is the director's.
    if (director->getOpenGLView() == this) director->setGLDefaultValues();
}

CCSize CCEGLView::getVisibleSize() const {
    // Under no-border the visible part is the frame in design points: 1280/1.333 by 720/1.333 =
    // 960x540 of the 640 rows, with origin (0, 50).
    if (m_eResolutionPolicy == kResolutionNoBorder)
        return CCSize(m_obScreenSize.width / m_fScaleX, m_obScreenSize.height / m_fScaleY);
    return m_obDesignResolutionSize;
}

CCPoint CCEGLView::getVisibleOrigin() const {
    if (m_eResolutionPolicy == kResolutionNoBorder)
        return CCPoint((m_obDesignResolutionSize.width - m_obScreenSize.width / m_fScaleX) / 2,
                       (m_obDesignResolutionSize.height - m_obScreenSize.height / m_fScaleY) / 2);
    return CCPointZero;
}

void CCEGLView::setViewPortInPoints(float x, float y, float w, float h) {
    // The renderer is flushed first, so queued draws are not drawn with the new viewport.
    CCRenderer::sharedRenderer()->flush();
    // Points become pixels by scaling and adding the viewport origin. With the show-all example,
    // point (0,0) lands on pixel (100,0).
    glViewport((GLint)(x * m_fScaleX + m_obViewPortRect.origin.x), (GLint)(y * m_fScaleY + m_obViewPortRect.origin.y),
               (GLsizei)(w * m_fScaleX), (GLsizei)(h * m_fScaleY));
}

void CCEGLView::setScissorInPoints(float x, float y, float w, float h) {
    CCRenderer::sharedRenderer()->flush();
    glScissor((GLint)(x * m_fScaleX + m_obViewPortRect.origin.x), (GLint)(y * m_fScaleY + m_obViewPortRect.origin.y),
              (GLsizei)(w * m_fScaleX), (GLsizei)(h * m_fScaleY));
}

bool CCEGLView::isScissorEnabled() { return glIsEnabled(GL_SCISSOR_TEST) == GL_TRUE; }

CCRect CCEGLView::getScissorRect() {
    GLint box[4] = {0, 0, 0, 0};
    glGetIntegerv(GL_SCISSOR_BOX, box);
    // Inverts the scissor mapping above, turning the pixel box back into design points.
    return CCRect((box[0] - m_obViewPortRect.origin.x) / m_fScaleX, (box[1] - m_obViewPortRect.origin.y) / m_fScaleY,
                  box[2] / m_fScaleX, box[3] / m_fScaleY);
}

void CCEGLView::end() {
    m_bEnded = true;
    // The window is hidden rather than destroyed, so reopen can show it again with the same
    // context.
    if (m_pWindow) SDL_HideWindow(m_pWindow);
}

void CCEGLView::reopen() {
    if (!m_bEnded) return;
    m_bEnded = false;
    if (m_pWindow) SDL_ShowWindow(m_pWindow);
}

void CCEGLView::swapBuffers() {
    // The offscreen surface's swap does nothing, not even hand the frame's
    // commands to the driver, which then keeps every frame's vertex uploads
    // queued and grows without end. A window's swap flushes anyway.
    glFlush();
    if (m_pWindow) SDL_GL_SwapWindow(m_pWindow);
}

void CCEGLView::setIMEKeyboardState(bool bOpen) {
    // SDL text events are not handled below, so only handlers added through addEventHandler
    // receive them.
    if (bOpen) SDL_StartTextInput();
    else SDL_StopTextInput();
}

// ---- touches ----------------------------------------------------------------

enum { kBegan, kMoved, kEnded, kCancelled };

// Converts each point from frame pixels to design points. It keeps one retained touch per id
// across begin, move and end, then calls the delegate once with the whole batch.
void CCEGLView::dispatch(int num, int ids[], float xs[], float ys[], int phase) {
    CCSet set;
    std::vector<CCTouch*> finished;
    for (int i = 0; i < num; ++i) {
        const float x = (xs[i] - m_obViewPortRect.origin.x) / m_fScaleX;
        const float y = (ys[i] - m_obViewPortRect.origin.y) / m_fScaleY;
        auto found = m_touches.find(ids[i]);
        if (phase == kBegan) {
            // A begin for an id already down, or beyond five live touches, is dropped; later moves
            // and ends for that id are then dropped too.
            if (found != m_touches.end() || m_touches.size() >= kMaxTouches) continue;
            CCTouch* touch = new CCTouch();
            touch->setTouchInfo(ids[i], x, y);
            m_touches[ids[i]] = touch;
            set.addObject(touch);
            continue;
        }
        // Moves and ends for ids never begun are ignored.
        if (found == m_touches.end()) continue;
        found->second->setTouchInfo(ids[i], x, y);
        set.addObject(found->second);
        // Ended and cancelled touches leave the map now, but are released only after the delegate
        // call, so they stay alive while delegates read them.
        if (phase == kEnded || phase == kCancelled) {
            finished.push_back(found->second);
            m_touches.erase(found);
        }
    }
    // The delegate is not called with an empty set, as when every begin in the batch was rejected.
    if (set.count() > 0 && m_pDelegate) {
        switch (phase) {
            case kBegan: m_pDelegate->touchesBegan(&set, 0); break;
            case kMoved: m_pDelegate->touchesMoved(&set, 0); break;
            case kEnded: m_pDelegate->touchesEnded(&set, 0); break;
            case kCancelled: m_pDelegate->touchesCancelled(&set, 0); break;
        }
    }
    for (CCTouch* t : finished) t->release();
}

void CCEGLView::handleTouchesBegin(int num, int ids[], float xs[], float ys[]) { dispatch(num, ids, xs, ys, kBegan); }
void CCEGLView::handleTouchesMove(int num, int ids[], float xs[], float ys[]) { dispatch(num, ids, xs, ys, kMoved); }
void CCEGLView::handleTouchesEnd(int num, int ids[], float xs[], float ys[]) { dispatch(num, ids, xs, ys, kEnded); }
void CCEGLView::handleTouchesCancel(int num, int ids[], float xs[], float ys[]) {
    dispatch(num, ids, xs, ys, kCancelled);
}

// ---- window events ------------------------------------------------------------

void CCEGLView::handleEvent(const SDL_Event& e) {
    // Handlers run in the order they were added; the first that returns true keeps the event from
    // the built-in handling.
    for (auto& h : m_handlers)
        if (h(e)) return;
    // The left mouse button is finger 0; touch screens deliver their own finger events.
    int id = 0;
    float x = 0, y = 0;
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Mouse events that SDL synthesises from a touch are skipped, so a finger is not
            // reported twice.
            if (e.button.button != SDL_BUTTON_LEFT || e.button.which == SDL_TOUCH_MOUSEID) return;
            x = (float)e.button.x;
            y = (float)e.button.y;
            if (e.type == SDL_MOUSEBUTTONDOWN) {
                m_bMouseDown = true;
                handleTouchesBegin(1, &id, &x, &y);
            } else if (m_bMouseDown) {
                m_bMouseDown = false;
                handleTouchesEnd(1, &id, &x, &y);
            }
            return;
        case SDL_MOUSEMOTION:
            if (!m_bMouseDown || e.motion.which == SDL_TOUCH_MOUSEID) return;
            x = (float)e.motion.x;
            y = (float)e.motion.y;
            handleTouchesMove(1, &id, &x, &y);
            return;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            id = (int)e.tfinger.fingerId;
            // SDL gives finger positions from 0 to 1, so they are scaled by the frame size: 0.5 on
            // a 1280-wide frame is pixel 640.
            x = e.tfinger.x * m_obScreenSize.width;
            y = e.tfinger.y * m_obScreenSize.height;
            if (e.type == SDL_FINGERDOWN) handleTouchesBegin(1, &id, &x, &y);
            else if (e.type == SDL_FINGERMOTION) handleTouchesMove(1, &id, &x, &y);
            else handleTouchesEnd(1, &id, &x, &y);
            return;
        case SDL_KEYUP:
            // Escape and the Android back key map to back; Menu and F1 map to menu.
            if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK)
                CCDirector::sharedDirector()->getKeypadDispatcher()->dispatchKeypadMSG(kTypeBackClicked);
            else if (e.key.keysym.sym == SDLK_MENU || e.key.keysym.sym == SDLK_F1)
                CCDirector::sharedDirector()->getKeypadDispatcher()->dispatchKeypadMSG(kTypeMenuClicked);
            return;
        case SDL_WINDOWEVENT:
            // Size changes go to frameResized before the application check, so they apply even
            // with no application.
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                frameResized((float)e.window.data1, (float)e.window.data2);
                return;
            }
            // Minimise and restore become lifecycle calls only when an application exists.
            if (!CCApplication::sharedApplication()) return;
            if (e.window.event == SDL_WINDOWEVENT_MINIMIZED)
                CCApplication::sharedApplication()->applicationDidEnterBackground();
            else if (e.window.event == SDL_WINDOWEVENT_RESTORED)
                CCApplication::sharedApplication()->applicationWillEnterForeground();
            return;
        case SDL_QUIT:
            // Closing the window asks the director to end; the loops stop once the view or
            // director reports ended.
            CCDirector::sharedDirector()->end();
            return;
        default:
            return;
    }
}

bool CCEGLView::pollEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) handleEvent(e);
    // Every queued event is handled before the ended flag is read.
    return !m_bEnded;
}

} // namespace cocos2d
