#ifndef VELKOR_FRAMEWORK_SHOWTIME_H
#define VELKOR_FRAMEWORK_SHOWTIME_H

// A time left (or gone) to a fixed end time, as hours:minutes:seconds, read
// from the clock every frame. The home screen's online reward uses it: when
// its count-down ends it marks the reward claimable and refreshes the
// coin-tree badge (task event 66, badge 2). Those shared changes are made
// when the widget's state changes, not on every frame, so other writers of
// the same flag are not overridden by a timer left on screen.

#include <ctime>

#include "CCLayer.h"

namespace cocos2d {
class CCLabelTTF;
class CCLabelBMFont;
}

class TimeDelegate {
public:
    virtual ~TimeDelegate() = default;
    virtual void onTimeOver() = 0;
};

// Seconds as "%02d:%02d:%02d" (hours not limited to a day) into out.
void formatTimeText(char* out, size_t size, int seconds, const char* format = "%02d:%02d:%02d");
// The clock every time widget reads, in whole seconds.
time_t timeWidgetNow();

class CShowTime : public cocos2d::CCLayer {
public:
    static CShowTime* create();
    bool init() override;
    void update(float dt) override;
    void setScale(float scale) override;
    void onExit() override;

    virtual bool isCountDown() { return m_bCountDown; }
    virtual void setCountDown(bool countDown) { m_bCountDown = countDown; }
    virtual TimeDelegate* getDelegate() { return m_pDelegate; }
    virtual void setDelegate(TimeDelegate* delegate) { m_pDelegate = delegate; }

    bool startCountDown(time_t endTime, cocos2d::CCNode* parent, const cocos2d::CCPoint& position, int fontId);
    void setTime(time_t endTime) { m_tEndTime = endTime; }
    void setLabelColor(const cocos2d::ccColor3B& color);
    void hideLabel();
    void showLabel();
    bool isTimeLeft();
    cocos2d::CCLabelTTF* getLabel() { return m_pLabel; }
    cocos2d::CCLabelBMFont* getFontLabel() { return m_pFontLabel; }
    bool getFalg() const { return m_bFlag; }
    bool checkTime() const { return m_bOver; }

private:
    enum class Shown { Nothing, Running, Over };

    void updateSystemLabel(time_t now);
    void updateFontLabel(time_t now);

    bool m_bCountDown = true;
    cocos2d::CCLabelTTF* m_pLabel = nullptr;
    cocos2d::CCLabelBMFont* m_pFontLabel = nullptr;
    time_t m_tEndTime = 0;
    bool m_bFlag = false;
    bool m_bOver = false;
    TimeDelegate* m_pDelegate = nullptr;
    Shown m_shown = Shown::Nothing;  // what the shared state was last told
};

#endif
