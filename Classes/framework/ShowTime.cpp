/*
 * Drives the time widget. init schedules a per-frame update, and startCountDown swaps any earlier
 * label for a bitmap-font label (nonzero font id) or a grey system label. Each update then writes
 * the gap between the end time and the clock into that label. Only the system-label path touches
 * shared state: it reports to it only when the Shown value changes, and it calls the delegate once
 * and then forgets it. The bitmap path just hides its label and sets the flag at the end. onExit
 * stops the updates.
 */
#include "framework/CreateNode.h"
#include "framework/ShowTime.h"

#include <cstdio>

#include "CCLabelBMFont.h"
#include "CCLabelTTF.h"
#include "data/GameInfo.h"
#include "framework/LabelMgr.h"
#include "framework/UIConstants.h"
#include "taskmanage/TaskManage.h"
#include "tcpengine/util/Clock.h"

using namespace cocos2d;

namespace {

constexpr intptr_t kCoinTreeBadge = 2;

}  // namespace

void formatTimeText(char* out, size_t size, int seconds, const char* format) {
    // Hours are not wrapped at a day: 3725 gives 1, 2, 5 and "01:02:05", and 90000 gives
    // "25:00:00".
    std::snprintf(out, size, format, seconds / 3600, seconds % 3600 / 60, seconds % 60);
}

// Milliseconds are divided as integers, so the seconds are truncated.
time_t timeWidgetNow() { return static_cast<time_t>(Clock::nowMs() / 1000); }

CShowTime* CShowTime::create() {
    return velkor::createNode<CShowTime>();
}

bool CShowTime::init() {
    if (!CCLayer::init()) return false;
    scheduleUpdate();
    return true;
}

void CShowTime::setScale(float scale) {
    if (m_pLabel) m_pLabel->setScale(scale);
}

void CShowTime::onExit() {
    unscheduleUpdate();
    CCLayer::onExit();
}

bool CShowTime::startCountDown(time_t endTime, CCNode* parent, const CCPoint& position, int fontId) {
    m_tEndTime = endTime;
    // The widget adds itself to the parent at z 3 only on a first start while it has no parent; a
    // restart keeps its place.
    if (!m_pLabel && !m_pFontLabel && parent && !getParent()) parent->addChild(this, 3);
    if (m_pLabel) m_pLabel->removeFromParent();
    if (m_pFontLabel) m_pFontLabel->removeFromParent();
    m_pLabel = nullptr;
    m_pFontLabel = nullptr;
    m_bFlag = false;
    // Resetting Shown makes the next update report its state to GameInfo again.
    m_shown = Shown::Nothing;

    CCNode* label = nullptr;
    if (fontId != 0) {
        m_pFontLabel = CLAbelMgr::getInstance()->createLabel("", fontId);
        label = m_pFontLabel;
    } else {
        m_pLabel = CCLabelTTF::create("", kDefaultFont, 20);
        m_pLabel->setColor(ccc3(140, 140, 140));
        label = m_pLabel;
    }
    setPosition(position);
    // If the label manager gives no label, the widget keeps no label and update does nothing.
    if (!label) return true;
    addChild(label);
    // A count-down whose end has already passed starts hidden and over, and the call returns
    // false.
    if (timeWidgetNow() >= m_tEndTime && m_bCountDown) {
        label->setVisible(false);
        m_bOver = true;
        return false;
    }
    return true;
}

void CShowTime::setLabelColor(const ccColor3B& color) {
    if (m_pLabel) m_pLabel->setColor(color);
}

void CShowTime::hideLabel() {
    if (m_pLabel) m_pLabel->setVisible(false);
}

void CShowTime::showLabel() {
    if (m_pLabel) m_pLabel->setVisible(true);
}

bool CShowTime::isTimeLeft() {
    if (timeWidgetNow() >= m_tEndTime) return false;
    showLabel();
    return true;
}

void CShowTime::update(float) {
    const time_t now = timeWidgetNow();
    if (m_pLabel)
        updateSystemLabel(now);
    else if (m_pFontLabel)
        updateFontLabel(now);
}

void CShowTime::updateSystemLabel(time_t now) {
    GameInfo* info = GameInfo::getInstance();
    // A count-up (m_bCountDown false) never ends and keeps showing the time elapsed.
    if (now >= m_tEndTime && m_bCountDown) {
        m_pLabel->setVisible(false);
        m_bFlag = true;
        m_bOver = true;
        if (m_shown != Shown::Over) {
            m_shown = Shown::Over;
            info->setAbleeOnlineReward(true);
            CTaskEvent event(kEventBadge);
            event.pushData(reinterpret_cast<void*>(kCoinTreeBadge));
            CTaskManage::sendEvent(event);
        }
        // The delegate is cleared before the call. Updates keep arriving here every frame after
        // the end, but it fires only once per setDelegate.
        if (TimeDelegate* delegate = m_pDelegate) {
            m_pDelegate = nullptr;
            delegate->onTimeOver();
        }
        return;
    }
    m_bFlag = false;
    m_pLabel->setVisible(true);
    if (m_shown != Shown::Running) {
        m_shown = Shown::Running;
        info->setAbleeOnlineReward(false);
    }
    char text[32];
    // When counting up with the clock 100 seconds past the end time, this shows "00:01:40".
    formatTimeText(text, sizeof text, static_cast<int>(m_bCountDown ? m_tEndTime - now : now - m_tEndTime));
    m_pLabel->setString(text);
}

void CShowTime::updateFontLabel(time_t now) {
    if (now < m_tEndTime) {
        m_bFlag = false;
        m_pFontLabel->setVisible(true);
        char text[32];
        formatTimeText(text, sizeof text, static_cast<int>(m_tEndTime - now));
        m_pFontLabel->setString(text);
        return;
    }
    // At the end the bitmap label is hidden and reset to zeros, whatever m_bCountDown says.
    m_pFontLabel->setVisible(false);
    m_pFontLabel->setString("00:00:00");
    m_bFlag = true;
}
