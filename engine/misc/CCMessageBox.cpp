/*
 * Logs the alert as "title: message". Unless the video driver is missing or is one of the two
 * headless ones, it then shows a blocking SDL message box over the current GL window; null strings
 * become empty.
 */
#include "CCMessageBox.h"

#include "CCMacros.h"

#include <SDL.h>

#include <cstring>

namespace cocos2d {

void CCMessageBox(const char* message, const char* title) {
    const char* msg = message ? message : "";
    const char* ttl = title ? title : "";
    CCLog("%s: %s", ttl, msg);
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver || std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0) return;
    SDL_MessageBoxButtonData ok{SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT | SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 0,
                                "OK"};
    // The single button answers both return and escape. If the box cannot be shown, the SDL error
    // is only logged.
    SDL_MessageBoxData box{SDL_MESSAGEBOX_INFORMATION, SDL_GL_GetCurrentWindow(), ttl, msg, 1, &ok, nullptr};
    int pressed = 0;
    if (SDL_ShowMessageBox(&box, &pressed) != 0) CCLog("CCMessageBox: %s", SDL_GetError());
}

} // namespace cocos2d
