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
    s.webServicePort = 0;
    s.webServiceHttps = true;
    EXPECT_EQ(velkor::webServiceUrl("/api/Server"), "https://example.test/api/Server");
    s.webServicePort = 8443;
    EXPECT_EQ(velkor::webServiceUrl("/api/Server"), "https://example.test:8443/api/Server");
    s.webServiceHttps = false;
    s.webServicePort = 0;
    EXPECT_EQ(velkor::webServiceUrl("/api/Server"), "http://example.test/api/Server");
    // Packages never leave HTTPS, whatever the page setting says.
    EXPECT_EQ(velkor::webServiceHttpsUrl("/resources/version?t=lua&s=3"),
              "https://example.test/resources/version?t=lua&s=3");
}

}  // namespace
