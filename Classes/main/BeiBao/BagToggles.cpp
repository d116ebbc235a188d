/*
 * Keeps the toggle list as a function-local static, made on the first call.
 */
#include "main/BeiBao/BagToggles.h"

namespace velkor {

std::vector<cocos2d::CCMenuItemToggle*>& bagToggles() {
    static std::vector<cocos2d::CCMenuItemToggle*> toggles;
    return toggles;
}

void clearBagToggles() { bagToggles().clear(); }

}  // namespace velkor
