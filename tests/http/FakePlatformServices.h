/*
 * Stands in for the platform services in tests: each call lands in a public member the test can
 * read or preset, and fixed numbers come back for the app version and the last login type.
 */
#ifndef VELKOR_TESTS_HTTP_FAKEPLATFORMSERVICES_H
#define VELKOR_TESTS_HTTP_FAKEPLATFORMSERVICES_H

// User defaults in maps, search paths in a list, a writable folder of the
// test's choice.

#include "support/TempDir.h"
#include <map>
#include <string>
#include <vector>

#include "tcpengine/PlatformServices.h"

class FakePlatformServices : public velkor::PlatformServices {
public:
    // A key never set reads as an empty string, and map operator[] adds it to strings as it does.
    std::string getStringForKey(const char* key) override { return strings[key]; }
    void setStringForKey(const char* key, const std::string& value) override { strings[key] = value; }
    int getIntegerForKey(const char* key) override { return ints[key]; }
    void setIntegerForKey(const char* key, int value) override { ints[key] = value; }
    void flush() override { ++flushes; }
    // Appends in call order and keeps duplicates.
    void addSearchPathFirst(const std::string& folder) override { searchPaths.push_back(folder); }
    std::string getWritablePath() override { return writable; }
    int appVersion() override { return 123; }
    int lastLoginType() override { return 1; }

    std::map<std::string, std::string> strings;
    std::map<std::string, int> ints;
    std::vector<std::string> searchPaths;
    std::string writable = scratchFolder("writable") + "/";
    int flushes = 0;
};

#endif
