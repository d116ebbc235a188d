#ifndef VELKOR_ENGINE_CCACTIONMANAGER_H
#define VELKOR_ENGINE_CCACTIONMANAGER_H

#include <list>
#include <unordered_map>

#include "CCArray.h"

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
    struct Element {
        CCObject* target = 0;
        CCArray actions;
        int actionIndex = -1;
        CCAction* currentAction = 0;
        bool currentActionSalvaged = false;
        bool paused = false;
    };
    typedef std::list<Element> Elements;

    Element* find(CCObject* target);
    void removeActionAtIndex(unsigned int uIndex, Element* pElement);
    void deleteElement(Element* pElement);

    Elements m_elements;
    std::unordered_map<CCObject*, Elements::iterator> m_byTarget;
    Element* m_pCurrentTarget = 0;
    bool m_bCurrentTargetSalvaged = false;
};

} // namespace cocos2d

#endif
