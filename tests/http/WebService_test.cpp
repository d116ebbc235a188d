#include "tcpengine/http/WebService.h"

#include <gtest/gtest.h>

namespace {

struct SettingsGuard {
    velkor::WebServiceSettings saved = velkor::webServiceSettings();
    ~SettingsGuard() { velkor::webServiceSettings() = saved; }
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
    auto& s = velkor::webServiceSettings();
    s.host = "example.test";
    s.port = 443;
    s.https = true;
    EXPECT_EQ(velkor::webServiceUrl("/api/Server"), "https://example.test/api/Server");
    s.port = 8443;
    EXPECT_EQ(velkor::webServiceUrl("/api/Server"), "https://example.test:8443/api/Server");
    s.https = false;
    s.port = 80;
    EXPECT_EQ(velkor::webServiceUrl("/api/Server"), "http://example.test/api/Server");
    // Packages never leave HTTPS, whatever the page setting says.
    EXPECT_EQ(velkor::webServiceHttpsUrl("/resources/version?t=lua&s=3"),
              "https://example.test:80/resources/version?t=lua&s=3");
}

}  // namespace
