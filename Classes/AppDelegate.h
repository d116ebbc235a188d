#ifndef VELKOR_APPDELEGATE_H
#define VELKOR_APPDELEGATE_H

// The engine application of the client. Its start-up starts the network
// session and the log, sets the texture-pack key, fits the 640 x 960 design
// to the window, and runs the sign-in scene; then the started hook (the
// rest of the application controller's launch) runs before the first frame.
//
// Going to the background forgets the connection (keeping the request that
// awaits its reply, which the handshake of the return sends again) and tells
// the running scene; coming back restarts the network engine (behind the
// busy layer in every scene but sign-in and nickname) and leaves the
// reconnection to the scene's next message scan.

#include <functional>

#include "cocos2d.h"

class AppDelegate : private cocos2d::CCApplication {
public:
    AppDelegate();
    ~AppDelegate() override;

    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;

    void setStartedHook(std::function<void()> hook) { m_started = std::move(hook); }
    int run() { return cocos2d::CCApplication::run(); }

private:
    std::function<void()> m_started;
};

// The keypad's back and menu keys do nothing in the game.
class MyKeypadDelegate : public cocos2d::CCKeypadDelegate, public cocos2d::CCObject {
public:
    void keyBackClicked() override {}
    void keyMenuClicked() override { cocos2d::CCKeypadDelegate::keyMenuClicked(); }
};

#endif
