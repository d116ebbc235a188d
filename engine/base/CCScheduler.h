#ifndef VELKOR_ENGINE_CCSCHEDULER_H
#define VELKOR_ENGINE_CCSCHEDULER_H

#include <list>
#include <unordered_map>
#include <vector>

#include "CCObject.h"

namespace cocos2d {

class CCSet;
class CCScheduler;

#define kCCRepeatForever (UINT_MAX - 1)
// The action manager runs at this priority, before every other update.
enum { kCCPrioritySystem = INT_MIN, kCCPriorityNonSystemMin = kCCPrioritySystem + 1 };

// One custom selector of one target: fires every interval seconds, after an
// optional delay, repeat + 1 times (or for ever). The first update after
// scheduling only starts the clock.
class CCTimer : public CCObject {
public:
    bool initWithTarget(CCObject* pTarget, SEL_SCHEDULE pfnSelector, float fSeconds, unsigned int nRepeat,
                        float fDelay);
    float getInterval() const { return m_fInterval; }
    void setInterval(float fInterval) { m_fInterval = fInterval; }
    SEL_SCHEDULE getSelector() const { return m_pfnSelector; }
    void update(float dt) override;

private:
    void fire();

    friend class CCScheduler;
    CCScheduler* m_pScheduler = 0;
    CCObject* m_pTarget = 0;
    float m_fElapsed = -1;
    bool m_bRunForever = false;
    bool m_bUseDelay = false;
    unsigned int m_uTimesExecuted = 0;
    unsigned int m_uRepeat = 0;
    float m_fDelay = 0;
    float m_fInterval = 0;
    SEL_SCHEDULE m_pfnSelector = 0;
};

// Each frame: update() of targets scheduled for updates, by priority (the
// action manager at system priority first, then negative, zero and positive),
// then the custom selectors in the order their targets were first scheduled.
// Scheduled targets are retained. Anything may be unscheduled from inside a
// callback, the running target included.
class CCScheduler : public CCObject {
public:
    CCScheduler() = default;
    ~CCScheduler();

    float getTimeScale() const { return m_fTimeScale; }
    void setTimeScale(float fTimeScale) { m_fTimeScale = fTimeScale; }

    void update(float dt) override;

    void scheduleSelector(SEL_SCHEDULE pfnSelector, CCObject* pTarget, float fInterval, unsigned int repeat,
                          float delay, bool bPaused);
    void scheduleSelector(SEL_SCHEDULE pfnSelector, CCObject* pTarget, float fInterval, bool bPaused);
    void scheduleUpdateForTarget(CCObject* pTarget, int nPriority, bool bPaused);
    void unscheduleSelector(SEL_SCHEDULE pfnSelector, CCObject* pTarget);
    void unscheduleUpdateForTarget(const CCObject* pTarget);
    void unscheduleAllForTarget(CCObject* pTarget);
    void unscheduleAll();
    void unscheduleAllWithMinPriority(int nMinPriority);
    bool isScheduled(SEL_SCHEDULE pfnSelector, CCObject* pTarget);

    void pauseTarget(CCObject* pTarget);
    void resumeTarget(CCObject* pTarget);
    bool isTargetPaused(CCObject* pTarget);
    CCSet* pauseAllTargets();
    CCSet* pauseAllTargetsWithMinPriority(int nMinPriority);
    void resumeTargets(CCSet* targetsToResume);

private:
    struct UpdateEntry {
        CCObject* target;
        int priority;
        bool paused;
        bool markedForDeletion;
    };
    struct TimerElement {
        CCObject* target;
        std::vector<CCTimer*> timers;
        int timerIndex = -1;
        bool paused;
        bool dead = false;
    };
    typedef std::list<UpdateEntry> UpdateList;
    struct UpdateSlot {
        UpdateList* list;
        UpdateList::iterator it;
    };

    UpdateList& listFor(int priority);
    void removeUpdateEntry(const CCObject* pTarget);
    void removeTimerAt(TimerElement* element, size_t index);
    void dropElement(TimerElement* element);
    void sweep();

    float m_fTimeScale = 1.0f;
    UpdateList m_negative, m_zero, m_positive;
    std::unordered_map<const CCObject*, UpdateSlot> m_updates;
    std::vector<TimerElement*> m_elements;
    std::unordered_map<const CCObject*, TimerElement*> m_timersByTarget;
    bool m_bUpdateHashLocked = false;
};

} // namespace cocos2d

#endif
