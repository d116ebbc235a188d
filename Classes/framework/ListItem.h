#ifndef VELKOR_FRAMEWORK_LISTITEM_H
#define VELKOR_FRAMEWORK_LISTITEM_H

// A pooled row of a clipped list. The list keeps a few rows and moves them
// as the content scrolls; each row loads the data of the index it shows.
// Controls inside a row take the touch priority just before their dialog's
// back layer, so rows can be tapped while the dialog swallows every other
// touch, and they ignore a tap while the class-wide lock flag is set (a
// touch that began outside the list's visible rectangle).

#include "CCNode.h"

namespace velkor {

class IListItem : public cocos2d::CCNode {
public:
    // Fills the row with the data of index; false when the index has none.
    virtual bool load(int index) = 0;
    virtual void onSelected(int /*index*/) {}
    // x and y relative to the row's top-left corner (y negative inside).
    virtual void onTouch(int index, int /*x*/, int /*y*/) { onSelected(index); }
    // Fills the empty node with the panel that opens under the row; false
    // when the row does not expand.
    virtual bool expand(int /*index*/, cocos2d::CCNode* /*panel*/) { return false; }

    static bool getLockFlag() { return s_lockFlag; }
    static void setLockFlag(bool lock) { s_lockFlag = lock; }

private:
    static inline bool s_lockFlag = false;
};

}  // namespace velkor

#endif
