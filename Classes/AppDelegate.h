#ifndef VELKOR_APPDELEGATE_H
#define VELKOR_APPDELEGATE_H

#include "cocos2d.h"

// The engine application of the client. Until the sign-in scene exists it
// sets up the director and the design resolution and runs an empty scene.
class AppDelegate : private cocos2d::CCApplication {
public:
    AppDelegate() = default;
    ~AppDelegate() override = default;

    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
};

#endif
