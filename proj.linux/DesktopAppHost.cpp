/*
 * Turns the window's SDL events into the controller's life-cycle calls. attach hooks handle into
 * the view's event handlers, and handle maps focus, minimise, restore and low memory to the
 * matching controller call.
 */
#include "DesktopAppHost.h"

#include <SDL2/SDL.h>

#include "AppController.h"
#include "CCEGLView.h"

void DesktopAppHost::attach() {
    SDL_DisableScreenSaver();
    cocos2d::CCEGLView::sharedOpenGLView()->addEventHandler([this](const SDL_Event& e) {
        handle(e);
        return false;  // the engine sees the event too
    });
}

bool DesktopAppHost::handle(const SDL_Event& event) {
    if (event.type == SDL_APP_LOWMEMORY) {
        m_controller.didReceiveMemoryWarning();
        return true;
    }
    if (event.type != SDL_WINDOWEVENT) return false;
    switch (event.window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST: m_controller.willResignActive(); return true;
        case SDL_WINDOWEVENT_FOCUS_GAINED: m_controller.didBecomeActive(); return true;
        case SDL_WINDOWEVENT_MINIMIZED:
            // Minimise and restore each report once: a second minimise, or a restore that follows
            // no minimise (such as one after maximising), changes nothing.
            if (m_inBackground) return true;
            m_inBackground = true;
            m_controller.didEnterBackground();
            return true;
        case SDL_WINDOWEVENT_RESTORED:
            if (!m_inBackground) return true;
            m_inBackground = false;
            m_controller.willEnterForeground();
            return true;
        default: return false;
    }
}
