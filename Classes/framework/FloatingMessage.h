#ifndef VELKOR_FRAMEWORK_FLOATINGMESSAGE_H
#define VELKOR_FRAMEWORK_FLOATINGMESSAGE_H

// Floating notices: a picture with a centred text that rises 95 points from
// the middle of the screen, holds for two seconds and flies away upwards.
// One queue for the whole program shows one notice at a time (or up to four
// stacked in multi-show mode), pushes the shown ones up when a new one comes
// and makes the oldest leave early when others wait. The queue lives on the
// running scene's main layer and moves with it.

#include <vector>

#include "CCNode.h"

class CMessageBox : public cocos2d::CCNode {
public:
    enum State : int8_t { kWaiting, kRising, kHolding, kLeaving, kGone };
    static constexpr float kStep = 95.0f;

    static CMessageBox* create(const char* text);
    virtual bool initWithText(const char* text);
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

    void start();
    void pushUp();
    void leave();
    int8_t getState() const { return m_cState; }
    float getTarget() const { return m_fTarget; }

private:
    // Where a notice shows up: 95 below the middle of a taller screen's top part.
    static float baseY();

    float m_fMoved = 0;
    float m_fTarget = 0;
    int8_t m_cState = kWaiting;
    float m_fElapsed = 0;
};

class CMessageBoxManage : public cocos2d::CCNode {
public:
    CREATE_FUNC(CMessageBoxManage);
    ~CMessageBoxManage() override;

    static CMessageBoxManage* getInstance();
    static void destroyInstance();

    void addMessage(const char* text);
    void setMultiShow(bool multi) { m_bMultiShow = multi; }
    void start() { m_bRunning = true; }
    void attach(cocos2d::CCNode* layer);
    void detach(cocos2d::CCNode* layer);

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

    bool isActive() const { return m_bRunning; }
    const std::vector<CMessageBox*>& showing() const { return m_vShowing; }
    const std::vector<CMessageBox*>& waiting() const { return m_vWaiting; }

private:
    void dropFinished();

    std::vector<CMessageBox*> m_vShowing;  // newest first; retained
    std::vector<CMessageBox*> m_vWaiting;  // newest first; retained
    bool m_bMultiShow = false;
    bool m_bRunning = false;
};

#endif
