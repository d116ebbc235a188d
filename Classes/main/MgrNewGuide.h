#ifndef VELKOR_MAIN_MGRNEWGUIDE_H
#define VELKOR_MAIN_MGRNEWGUIDE_H

// The one entry that starts a new-player guide: it writes the guide state
// (page, step, flag) into the data store and asks the running scene to show
// the overlay, which then steps through the page's sub-steps by itself.
//
//   mode 0  the first guide, page 1 (the notice board's closing buttons on a
//           player's first sign-in)
//   mode 1  the guide of the player's level, when the guide script
//           ("newplayerguidebll.lua" getsubStepCountNew) has sub-steps for
//           that page; a failed script call starts nothing and is logged
// Any other mode does nothing.

#include "tcpengine/util/Uncopyable.h"

namespace velkor {

class CMgrNewGuide : public CUncopyable {
public:
    static constexpr int kFirstGuide = 0;
    static constexpr int kLevelGuide = 1;

    static CMgrNewGuide* getInstance();
    void startNewGuide(int mode);

private:
    CMgrNewGuide() = default;
    // Page 1 or the level's page from step 1, and the overlay shown.
    static void start(int page);
};

}  // namespace velkor

#endif
