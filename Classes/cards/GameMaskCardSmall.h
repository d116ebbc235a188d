#ifndef VELKOR_CARDS_GAMEMASKCARDSMALL_H
#define VELKOR_CARDS_GAMEMASKCARDSMALL_H

// A general's small picture cut to the shape of the mask image "zzt.png":
// the player's portrait, made from the general chosen as avatar.

#include "CCLayer.h"

namespace velkor {

class CGameMaskCardSmall : public cocos2d::CCLayer {
public:
    // The third value is not used.
    static CGameMaskCardSmall* create(int tid, int star, int unused = 0);
    bool initWithGeneral(int tid, int star);
};

}  // namespace velkor

#endif
