#ifndef VELKOR_CARDS_LINEUPINTERFACES_H
#define VELKOR_CARDS_LINEUPINTERFACES_H

// What the lineup scenes' main layers ask of the screens they hold: the
// formation screen (CzhengFaStaticLayer) and the team screen
// (TeamStaticLayer). The layers keep the screen by these and call nothing
// else, so they need not know the screens' classes.

#include "framework/ShowMessage.h"

namespace velkor {

// The formation screen: redraws the grid from the team and the formation in
// use. A changed formation card redraws the same way, whatever its values.
class CFromationSetInfoInterface : public CGameInterface {
public:
    virtual void reflushFomation(int* value) = 0;
    virtual void reflushGeneral() = 0;
};

// The team screen: rebuilds its pages from the lineup.
class CTeamInterface : public CGameInterface {
public:
    virtual void reLoadInfo() = 0;
};

}  // namespace velkor

#endif
