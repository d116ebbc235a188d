#ifndef VELKOR_CARDS_EQUIPCARDINFO_H
#define VELKOR_CARDS_EQUIPCARDINFO_H

// The fates an equipment template takes part in, one framed row each, the
// first fate (smallest id) at the top under a heading: the portrait and name
// of the general who owns the fate (its first member), the fate's name and
// its texts. A fate without members has no owner to show and is left out.

#include "CCNode.h"

namespace velkor {

class CEquipCardInfo : public cocos2d::CCNode {
public:
    static CEquipCardInfo* create();

    // Adds the rows of the template's fates; rows of an earlier call stay.
    void setFateInfo(int tid);
};

}  // namespace velkor

#endif
