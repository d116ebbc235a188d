/*
 * Keeps each target's list of running actions and steps them once a frame. An action may remove
 * itself, other actions or whole targets in the middle of a step. Elements live in a vector
 * reached through m_byTarget; a deleted element is only marked with target 0, and the vector is
 * compacted outside a walk once marked elements exceed a quarter of it. Removals that touch the
 * action or element being stepped take an extra reference or set a salvage flag instead, and
 * update() finishes the job after the step returns. Releases come after the bookkeeping they
 * belong to.
 */
#include "CCActionManager.h"

#include <algorithm>

#include "CCAction.h"
#include "CCNode.h"
#include "CCSet.h"

namespace cocos2d {

// ---- Element --------------------------------------------------------------

unsigned int CCActionManager::Element::indexOf(CCAction* action) {
    // A linear scan over the current storage; CC_INVALID_INDEX means the action is not in the
    // list.
    CCAction** list = actions();
    for (unsigned int i = 0; i < count; ++i)
        if (list[i] == action) return i;
    return CC_INVALID_INDEX;
}

void CCActionManager::Element::add(CCAction* action) {
    // Adding a fourth action copies the three inline entries to the heap vector and appends there,
    // so count becomes 4. Storage returns inline only through takeAll().
    if (!spilled && count == kFewActions) {
        more.assign(few, few + count);
        spilled = true;
    }
    if (spilled) more.push_back(action);
    else few[count] = action;
    ++count;
}

CCAction* CCActionManager::Element::takeAt(unsigned int index) {
    CCAction** list = actions();
    CCAction* action = list[index];
    // Later entries shift down one place to keep their order. index must be below count, since
    // nothing here checks it.
    std::copy(list + index + 1, list + count, list + index);
    --count;
    // Once spilled, the heap vector's size stays equal to count.
    if (spilled) more.pop_back();
    return action;
}

std::vector<CCAction*> CCActionManager::Element::takeAll() {
    std::vector<CCAction*> taken(actions(), actions() + count);
    count = 0;
    more.clear();
    spilled = false;
    return taken;
}

// ---- CCActionManager -------------------------------------------------------

// Whatever a release sets off (an action's or a target's last one) happens
// after the bookkeeping is done, so it finds the lists consistent.
static void releaseAll(const std::vector<CCAction*>& actions) {
    for (CCAction* a : actions) a->release();
}

CCActionManager::~CCActionManager() { removeAllActions(); }

// The pointer is into m_elements, so any emplace_back in addAction or a compact() can invalidate
// it.
CCActionManager::Element* CCActionManager::find(CCObject* target) {
    auto it = m_byTarget.find(target);
    return it == m_byTarget.end() ? 0 : &m_elements[it->second];
}

void CCActionManager::deleteElement(Element* pElement) {
    // The target and the actions are pulled out before compact() can move or drop the element
    // pElement points to.
    CCObject* target = pElement->target;
    m_byTarget.erase(target);
    pElement->target = 0;
    // Marking the element with target 0 instead of erasing it keeps every index a walk in progress
    // depends on. Example with 8 elements: 2 marked gives 8, which is not above 8, while 3 marked
    // gives 12 and compacts.
    const std::vector<CCAction*> actions = pElement->takeAll();
    ++m_deadElements;
    // Outside a walk the marked elements go once they are a quarter of the
    // list, so removing targets one by one stays linear overall.
    if (!m_bWalking && m_deadElements * 4 > m_elements.size()) compact();
    releaseAll(actions);
    target->release();
}

void CCActionManager::compact() {
    size_t kept = 0;
    // Survivors slide down in their original order, so stepping order is kept, and each moved
    // element gets its new index in m_byTarget.
    for (size_t i = 0; i < m_elements.size(); ++i) {
        if (!m_elements[i].target) continue;
        if (kept != i) {
            m_elements[kept] = std::move(m_elements[i]);
            m_byTarget[m_elements[kept].target] = kept;
        }
        ++kept;
    }
    m_elements.resize(kept);
    m_deadElements = 0;
}

void CCActionManager::addAction(CCAction* pAction, CCNode* pTarget, bool paused) {
    CCAssert(pAction && pTarget, "action and target must be non-nil");
    Element* element = find(pTarget);
    if (!element) {
        // Appended at the end, so if this happens during update() the loop, which rereads the
        // size, still reaches it in the same walk.
        element = &m_elements.emplace_back();
        element->target = pTarget;
        element->paused = paused;
        // One reference per element, dropped in deleteElement.
        pTarget->retain();
        m_byTarget[pTarget] = m_elements.size() - 1;
    }
    CCAssert(element->indexOf(pAction) == CC_INVALID_INDEX, "runAction: the action is already running");
    pAction->retain();
    element->add(pAction);
    // Started only after it is in the list, so a removal made during start can find it.
    pAction->startWithTarget(pTarget);
}

void CCActionManager::removeAllActions() {
    // Targets are gathered first because each removal may compact the vector and move the elements
    // being iterated.
    std::vector<CCObject*> targets;
    for (Element& e : m_elements)
        if (e.target) targets.push_back(e.target);
    for (CCObject* t : targets) removeAllActionsFromTarget(t);
}

void CCActionManager::removeAllActionsFromTarget(CCObject* pTarget) {
    Element* element = pTarget ? find(pTarget) : 0;
    if (!element) return;
    // The action being stepped lives until its step returns.
    if (element->currentAction && element->indexOf(element->currentAction) != CC_INVALID_INDEX &&
        !element->currentActionSalvaged) {
        element->currentAction->retain();
        element->currentActionSalvaged = true;
    }
    // An element being walked is only emptied; update() deletes it once the step loop for it ends.
    if (m_currentElement == (size_t)(element - m_elements.data())) {
        m_bCurrentTargetSalvaged = true;
        releaseAll(element->takeAll());
    } else {
        deleteElement(element);
    }
}

void CCActionManager::removeActionAtIndex(unsigned int uIndex, Element* pElement) {
    CCAction* action = pElement->actions()[uIndex];
    if (action == pElement->currentAction && !pElement->currentActionSalvaged) {
        action->retain();
        pElement->currentActionSalvaged = true;
    }
    pElement->takeAt(uIndex);
    // Keeps the walk in place. If update() is at index 1 and index 0 is removed, actionIndex
    // becomes 0 and the loop's increment lands on 1, the action formerly at 2.
    if (pElement->actionIndex >= (int)uIndex) --pElement->actionIndex;
    if (pElement->count == 0) {
        if (m_currentElement == (size_t)(pElement - m_elements.data())) m_bCurrentTargetSalvaged = true;
        else deleteElement(pElement);
    }
    // This drops the list's reference, which is done last so anything the release sets off sees
    // consistent lists.
    action->release();
}

void CCActionManager::removeAction(CCAction* pAction) {
    if (!pAction) return;
    // Found through the action's original target, so the action must still report the target it
    // was added to.
    Element* element = find(pAction->getOriginalTarget());
    if (!element) return;
    const unsigned int i = element->indexOf(pAction);
    if (i != CC_INVALID_INDEX) removeActionAtIndex(i, element);
}

void CCActionManager::removeActionByTag(unsigned int tag, CCObject* pTarget) {
    Element* element = find(pTarget);
    if (!element) return;
    // Removes only the first match, and only one whose original target is this target.
    for (unsigned int i = 0; i < element->count; ++i) {
        CCAction* a = element->actions()[i];
        if (a->getTag() == (int)tag && a->getOriginalTarget() == pTarget) {
            removeActionAtIndex(i, element);
            return;
        }
    }
}

CCAction* CCActionManager::getActionByTag(unsigned int tag, CCObject* pTarget) {
    Element* element = find(pTarget);
    if (!element) return 0;
    // Returns the first match without checking the original target, unlike removeActionByTag.
    for (unsigned int i = 0; i < element->count; ++i)
        if (element->actions()[i]->getTag() == (int)tag) return element->actions()[i];
    return 0;
}

unsigned int CCActionManager::numberOfRunningActionsInTarget(CCObject* pTarget) {
    Element* element = find(pTarget);
    return element ? element->count : 0;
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
        // The set holds only targets this call paused, so passing it to resumeTargets leaves
        // targets that were already paused still paused.
        if (!e.target || e.paused) continue;
        e.paused = true;
        set->addObject(e.target);
    }
    return set;
}

void CCActionManager::resumeTargets(CCSet* targetsToResume) {
    if (!targetsToResume) return;
    for (CCSetIterator it = targetsToResume->begin(); it != targetsToResume->end(); ++it) resumeTarget(*it);
}

// Targets that get their first action during the walk are stepped in the
// same walk. A step may add targets, which moves the elements, so the
// current one is looked up by its index after every step. Its reference
// keeps the target alive through its actions' steps even if they drop every
// other one: an element is never deleted while it is being stepped (see
// m_bCurrentTargetSalvaged).
void CCActionManager::update(float dt) {
    // While this is set, deleteElement only marks elements, so the indices this loop uses stay
    // valid.
    m_bWalking = true;
    for (size_t i = 0; i < m_elements.size(); ++i) {
        if (!m_elements[i].target || m_elements[i].paused) continue;
        m_currentElement = i;
        m_bCurrentTargetSalvaged = false;
        for (m_elements[i].actionIndex = 0; m_elements[i].actionIndex < (int)m_elements[i].count;
             ++m_elements[i].actionIndex) {
            // Rebound on every iteration because the previous step may have added elements and
            // reallocated the vector.
            Element& element = m_elements[i];
            CCAction* action = element.actions()[element.actionIndex];
            element.currentAction = action;
            element.currentActionSalvaged = false;
            action->step(dt);
            if (m_elements[i].currentActionSalvaged) {
                // Removed during its own step: the salvage reference is the last one.
                m_elements[i].currentAction = 0;
                action->release();
            } else if (action->isDone()) {
                action->stop();
                m_elements[i].currentAction = 0;
                removeAction(action);
            }
            m_elements[i].currentAction = 0;
            // The target lost all its actions during this step, so the rest of the loop is
            // skipped.
            if (m_bCurrentTargetSalvaged && m_elements[i].count == 0) break;
        }
        m_currentElement = kNoElement;
        if (m_bCurrentTargetSalvaged && m_elements[i].count == 0) deleteElement(&m_elements[i]);
    }
    m_bWalking = false;
    if (m_deadElements * 4 > m_elements.size()) compact();
}

} // namespace cocos2d
