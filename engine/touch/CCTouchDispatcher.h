#ifndef VELKOR_ENGINE_CCTOUCHDISPATCHER_H
#define VELKOR_ENGINE_CCTOUCHDISPATCHER_H

#include <vector>

#include "CCSet.h"
#include "CCTouchDelegateProtocol.h"

namespace cocos2d {

enum { CCTOUCHBEGAN, CCTOUCHMOVED, CCTOUCHENDED, CCTOUCHCANCELLED, ccTouchMax };
enum { kCCTouchesAllAtOnce, kCCTouchesOneByOne };
typedef int ccTouchesMode;

// What the view calls with each batch of touches.
class EGLTouchDelegate {
public:
    virtual ~EGLTouchDelegate() = default;
    virtual void touchesBegan(CCSet* touches, CCEvent* pEvent) = 0;
    virtual void touchesMoved(CCSet* touches, CCEvent* pEvent) = 0;
    virtual void touchesEnded(CCSet* touches, CCEvent* pEvent) = 0;
    virtual void touchesCancelled(CCSet* touches, CCEvent* pEvent) = 0;
};

// One registration: the delegate (retained), its priority and, for targeted
// delegates, whether it swallows and which touches it has claimed.
class CCTouchHandler : public CCObject {
public:
    CCTouchHandler(CCTouchDelegate* delegate, int priority, bool targeted, bool swallows);
    ~CCTouchHandler();
    CCTouchDelegate* getDelegate() const { return m_pDelegate; }
    int getPriority() const { return m_nPriority; }
    void setPriority(int priority) { m_nPriority = priority; }
    bool isTargeted() const { return m_bTargeted; }
    bool isSwallowsTouches() const { return m_bSwallowsTouches; }
    CCSet* getClaimedTouches() { return &m_claimed; }

private:
    CCTouchDelegate* m_pDelegate;
    int m_nPriority;
    bool m_bTargeted;
    bool m_bSwallowsTouches;
    CCSet m_claimed;
};

// Delivers touches to delegates in priority order (lower numbers first; among
// equal priorities the latest registration first). Targeted delegates are
// asked before standard ones. Registrations changed during a dispatch take
// effect when it ends.
class CCTouchDispatcher : public CCObject, public EGLTouchDelegate {
public:
    CCTouchDispatcher() = default;
    ~CCTouchDispatcher();
    bool init() { return true; }

    bool isDispatchEvents() const { return m_bDispatchEvents; }
    void setDispatchEvents(bool bDispatchEvents) { m_bDispatchEvents = bDispatchEvents; }

    void addStandardDelegate(CCTouchDelegate* pDelegate, int nPriority);
    void addTargetedDelegate(CCTouchDelegate* pDelegate, int nPriority, bool bSwallowsTouches);
    void removeDelegate(CCTouchDelegate* pDelegate);
    void removeAllDelegates();
    void setPriority(int nPriority, CCTouchDelegate* pDelegate);
    CCTouchHandler* findHandler(CCTouchDelegate* pDelegate);

    void touches(CCSet* pTouches, CCEvent* pEvent, unsigned int uIndex);
    void touchesBegan(CCSet* touches, CCEvent* pEvent) override;
    void touchesMoved(CCSet* touches, CCEvent* pEvent) override;
    void touchesEnded(CCSet* touches, CCEvent* pEvent) override;
    void touchesCancelled(CCSet* touches, CCEvent* pEvent) override;

private:
    typedef std::vector<CCTouchHandler*> Handlers;
    void addHandler(CCTouchHandler* handler);
    void forceAddHandler(CCTouchHandler* handler);
    void forceRemoveDelegate(CCTouchDelegate* pDelegate);
    void forceRemoveAllDelegates();
    static CCTouchHandler* find(Handlers& list, CCTouchDelegate* pDelegate);
    void dispatchTargeted(CCSet* pTouches, CCSet* pMutableTouches, CCEvent* pEvent, unsigned int uIndex);
    void dispatchStandard(CCSet* pTouches, CCEvent* pEvent, unsigned int uIndex);

    Handlers m_targeted;
    Handlers m_standard;
    Handlers m_toAdd;
    std::vector<CCTouchDelegate*> m_toRemove;
    bool m_bLocked = false;
    bool m_bToQuit = false;
    bool m_bDispatchEvents = true;
};

} // namespace cocos2d

#endif
