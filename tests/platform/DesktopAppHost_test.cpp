#include "DesktopAppHost.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "../framework/FrameworkTestSupport.h"
#include "AppController.h"
#include "AppDelegate.h"

namespace {

SDL_Event windowEvent(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    return e;
}

class DesktopAppHostTest : public HostSceneTest {
protected:
    void TearDown() override {
        cocos2d::CCDirector::sharedDirector()->resume();
        cocos2d::CCDirector::sharedDirector()->startAnimation();
        CTaskManage::sendEvent(kEventReplySeen);
        HostSceneTest::TearDown();
    }
    AppDelegate app;  // the engine application the controller's life cycle reaches
    AppController controller;
    DesktopAppHost host{controller};
};

// The window's events are the phone's life cycle: focus is activity,
// minimising is the background, the system's low-memory report the memory
// warning; a second minimise or restore in a row is no second transition.
TEST_F(DesktopAppHostTest, WindowEventsDriveTheLifeCycle) {
    cocos2d::CCDirector* director = cocos2d::CCDirector::sharedDirector();
    struct Case {
        const char* name;
        SDL_Event event;
        bool handled, paused, animating, inBackground;
    };
    SDL_Event lowMemory{};
    lowMemory.type = SDL_APP_LOWMEMORY;
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    const Case kCases[] = {
        {"focus lost", windowEvent(SDL_WINDOWEVENT_FOCUS_LOST), true, true, true, false},
        {"focus gained", windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED), true, false, true, false},
        {"minimised", windowEvent(SDL_WINDOWEVENT_MINIMIZED), true, false, false, true},
        {"minimised again", windowEvent(SDL_WINDOWEVENT_MINIMIZED), true, false, false, true},
        {"restored", windowEvent(SDL_WINDOWEVENT_RESTORED), true, false, true, true},
        {"low memory", lowMemory, true, false, true, true},
        {"moved", windowEvent(SDL_WINDOWEVENT_MOVED), false, false, true, true},
        {"a key", key, false, false, true, true},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(host.handle(c.event), c.handled);
        EXPECT_EQ(director->isPaused(), c.paused);
        EXPECT_EQ(director->isAnimating(), c.animating);
        // The background's mark stays on the scene until its next scan.
        EXPECT_EQ(scene->isEnterBackground(), c.inBackground);
    }
    // The restore came back once: the network engine started behind the busy layer.
    EXPECT_EQ(std::count(EventLog::seen().begin(), EventLog::seen().end(), kEventBusyLock), 1);
}

}  // namespace
