#ifndef VELKOR_ENGINE_CCACTIONMANAGER_H
#define VELKOR_ENGINE_CCACTIONMANAGER_H

#include <unordered_map>
#include <vector>

#include "CCObject.h"

namespace cocos2d {

class CCAction;
class CCNode;
class CCSet;

// Steps every running action once a frame (it is scheduled at system
// priority). Targets are retained while they have actions. An action may stop
// itself, other actions or its target's actions from inside its own step.
class CCActionManager : public CCObject {
public:
    CCActionManager() = default;
    ~CCActionManager();

    void addAction(CCAction* pAction, CCNode* pTarget, bool paused);
    void removeAllActions();
    void removeAllActionsFromTarget(CCObject* pTarget);
    void removeAction(CCAction* pAction);
    void removeActionByTag(unsigned int tag, CCObject* pTarget);
    CCAction* getActionByTag(unsigned int tag, CCObject* pTarget);
    unsigned int numberOfRunningActionsInTarget(CCObject* pTarget);
    void pauseTarget(CCObject* pTarget);
    void resumeTarget(CCObject* pTarget);
    CCSet* pauseAllRunningActions();
    void resumeTargets(CCSet* targetsToResume);

    void update(float dt) override;

private:
    // One target's running actions. Most targets run one to three at once,
    // so those sit in the element itself; more move to the heap. The element
    // holds a reference to each action and to its target.
    struct Element {
        static const unsigned int kFewActions = 3;
        CCAction** actions() { return spilled ? more.data() : few; }
        unsigned int indexOf(CCAction* action);
        void add(CCAction* action);
        // Takes the action out of the list without releasing it.
        CCAction* takeAt(unsigned int index);
        // Empties the list and hands over its actions, unreleased.
        std::vector<CCAction*> takeAll();

        // 0 once the target lost its last action: the element then waits in
        // its place until the list is compacted.
        CCObject* target = 0;
        unsigned int count = 0;
        int actionIndex = -1;
        CCAction* currentAction = 0;
        bool currentActionSalvaged = false;
        bool paused = false;
        bool spilled = false;
        CCAction* few[kFewActions];
        std::vector<CCAction*> more;
    };
    static const size_t kNoElement = (size_t)-1;

    Element* find(CCObject* target);
    void removeActionAtIndex(unsigned int uIndex, Element* pElement);
    void deleteElement(Element* pElement);
    void compact();

    // Targets in the order they got their first action, which is the order
    // they are stepped in, held by value so that the frame's walk reads them
    // one after another. A deleted element is only marked (target 0), so a
    // walk in progress keeps its place; marked ones are dropped in batches.
    std::vector<Element> m_elements;
    size_t m_deadElements = 0;
    std::unordered_map<CCObject*, size_t> m_byTarget;
    size_t m_currentElement = kNoElement;
    bool m_bCurrentTargetSalvaged = false;
    bool m_bWalking = false;
};

} // namespace cocos2d

#endif
