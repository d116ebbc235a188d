#ifndef VELKOR_FRAMEWORK_PROGRESSBARVIEWCONTROLLER_H
#define VELKOR_FRAMEWORK_PROGRESSBARVIEWCONTROLLER_H

// The busy indicator: a spinner drawn by the engine in the middle of the
// screen, above everything, while a request is pending. `ProgressBar` drives
// the one shared controller: prepare makes it (or keeps the one there is),
// start shows and spins it (preparing first when needed), stop hides it and
// always lets the controller go.

#include "CCNode.h"

class ProgressBarViewController {
public:
    static constexpr int kIndicatorZ = 10001;

    ProgressBarViewController();
    ~ProgressBarViewController();
    ProgressBarViewController(const ProgressBarViewController&) = delete;
    ProgressBarViewController& operator=(const ProgressBarViewController&) = delete;

    void prepareProgressBar();
    // Puts the spinner on the running scene and starts it turning.
    void startProgressBar();
    void stopProgressBar();
    bool isAnimating() const;
    cocos2d::CCNode* indicator() const { return m_indicator; }

private:
    cocos2d::CCNode* m_indicator = nullptr;  // retained
};

class ProgressBar {
public:
    static void prepare();
    static void start();
    static void stop();
    // The shared controller; null when none exists.
    static ProgressBarViewController* controller();
};

#endif
