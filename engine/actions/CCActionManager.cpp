#include "CCActionManager.h"

#include "CCAction.h"
#include "CCNode.h"
#include "CCSet.h"

namespace cocos2d {

CCActionManager::~CCActionManager() { removeAllActions(); }

CCActionManager::Element* CCActionManager::find(CCObject* target) {
    auto it = m_byTarget.find(target);
    return it == m_byTarget.end() ? 0 : &*it->second;
}

void CCActionManager::deleteElement(Element* pElement) {
    auto it = m_byTarget.find(pElement->target);
    CCObject* target = pElement->target;
    pElement->actions.removeAllObjects();
    m_elements.erase(it->second);
    m_byTarget.erase(it);
    target->release();
}

void CCActionManager::addAction(CCAction* pAction, CCNode* pTarget, bool paused) {
    CCAssert(pAction && pTarget, "action and target must be non-nil");
    Element* element = find(pTarget);
    if (!element) {
        element = &m_elements.emplace_back();
        element->target = pTarget;
        element->paused = paused;
        pTarget->retain();
        m_byTarget[pTarget] = std::prev(m_elements.end());
    }
    CCAssert(!element->actions.containsObject(pAction), "runAction: the action is already running");
    element->actions.addObject(pAction);
    pAction->startWithTarget(pTarget);
}

void CCActionManager::removeAllActions() {
    std::vector<CCObject*> targets;
    for (Element& e : m_elements) targets.push_back(e.target);
    for (CCObject* t : targets) removeAllActionsFromTarget(t);
}

void CCActionManager::removeAllActionsFromTarget(CCObject* pTarget) {
    Element* element = pTarget ? find(pTarget) : 0;
    if (!element) return;
    // The action being stepped lives until its step returns.
    if (element->currentAction && element->actions.containsObject(element->currentAction) &&
        !element->currentActionSalvaged) {
        element->currentAction->retain();
        element->currentActionSalvaged = true;
    }
    element->actions.removeAllObjects();
    if (m_pCurrentTarget == element) m_bCurrentTargetSalvaged = true;
    else deleteElement(element);
}

void CCActionManager::removeActionAtIndex(unsigned int uIndex, Element* pElement) {
    CCAction* action = static_cast<CCAction*>(pElement->actions.objectAtIndex(uIndex));
    if (action == pElement->currentAction && !pElement->currentActionSalvaged) {
        pElement->currentAction->retain();
        pElement->currentActionSalvaged = true;
    }
    pElement->actions.removeObjectAtIndex(uIndex, true);
    if (pElement->actionIndex >= (int)uIndex) --pElement->actionIndex;
    if (pElement->actions.count() == 0) {
        if (m_pCurrentTarget == pElement) m_bCurrentTargetSalvaged = true;
        else deleteElement(pElement);
    }
}

void CCActionManager::removeAction(CCAction* pAction) {
    if (!pAction) return;
    Element* element = find(pAction->getOriginalTarget());
    if (!element) return;
    const unsigned int i = element->actions.indexOfObject(pAction);
    if (i != CC_INVALID_INDEX) removeActionAtIndex(i, element);
}

void CCActionManager::removeActionByTag(unsigned int tag, CCObject* pTarget) {
    Element* element = find(pTarget);
    if (!element) return;
    for (unsigned int i = 0; i < element->actions.count(); ++i) {
        CCAction* a = static_cast<CCAction*>(element->actions.objectAtIndex(i));
        if (a->getTag() == (int)tag && a->getOriginalTarget() == pTarget) {
            removeActionAtIndex(i, element);
            return;
        }
    }
}

CCAction* CCActionManager::getActionByTag(unsigned int tag, CCObject* pTarget) {
    Element* element = find(pTarget);
    if (!element) return 0;
    CCObject* o;
    CCARRAY_FOREACH(&element->actions, o) {
        CCAction* a = static_cast<CCAction*>(o);
        if (a->getTag() == (int)tag) return a;
    }
    return 0;
}

unsigned int CCActionManager::numberOfRunningActionsInTarget(CCObject* pTarget) {
    Element* element = find(pTarget);
    return element ? element->actions.count() : 0;
}

void CCActionManager::pauseTarget(CCObject* pTarget) {
    if (Element* e = find(pTarget)) e->paused = true;
}

void CCActionManager::resumeTarget(CCObject* pTarget) {
    if (Element* e = find(pTarget)) e->paused = false;
}

CCSet* CCActionManager::pauseAllRunningActions() {
    CCSet* set = CCSet::create();
    for (Element& e : m_elements) {
        if (e.paused) continue;
        e.paused = true;
        set->addObject(e.target);
    }
    return set;
}

void CCActionManager::resumeTargets(CCSet* targetsToResume) {
    if (!targetsToResume) return;
    for (CCSetIterator it = targetsToResume->begin(); it != targetsToResume->end(); ++it) resumeTarget(*it);
}

void CCActionManager::update(float dt) {
    for (auto it = m_elements.begin(); it != m_elements.end();) {
        Element* element = &*it;
        m_pCurrentTarget = element;
        m_bCurrentTargetSalvaged = false;
        // The target stays alive through its actions' steps, even if they drop it.
        CCObject* target = element->target;
        target->retain();
        if (!element->paused) {
            for (element->actionIndex = 0; element->actionIndex < (int)element->actions.count();
                 ++element->actionIndex) {
                element->currentAction = static_cast<CCAction*>(element->actions.items()[(size_t)element->actionIndex]);
                element->currentActionSalvaged = false;
                element->currentAction->step(dt);
                if (element->currentActionSalvaged) {
                    // Removed during its own step: the salvage reference is the last one.
                    element->currentAction->release();
                } else if (element->currentAction->isDone()) {
                    element->currentAction->stop();
                    CCAction* done = element->currentAction;
                    element->currentAction = 0;
                    removeAction(done);
                }
                element->currentAction = 0;
                if (m_bCurrentTargetSalvaged && element->actions.count() == 0) break;
            }
        }
        ++it;
        if (m_bCurrentTargetSalvaged && element->actions.count() == 0) deleteElement(element);
        target->release();
    }
    m_pCurrentTarget = 0;
}

} // namespace cocos2d
