#ifndef VELKOR_FRAMEWORK_MODALLAYER_H
#define VELKOR_FRAMEWORK_MODALLAYER_H

// The one busy layer of the program: while a request is under way it dims the
// whole screen and takes every touch at -200, above every dialog, together
// with the platform's activity indicator. The busy task shows it on the
// asking scene and takes it away when a reply (or the time-out) comes.

#include "CCLayer.h"
#include "framework/ProgressBarViewController.h"
#include "taskmanage/TaskNetEvent.h"

class CModalLayer : public cocos2d::CCLayerColor, public ProgressBar, public BusyLayer {
public:
    static constexpr int kTouchPriority = -200;

    bool init() override;
    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(cocos2d::CCTouch*, cocos2d::CCEvent*) override { return true; }
    void startProgress() { ProgressBar::start(); }

    // Creates the program's busy layer, once, and hands it to the busy task.
    static CModalLayer* install();

    bool hasParent() const override { return m_pParent != nullptr; }
    void showOn(gameScene* scene) override;
    void hide() override;
};

#endif
