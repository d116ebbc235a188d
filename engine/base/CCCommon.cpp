/*
 * Logging and assertion reporting that write to standard error.
 */
#include <cstdarg>
#include <cstdio>

#include "CCMacros.h"

namespace cocos2d {

// One line per call on standard error.
void CCLog(const char* format, ...) {
    char buf[16 * 1024];
    va_list args;
    va_start(args, format);
    // Messages longer than the 16 KiB buffer are cut off; vsnprintf always terminates the text.
    std::vsnprintf(buf, sizeof buf, format, args);
    va_end(args);
    std::fprintf(stderr, "%s\n", buf);
}

void CCLuaLog(const char* message) { std::fprintf(stderr, "%s\n", message ? message : ""); }

void ccAssertFailed(const char* condition, const char* message, const char* file, int line) {
    // Logs first, so the message still appears where assert is disabled.
    CCLog("Assert failed: %s (%s) at %s:%d", message ? message : "", condition, file, line);
    assert(false && "engine assertion");
}

} // namespace cocos2d
