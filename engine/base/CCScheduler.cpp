/*
 * Drives per-frame callbacks. CCTimer accumulates elapsed time for one selector and fires it.
 * CCScheduler keeps three priority lists of update() targets and a vector of per-target timer
 * elements, each indexed by a hash map. update() sets m_bUpdateHashLocked while it walks them, so
 * removals made from callbacks only mark entries; sweep() erases marked entries and releases their
 * retained targets once the walk ends. A timer that has used up its repeats calls back into
 * unscheduleSelector on its own scheduler.
 */
#include "CCScheduler.h"

#include <algorithm>

#include "CCSet.h"

namespace cocos2d {

// ---- CCTimer -------------------------------------------------------------

bool CCTimer::initWithTarget(CCObject* pTarget, SEL_SCHEDULE pfnSelector, float fSeconds, unsigned int nRepeat,
                             float fDelay) {
    m_pTarget = pTarget;
    m_pfnSelector = pfnSelector;
    // -1 marks a timer that has not yet seen an update; update() tests for exactly this value.
    m_fElapsed = -1;
    m_fInterval = fSeconds;
    m_fDelay = fDelay;
    // A zero or negative delay is ignored, so the first firing waits a full interval.
    m_bUseDelay = fDelay > 0.0f;
    m_uRepeat = nRepeat;
    // kCCRepeatForever (UINT_MAX - 1) means endless; any other value caps the number of firings.
    m_bRunForever = nRepeat == kCCRepeatForever;
    return true;
}

// Calls the target through a pointer to member, passing the time accumulated since the last
// firing.
void CCTimer::fire() { (m_pTarget->*m_pfnSelector)(m_fElapsed); }

// The elapsed time restarts from zero after each call rather than carrying
// the overshoot, as the 2.x timer does; callers see the time since the last call.
void CCTimer::update(float dt) {
    // The first call adds no time. With interval 1.0 and frames of 0.5, elapsed goes 0, 0.5, 1.0,
    // so the timer fires on the third update.
    if (m_fElapsed == -1) {
        m_fElapsed = 0;
        m_uTimesExecuted = 0;
        return;
    }
    m_fElapsed += dt;
    // Endless timers without a delay skip the execution count entirely.
    if (m_bRunForever && !m_bUseDelay) {
        if (m_fElapsed >= m_fInterval) {
            fire();
            m_fElapsed = 0;
        }
        return;
    }
    if (m_bUseDelay) {
        if (m_fElapsed >= m_fDelay) {
            fire();
            // Unlike the interval path, the delay firing keeps its overshoot. With delay 2 and an
            // accumulated 2.3, the timer carries 0.3 into interval counting.
            m_fElapsed -= m_fDelay;
            ++m_uTimesExecuted;
            m_bUseDelay = false;
        }
    } else if (m_fElapsed >= m_fInterval) {
        fire();
        m_fElapsed = 0;
        ++m_uTimesExecuted;
    }
    // Firing stops after repeat + 1 calls. With repeat 2, the third firing makes the count 3 > 2,
    // and the timer unschedules itself. It is released there, but update() holds its own retain,
    // so the timer survives until this call returns.
    if (!m_bRunForever && m_uTimesExecuted > m_uRepeat && m_pScheduler)
        m_pScheduler->unscheduleSelector(m_pfnSelector, m_pTarget);
}

// ---- CCScheduler -----------------------------------------------------------

CCScheduler::~CCScheduler() { unscheduleAll(); sweep(); }

// update() walks these lists in the order negative, zero, positive.
CCScheduler::UpdateList& CCScheduler::listFor(int priority) {
    return priority < 0 ? m_negative : priority == 0 ? m_zero : m_positive;
}

void CCScheduler::scheduleSelector(SEL_SCHEDULE pfnSelector, CCObject* pTarget, float fInterval, bool bPaused) {
    // Shorthand for an endless timer with no delay.
    scheduleSelector(pfnSelector, pTarget, fInterval, kCCRepeatForever, 0.0f, bPaused);
}

void CCScheduler::scheduleSelector(SEL_SCHEDULE pfnSelector, CCObject* pTarget, float fInterval,
                                   unsigned int repeat, float delay, bool bPaused) {
    CCAssert(pfnSelector && pTarget, "Argument selector/target must be non-nil");
    TimerElement* element;
    auto found = m_timersByTarget.find(pTarget);
    // On a target's first selector, one element is created and the target is retained once on
    // behalf of all its timers. m_elements keeps first-scheduled order.
    if (found == m_timersByTarget.end()) {
        element = new TimerElement{pTarget, {}, -1, bPaused};
        pTarget->retain();
        m_elements.push_back(element);
        m_timersByTarget[pTarget] = element;
    } else {
        element = found->second;
        // An element dropped earlier in this frame but not yet swept still holds its target
        // retain. It is revived with the new paused state.
        if (element->dead) {
            element->dead = false;
            element->paused = bPaused;
        }
        // All selectors of one target share one paused flag.
        CCAssert(element->paused == bPaused, "CCScheduler: paused state differs from the target's other selectors");
    }
    for (CCTimer* t : element->timers) {
        // For a selector that is already scheduled, only the interval changes; the new repeat and
        // delay are ignored and elapsed time is kept.
        if (t->getSelector() == pfnSelector) {
            CCLog("CCScheduler#scheduleSelector. Selector already scheduled. Updating interval from: %.4f to %.4f",
                  t->getInterval(), fInterval);
            t->setInterval(fInterval);
            return;
        }
    }
    // The element owns the timer's initial reference, which removeTimerAt or an unschedule-all
    // releases.
    CCTimer* timer = new CCTimer();
    timer->initWithTarget(pTarget, pfnSelector, fInterval, repeat, delay);
    timer->m_pScheduler = this;
    element->timers.push_back(timer);
}

void CCScheduler::removeTimerAt(TimerElement* element, size_t index) {
    CCTimer* t = element->timers[index];
    element->timers.erase(element->timers.begin() + (long)index);
    // Keeps a running walk on the same next timer. If the walk is at index 1 and timer 1 is
    // removed, timerIndex becomes 0, and the loop's increment lands on the timer that moved into
    // slot 1. Outside a walk timerIndex is -1, so nothing changes.
    if ((int)index <= element->timerIndex) --element->timerIndex;
    t->release();
    // An element with no timers left is dropped, which also gives up its target retain.
    if (element->timers.empty()) dropElement(element);
}

// An element is only marked while the update loop walks the list; sweep() frees it.
void CCScheduler::dropElement(TimerElement* element) {
    // Dropping twice is harmless, so the target is released only once.
    if (element->dead) return;
    element->dead = true;
    // Outside update() the element is freed at once; inside, freeing waits for the sweep after the
    // walk.
    if (!m_bUpdateHashLocked) sweep();
}

void CCScheduler::unscheduleSelector(SEL_SCHEDULE pfnSelector, CCObject* pTarget) {
    if (!pTarget || !pfnSelector) return;
    auto found = m_timersByTarget.find(pTarget);
    if (found == m_timersByTarget.end()) return;
    TimerElement* element = found->second;
    for (size_t i = 0; i < element->timers.size(); ++i) {
        if (element->timers[i]->getSelector() == pfnSelector) {
            removeTimerAt(element, i);
            return;
        }
    }
}

void CCScheduler::scheduleUpdateForTarget(CCObject* pTarget, int nPriority, bool bPaused) {
    auto found = m_updates.find(pTarget);
    if (found != m_updates.end()) {
        // std::list iterators survive other insertions and erasures, so the stored slot reaches
        // the entry without a search.
        UpdateEntry& e = *found->second.it;
        if (!e.markedForDeletion) {
            CCLog("cocos2d: CCScheduler: update of this target is already scheduled");
            return;
        }
        // Unscheduled earlier in this frame and scheduled again: drop the old entry now.
        found->second.list->erase(found->second.it);
        m_updates.erase(found);
        pTarget->release();
    }
    pTarget->retain();
    UpdateList& list = listFor(nPriority);
    // Among equal priorities the earlier registration runs first.
    auto pos = std::find_if(list.begin(), list.end(), [&](const UpdateEntry& e) { return nPriority < e.priority; });
    // New entries go before the first strictly greater priority. Inserting -1 into [-5, -1, 3]
    // puts it after the existing -1.
    auto it = list.insert(pos, UpdateEntry{pTarget, nPriority, bPaused, false});
    m_updates[pTarget] = UpdateSlot{&list, it};
}

void CCScheduler::removeUpdateEntry(const CCObject* pTarget) {
    auto found = m_updates.find(pTarget);
    if (found == m_updates.end()) return;
    UpdateEntry& e = *found->second.it;
    // While update() walks the lists, erasing would break its iteration, so the entry is only
    // flagged for sweep().
    if (m_bUpdateHashLocked) {
        e.markedForDeletion = true;
        return;
    }
    // Read before erasing, because erase destroys the entry that e refers to.
    CCObject* target = e.target;
    found->second.list->erase(found->second.it);
    m_updates.erase(found);
    target->release();
}

void CCScheduler::unscheduleUpdateForTarget(const CCObject* pTarget) {
    if (pTarget) removeUpdateEntry(pTarget);
}

void CCScheduler::unscheduleAllForTarget(CCObject* pTarget) {
    if (!pTarget) return;
    auto found = m_timersByTarget.find(pTarget);
    if (found != m_timersByTarget.end()) {
        TimerElement* element = found->second;
        // The timers move to a local vector, so the element is already empty while they are
        // released. A timer that is running keeps the retain update() took on it.
        std::vector<CCTimer*> timers;
        timers.swap(element->timers);
        element->timerIndex = -1;
        for (CCTimer* t : timers) t->release();
        dropElement(element);
    }
    unscheduleUpdateForTarget(pTarget);
}

// kCCPrioritySystem is INT_MIN, so every update entry qualifies.
void CCScheduler::unscheduleAll() { unscheduleAllWithMinPriority(kCCPrioritySystem); }

void CCScheduler::unscheduleAllWithMinPriority(int nMinPriority) {
    // Timers are cleared for every target whatever nMinPriority is; only update entries are
    // filtered. Targets are copied first because dropElement may sweep and shrink m_elements.
    std::vector<CCObject*> targets;
    for (TimerElement* e : m_elements) targets.push_back(e->target);
    for (CCObject* t : targets) {
        auto found = m_timersByTarget.find(t);
        if (found != m_timersByTarget.end() && !found->second->dead) {
            std::vector<CCTimer*> timers;
            timers.swap(found->second->timers);
            found->second->timerIndex = -1;
            for (CCTimer* tm : timers) tm->release();
            dropElement(found->second);
        }
    }
    // Targets are collected first because removeUpdateEntry erases from these lists when not
    // locked.
    std::vector<const CCObject*> updates;
    for (UpdateList* list : {&m_negative, &m_zero, &m_positive})
        for (const UpdateEntry& e : *list)
            if (e.priority >= nMinPriority) updates.push_back(e.target);
    for (const CCObject* t : updates) removeUpdateEntry(t);
}

bool CCScheduler::isScheduled(SEL_SCHEDULE pfnSelector, CCObject* pTarget) {
    auto found = m_timersByTarget.find(pTarget);
    if (found == m_timersByTarget.end()) return false;
    for (CCTimer* t : found->second->timers)
        if (t->getSelector() == pfnSelector) return true;
    return false;
}

void CCScheduler::pauseTarget(CCObject* pTarget) {
    auto t = m_timersByTarget.find(pTarget);
    if (t != m_timersByTarget.end()) t->second->paused = true;
    auto u = m_updates.find(pTarget);
    // Pausing affects both the timers and the update entry of the target.
    if (u != m_updates.end()) u->second.it->paused = true;
}

void CCScheduler::resumeTarget(CCObject* pTarget) {
    auto t = m_timersByTarget.find(pTarget);
    if (t != m_timersByTarget.end()) t->second->paused = false;
    auto u = m_updates.find(pTarget);
    if (u != m_updates.end()) u->second.it->paused = false;
}

bool CCScheduler::isTargetPaused(CCObject* pTarget) {
    auto t = m_timersByTarget.find(pTarget);
    // When the target has timers, their flag alone decides the answer.
    if (t != m_timersByTarget.end()) return t->second->paused;
    auto u = m_updates.find(pTarget);
    return u != m_updates.end() && u->second.it->paused;
}

CCSet* CCScheduler::pauseAllTargets() { return pauseAllTargetsWithMinPriority(kCCPrioritySystem); }

// Every live timer element is paused regardless of nMinPriority. The returned set is autoreleased
// and retains the targets it names, for a later resumeTargets.
CCSet* CCScheduler::pauseAllTargetsWithMinPriority(int nMinPriority) {
    CCSet* paused = CCSet::create();
    for (TimerElement* e : m_elements) {
        if (e->dead) continue;
        e->paused = true;
        paused->addObject(e->target);
    }
    for (UpdateList* list : {&m_negative, &m_zero, &m_positive})
        for (UpdateEntry& e : *list)
            if (e.priority >= nMinPriority && !e.markedForDeletion) {
                e.paused = true;
                paused->addObject(e.target);
            }
    return paused;
}

void CCScheduler::resumeTargets(CCSet* targetsToResume) {
    if (!targetsToResume) return;
    for (CCSetIterator it = targetsToResume->begin(); it != targetsToResume->end(); ++it) resumeTarget(*it);
}

void CCScheduler::sweep() {
    for (UpdateList* list : {&m_negative, &m_zero, &m_positive}) {
        for (auto it = list->begin(); it != list->end();) {
            if (it->markedForDeletion) {
                CCObject* target = it->target;
                m_updates.erase(target);
                it = list->erase(it);
                target->release();
            } else {
                ++it;
            }
        }
    }
    std::vector<TimerElement*> dead;
    // stable_partition keeps live elements in first-scheduled order and moves dead ones to the
    // tail.
    auto keep = std::stable_partition(m_elements.begin(), m_elements.end(), [](TimerElement* e) { return !e->dead; });
    dead.assign(keep, m_elements.end());
    m_elements.erase(keep, m_elements.end());
    for (TimerElement* e : dead) {
        m_timersByTarget.erase(e->target);
        // Gives up the one retain taken when the element was created.
        e->target->release();
        delete e;
    }
}

void CCScheduler::update(float dt) {
    m_bUpdateHashLocked = true;
    // A scale of 0.5 turns a 0.016 frame into 0.008 for both update targets and timers.
    if (m_fTimeScale != 1.0f) dt *= m_fTimeScale;

    for (UpdateList* list : {&m_negative, &m_zero, &m_positive})
        for (UpdateEntry& e : *list)
            if (!e.paused && !e.markedForDeletion) e.target->update(dt);

    // Elements added during the walk are walked too; removed ones are only marked.
    for (size_t i = 0; i < m_elements.size(); ++i) {
        TimerElement* element = m_elements[i];
        if (element->paused || element->dead) continue;
        // The index lives in the element so that removeTimerAt can adjust it during the walk.
        for (element->timerIndex = 0; element->timerIndex < (int)element->timers.size(); ++element->timerIndex) {
            CCTimer* timer = element->timers[(size_t)element->timerIndex];
            // Keeps the timer alive if its own callback unschedules it.
            timer->retain();
            timer->update(dt);
            timer->release();
            // A dropped element has no timers left to walk.
            if (element->dead) break;
        }
        // -1 marks the element as not being walked, which turns off removeTimerAt's index
        // adjustment.
        element->timerIndex = -1;
    }

    m_bUpdateHashLocked = false;
    // Frees everything that callbacks unscheduled during the walk.
    sweep();
}

} // namespace cocos2d
