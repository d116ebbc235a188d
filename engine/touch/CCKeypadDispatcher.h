#ifndef VELKOR_ENGINE_CCKEYPADDISPATCHER_H
#define VELKOR_ENGINE_CCKEYPADDISPATCHER_H

#include <vector>

#include "CCObject.h"

namespace cocos2d {

class CCKeypadDelegate {
public:
    virtual ~CCKeypadDelegate() = default;
    virtual void keyBackClicked() {}
    virtual void keyMenuClicked() {}
};

enum ccKeypadMSGType { kTypeBackClicked = 1, kTypeMenuClicked };

// Delivers the back and menu keys to every registered delegate; changes made
// during a delivery take effect when it ends.
class CCKeypadDispatcher : public CCObject {
public:
    ~CCKeypadDispatcher();
    void addDelegate(CCKeypadDelegate* pDelegate);
    void removeDelegate(CCKeypadDelegate* pDelegate);
    void forceAddDelegate(CCKeypadDelegate* pDelegate);
    void forceRemoveDelegate(CCKeypadDelegate* pDelegate);
    bool dispatchKeypadMSG(ccKeypadMSGType nMsgType);

private:
    std::vector<CCKeypadDelegate*> m_delegates;
    std::vector<CCKeypadDelegate*> m_toAdd;
    std::vector<CCKeypadDelegate*> m_toRemove;
    bool m_bLocked = false;
};

} // namespace cocos2d

#endif
