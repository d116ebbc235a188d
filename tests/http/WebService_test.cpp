/*
 * Checks the percent encoder and the two address builders against the client settings. Tests that
 * change settings hold a SettingsGuard, which copies the settings on entry and assigns them back
 * when it goes out of scope, however the test ends.
 */
#include "tcpengine/http/WebService.h"

#include <gtest/gtest.h>

#include "data/ClientSettings.h"

namespace {

struct SettingsGuard {
    ClientSettings saved = ClientSettings::current();
    ~SettingsGuard() { ClientSettings::current() = saved; }
};

TEST(WebService, PercentEncodesEverythingButUnreservedCharacters) {
    struct Case { const char* in; const char* out; };
    // Letters, digits and -._~ pass through; every other byte, % included, becomes % and two
    // uppercase hex digits, so a three-byte UTF-8 character yields three escapes.
    static const Case kCases[] = {
        {"abcXYZ019-._~", "abcXYZ019-._~"},
        {"a b&c=d?e/f", "a%20b%26c%3Dd%3Fe%2Ff"},
        {"../%", "..%2F%25"},
        {"\xe4\xb8\xad", "%E4%B8%AD"},
        {"", ""},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(velkor::urlEncode(c.in), c.out);
    }
}

TEST(WebService, AddressesUseTheConfiguredHostPortAndScheme) {
    SettingsGuard guard;
    auto& s = ClientSettings::current();
    s.webServiceHost = "example.test";
    // Port 0 leaves the port out of the address; 8443 is appended after a colon.
    s.webServicePort = 0;
    s.webServiceHttps = true;
    EXPECT_EQ(velkor::webServiceUrl("/api/Server"), "https://example.test/api/Server");
    s.webServicePort = 8443;
    EXPECT_EQ(velkor::webServiceUrl("/api/Server"), "https://example.test:8443/api/Server");
    s.webServiceHttps = false;
    s.webServicePort = 0;
    // Packages never leave HTTPS, whatever the page setting says.
    EXPECT_EQ(velkor::webServiceHttpsUrl("/resources/version?t=lua&s=3"),
              "https://example.test/resources/version?t=lua&s=3");
}

// Plain HTTP is a test service's on this machine: asked for anywhere else,
// the pages stay on HTTPS.
TEST(WebService, PlainHttpOnlyForALoopbackHostThatAsksForIt) {
    SettingsGuard guard;
    auto& s = ClientSettings::current();
    s.webServicePort = 8080;
    struct Case {
        const char* host;
        bool https;
        const char* url;
    };
    // Loopback means any 127.x.x.x address, localhost in any letter case, or ::1, and an IPv6 host
    // is put in brackets either way. A host that only starts like one, an empty host, or any host
    // with https set stays on HTTPS.
    static const Case kCases[] = {
        {"127.0.0.1", false, "http://127.0.0.1:8080/api/Server"},
        {"127.200.3.4", false, "http://127.200.3.4:8080/api/Server"},
        {"localhost", false, "http://localhost:8080/api/Server"},
        {"LocalHost", false, "http://LocalHost:8080/api/Server"},
        {"::1", false, "http://[::1]:8080/api/Server"},
        {"127.0.0.1", true, "https://127.0.0.1:8080/api/Server"},
        {"example.test", false, "https://example.test:8080/api/Server"},
        {"128.0.0.1", false, "https://128.0.0.1:8080/api/Server"},
        {"localhost.example.test", false, "https://localhost.example.test:8080/api/Server"},
        {"127.0.0.1.example.test", false, "https://127.0.0.1.example.test:8080/api/Server"},
        {"::2", false, "https://[::2]:8080/api/Server"},
        {"", false, "https://:8080/api/Server"},
    };
    for (const Case& c : kCases) {
        // The same host appears with both flags, so the trace names both.
        SCOPED_TRACE(std::string(c.host) + (c.https ? " https" : " http"));
        s.webServiceHost = c.host;
        s.webServiceHttps = c.https;
        EXPECT_EQ(velkor::webServiceUrl("/api/Server"), c.url);
    }
}

}  // namespace
