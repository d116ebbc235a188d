#ifndef VELKOR_MAIN_BEIBAO_BAGTOGGLES_H
#define VELKOR_MAIN_BEIBAO_BAGTOGGLES_H

// The bag rows' shared toggle list: every choice toggle a bag row makes is
// appended to one process-wide list, which the bag's confirm button, the
// level-up's material dialog and the bag layer leaving over a covered screen
// empty again. Nothing is read through the list, so it holds no reference on
// its toggles and emptying it leaves them as they are.

#include <vector>

namespace cocos2d {
class CCMenuItemToggle;
}

namespace velkor {

std::vector<cocos2d::CCMenuItemToggle*>& bagToggles();
void clearBagToggles();

}  // namespace velkor

#endif
