// The user-defaults file (UserDefault.xml in the writable folder), read at
// start, its keys read back and one written.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "CCUserDefault.h"
#include "fuzz/FuzzSupport.h"

namespace {

// A full file with escaped text and every value type read below, one with an empty element and an
// empty text, and one whose root has another name.
std::vector<std::string> seeds() {
    return {
        "<?xml version=\"1.0\" encoding=\"utf-8\"?><userDefaultRoot><lastLoginState>3</lastLoginState>"
        "<deviceToken>ab&lt;cd&gt;</deviceToken><heronum>42</heronum><volume>0.25</volume><bgm>true</bgm>"
        "</userDefaultRoot>",
        "<userDefaultRoot><heronum/><name></name></userDefaultRoot>",
        "<?xml version=\"1.0\"?><other/>",
    };
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::setUp(seeds());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The input replaces the file the class reads; purging drops the shared instance so the next
    // call reads this file instead of reusing the last one.
    fuzz::writeFile(cocos2d::CCUserDefault::getXMLFilePath(), data, size);
    cocos2d::CCUserDefault::purgeSharedUserDefault();
    cocos2d::CCUserDefault* defaults = cocos2d::CCUserDefault::sharedUserDefault();
    defaults->getIntegerForKey("lastLoginState", 0);
    defaults->getStringForKey("deviceToken");
    defaults->getFloatForKey("volume", 1);
    // "ratio" is in no seed, so its default path is taken unless the input supplies it.
    defaults->getDoubleForKey("ratio", 0);
    defaults->getBoolForKey("bgm", false);
    // Written last, so the possibly malformed file is also rewritten.
    defaults->setIntegerForKey("heronum", 7);
    return 0;
}
