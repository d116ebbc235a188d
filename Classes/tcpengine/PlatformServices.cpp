/*
 * Implements the platform services over the engine's shared user defaults and file utilities and
 * holds the single installed instance. install stores a pointer that get hands back; it takes no
 * ownership, and a second install replaces the first.
 */
#include "tcpengine/PlatformServices.h"

#include <algorithm>
#include <vector>

#include "CCFileUtils.h"
#include "CCUserDefault.h"

namespace velkor {

namespace {
PlatformServices* s_services = nullptr;
}

// Only the pointer is kept; the caller keeps the object alive for as long as get may be used.
void PlatformServices::install(PlatformServices* services) { s_services = services; }
PlatformServices* PlatformServices::get() { return s_services; }

std::string EnginePlatformServices::getStringForKey(const char* key) {
    return cocos2d::CCUserDefault::sharedUserDefault()->getStringForKey(key);
}

void EnginePlatformServices::setStringForKey(const char* key, const std::string& value) {
    cocos2d::CCUserDefault::sharedUserDefault()->setStringForKey(key, value);
}

int EnginePlatformServices::getIntegerForKey(const char* key) {
    return cocos2d::CCUserDefault::sharedUserDefault()->getIntegerForKey(key);
}

void EnginePlatformServices::setIntegerForKey(const char* key, int value) {
    cocos2d::CCUserDefault::sharedUserDefault()->setIntegerForKey(key, value);
}

void EnginePlatformServices::flush() { cocos2d::CCUserDefault::sharedUserDefault()->flush(); }

// Both packages unpack into one folder and each success adds it again: it
// must stand first exactly once.
void EnginePlatformServices::addSearchPathFirst(const std::string& folder) {
    cocos2d::CCFileUtils* files = cocos2d::CCFileUtils::sharedFileUtils();
    std::vector<std::string> paths = files->getSearchPaths();
    // Adds a trailing slash so that "res" and "res/" count as the same entry; an empty folder
    // stays empty.
    const std::string slashed = folder.empty() || folder.back() == '/' ? folder : folder + "/";
    // Removes every existing copy, so repeated calls leave a single entry at the front.
    std::erase(paths, slashed);
    paths.insert(paths.begin(), slashed);
    files->setSearchPaths(paths);
}

std::string EnginePlatformServices::getWritablePath() {
    return cocos2d::CCFileUtils::sharedFileUtils()->getWritablePath();
}

}  // namespace velkor
