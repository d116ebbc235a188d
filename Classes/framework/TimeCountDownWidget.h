#ifndef VELKOR_FRAMEWORK_TIMECOUNTDOWNWIDGET_H
#define VELKOR_FRAMEWORK_TIMECOUNTDOWNWIDGET_H

// Counts a number of seconds down once a second and tells its callback, with
// the widget's tag, when it reaches zero. A bitmap-font widget writes the
// time with full-width colons ("01：02：05"), a system-font one with plain
// colons. At zero it shows its end text ("00：00：00" unless set).

#include <string>

#include "CCLayer.h"
#include "framework/UIConstants.h"

namespace cocos2d {
class CCLabelTTF;
class CCLabelBMFont;
}

class TimeCountDownCallbackInterface {
public:
    virtual ~TimeCountDownCallbackInterface() = default;
    virtual void timeCountDownOver(int tag) = 0;
};

class TimeCountDownWidget : public cocos2d::CCLayer {
public:
    static TimeCountDownWidget* create();
    static TimeCountDownWidget* create(int seconds, int fontId);
    bool init() override { return cocos2d::CCLayer::init(); }

    virtual void notifyDelegate();
    virtual bool initWithSeconds(int seconds, int fontId);

    // Starts a count-down to an end time: the seconds left show at once and
    // the callback hears of it when the end time comes.
    void setEndTime(time_t endTime);
    void setSeconds(int seconds);
    void stop();
    void setDelegate(TimeCountDownCallbackInterface* delegate) { m_pDelegate = delegate; }
    void setTimeOver(const char* text) { m_timeOver = text ? text : ""; }
    void setFontType(const char* font) { m_fontType = font ? font : ""; }
    void setFontSize(int size);
    void setLabelColor(const cocos2d::ccColor3B& color);
    void setLabelAnchor(const cocos2d::CCPoint& anchor);

    bool isRunning() const { return m_bRunning; }
    // The text the widget shows now.
    std::string getText() const;

private:
    void tick(float dt = 0);
    void buildLabel(int fontId);
    void startTick();

    bool m_bLabelBuilt = false;
    bool m_bFontLabel = false;
    bool m_bRunning = false;
    int m_nSeconds = 0;
    cocos2d::CCLabelTTF* m_pLabel = nullptr;
    cocos2d::CCLabelBMFont* m_pFontLabel = nullptr;
    TimeCountDownCallbackInterface* m_pDelegate = nullptr;
    // Copied, so a caller's temporary text cannot dangle.
    std::string m_timeOver = "00：00：00";
    std::string m_fontType = kDefaultFont;
    int m_nFontSize = 33;
};

#endif
