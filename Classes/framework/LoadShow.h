#ifndef VELKOR_FRAMEWORK_LOADSHOW_H
#define VELKOR_FRAMEWORK_LOADSHOW_H

// The loading overlay at the bottom of the sign-in and scene-loading
// screens: a framed progress bar and one line of tips, from the scripts or
// from the built-in list. No tip shows until the screen asks for one.

#include "CCNode.h"

class C9ProgressBar;

class CLoadShow : public cocos2d::CCNode {
public:
    class CTipShow : public cocos2d::CCNode {
    public:
        static CTipShow* create();
        bool init() override;
        // Replaces the tip on show with a new one.
        virtual void showTip();
        virtual void setFromScript(bool fromScript) { m_bFromScript = fromScript; }
        cocos2d::CCNode* getTipNode() const { return m_pTipNode; }

    private:
        bool m_bFromScript = false;
        cocos2d::CCNode* m_pTipNode = nullptr;
    };

    static constexpr int kBuiltInTips = 10;
    static const char* const kTips[kBuiltInTips];

    // The sign-in screen takes the built-in tips, the scene-loading screen
    // the scripts'.
    static CLoadShow* create(bool tipsFromScript);
    virtual bool init(bool tipsFromScript);
    virtual void setPercent(float p);
    virtual void refreshTip();

    CTipShow* getTip() const { return m_pTip; }
    // Null when the bar's frame is not loaded.
    C9ProgressBar* getBar() const { return m_pBar; }

private:
    using cocos2d::CCNode::init;

    CTipShow* m_pTip = nullptr;
    C9ProgressBar* m_pBar = nullptr;
};

#endif
