/*
 * A count-down label. A one-second schedule calls tick, which shows the seconds still left and
 * lowers the count. Once the count is used up, tick writes the end text, unschedules itself and
 * tells the delegate with the widget's tag. The label is made once: a bitmap-font label when a
 * font id is given, a TrueType one otherwise. m_bFontLabel picks which of the two pointers tick
 * writes to and which colon style it uses.
 */
#include "framework/CreateNode.h"
#include "framework/TimeCountDownWidget.h"

#include <algorithm>

#include "CCLabelBMFont.h"
#include "CCLabelTTF.h"
#include "framework/LabelMgr.h"
#include "framework/ShowTime.h"

using namespace cocos2d;

TimeCountDownWidget* TimeCountDownWidget::create() {
    return velkor::createNode<TimeCountDownWidget>();
}

TimeCountDownWidget* TimeCountDownWidget::create(int seconds, int fontId) {
    return velkor::createNodeWith<TimeCountDownWidget>(&TimeCountDownWidget::initWithSeconds, seconds, fontId);
}

bool TimeCountDownWidget::initWithSeconds(int seconds, int fontId) {
    if (!CCLayer::init()) return false;
    // Building the label ticks once while the count still holds its default 0, which shows the end
    // text. m_nSeconds is set afterwards so that tick uses up none of the new count. A negative
    // count leaves the widget stopped.
    buildLabel(fontId);
    m_nSeconds = seconds;
    if (seconds >= 0) startTick();
    return true;
}

void TimeCountDownWidget::startTick() {
    schedule(schedule_selector(TimeCountDownWidget::tick), 1.0f);
    m_bRunning = true;
}

void TimeCountDownWidget::buildLabel(int fontId) {
    // Runs once; a later call, whatever its font id, keeps the first label.
    if (m_bLabelBuilt) return;
    m_bLabelBuilt = true;
    CCNode* label = nullptr;
    if (fontId != 0) {
        m_pFontLabel = CLAbelMgr::getInstance()->createLabel(m_timeOver.c_str(), fontId);
        m_bFontLabel = true;
        label = m_pFontLabel;
    } else {
        m_pLabel = CCLabelTTF::create(m_timeOver.c_str(), m_fontType.c_str(), static_cast<float>(m_nFontSize));
        label = m_pLabel;
    }
    if (label) {
        addChild(label);
        setContentSize(label->getContentSize());
    }
    tick();
}

void TimeCountDownWidget::setEndTime(time_t endTime) {
    const int d = static_cast<int>(std::max<time_t>(endTime - timeWidgetNow(), 0));
    if (d == 0) {
        buildLabel(0);
        return;
    }
    // Example, 5 seconds left and no label yet: the count becomes 6, building the label shows 6
    // and leaves 5, and the loop shows 5 and leaves 4. The schedule then shows 4, 3, 2 and 1, and
    // reaches the end text 5 seconds from now.
    setSeconds(d + 1);
    // Building the label ticks once by itself; either way the widget shows
    // the d seconds left now and reaches zero d seconds from now.
    while (m_nSeconds >= d) tick();
}

void TimeCountDownWidget::setSeconds(int seconds) {
    m_nSeconds = seconds;
    // A running widget only takes the new count; zero or less starts nothing.
    if (m_bRunning || seconds <= 0) return;
    startTick();
    buildLabel(0);
}

void TimeCountDownWidget::stop() {
    // Stopping does not call the delegate.
    if (!m_bRunning) return;
    unschedule(schedule_selector(TimeCountDownWidget::tick));
    m_bRunning = false;
}

void TimeCountDownWidget::tick(float) {
    // a is the value shown, so a count of 3 shows 3, 2 and 1, then the end text on the fourth
    // tick.
    const int a = m_nSeconds--;
    char text[48];
    if (a > 0) {
        formatTimeText(text, sizeof text, a, m_bFontLabel ? "%02d：%02d：%02d" : "%02d:%02d:%02d");
    } else {
        m_bRunning = false;
        std::snprintf(text, sizeof text, "%s", m_timeOver.c_str());
    }
    if (m_bFontLabel) {
        if (m_pFontLabel) m_pFontLabel->setString(text);
    } else if (m_pLabel) {
        m_pLabel->setString(text);
    }
    if (m_bRunning) return;
    unschedule(schedule_selector(TimeCountDownWidget::tick));
    notifyDelegate();
}

void TimeCountDownWidget::notifyDelegate() {
    if (m_pDelegate) m_pDelegate->timeCountDownOver(getTag());
}

std::string TimeCountDownWidget::getText() const {
    if (m_pFontLabel) return m_pFontLabel->getString();
    if (m_pLabel) return m_pLabel->getString();
    return "";
}

void TimeCountDownWidget::setFontSize(int size) {
    m_nFontSize = size;
    if (!m_pLabel) return;
    m_pLabel->setFontSize(static_cast<float>(size));
    m_pLabel->setPosition(CCPointZero);
}

void TimeCountDownWidget::setLabelColor(const ccColor3B& color) {
    if (m_pLabel) m_pLabel->setColor(color);
}

void TimeCountDownWidget::setLabelAnchor(const CCPoint& anchor) {
    if (m_pLabel)
        m_pLabel->setAnchorPoint(anchor);
    else if (m_pFontLabel)
        m_pFontLabel->setAnchorPoint(anchor);
}
