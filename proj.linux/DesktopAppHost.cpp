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
        controller_.didReceiveMemoryWarning();
        return true;
    }
    if (event.type != SDL_WINDOWEVENT) return false;
    switch (event.window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST: controller_.willResignActive(); return true;
        case SDL_WINDOWEVENT_FOCUS_GAINED: controller_.didBecomeActive(); return true;
        case SDL_WINDOWEVENT_MINIMIZED:
            if (inBackground_) return true;
            inBackground_ = true;
            controller_.didEnterBackground();
            return true;
        case SDL_WINDOWEVENT_RESTORED:
            if (!inBackground_) return true;
            inBackground_ = false;
            controller_.willEnterForeground();
            return true;
        default: return false;
    }
}
