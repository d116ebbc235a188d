/*
 * Tests of the device-identity functions against a FakeDevice. The fixture installs the fake
 * before each test and removes it after, so every free function reads the fake's fields. The tests
 * cover the version number and text, the id and model copied into a caller's buffer, and typed
 * native settings kept in the fake's value map.
 */
#include "login/DeviceIdentity.h"

#include <gtest/gtest.h>

#include <cstring>

#include "SignInTestSupport.h"

namespace {

class DeviceIdentityTest : public ::testing::Test {
protected:
    void SetUp() override { DeviceIdentity::install(&device); }
    // Uninstalling stops a later test from reading a FakeDevice that no longer exists.
    void TearDown() override { DeviceIdentity::install(nullptr); }
    FakeDevice device;
};

TEST_F(DeviceIdentityTest, TheVersionNumberWithOrWithoutItsText) {
    struct Case {
        const char* text;
        unsigned number;
    };
    // The number is built part by part as number times ten plus the part. "1.2.3" gives 1, 12,
    // then 123. "1.10.2" gives 1, then 20, then 202. Empty text gives 0.
    for (const Case& c : {Case{"1.2.3", 123}, Case{"2", 2}, Case{"1.10.2", 202}, Case{"", 0}}) {
        SCOPED_TRACE(c.text);
        device.version = c.text;
        char buffer[256];
        // Filling the buffer with 'x' first shows whether the call wrote into it; with empty
        // version text the buffer must stay untouched.
        std::memset(buffer, 'x', sizeof buffer);
        EXPECT_EQ(getAppVersion(buffer), c.number);
        if (*c.text) EXPECT_STREQ(buffer, c.text);
        else EXPECT_EQ(buffer[0], 'x') << "no version text: the buffer as it was";
        // A null buffer still yields the number, so the caller's buffer is optional.
        EXPECT_EQ(getAppVersion(nullptr), c.number);
    }
    // With no device installed the number falls to 0.
    DeviceIdentity::install(nullptr);
    EXPECT_EQ(getAppVersion(nullptr), 0u) << "no device: no version";
}

TEST_F(DeviceIdentityTest, TheIdAndModelFillTheCallersBuffer) {
    char id[256] = {}, model[256] = {};
    getDeviceUUID(id);
    getDeviceModel(model);
    EXPECT_STREQ(id, device.id.c_str());
    EXPECT_STREQ(model, "Linux desktop");
    // An overlong text is cut to the buffer the callers hand.
    device.model = std::string(300, 'm');
    getDeviceModel(model);
    EXPECT_EQ(std::strlen(model), 255u);
}

TEST_F(DeviceIdentityTest, NativeSettingsByTypedKey) {
    // A key never written reads as an empty string.
    EXPECT_EQ(getNSUserDefaultString("deviceToken"), "");
    IosGetNSUserDefault::setStringAndKeyInNSUserDefault("deviceToken", "ab12");
    IosGetNSUserDefault::setLongAndKeyInNSUserDefault("count", -42);
    IosGetNSUserDefault::setBoolAndKeyInNSUserDefault("flag", true);
    EXPECT_EQ(getNSUserDefaultString("deviceToken"), "ab12");
    EXPECT_EQ(IosGetNSUserDefault::getLongByKeyInNSUserDefault("count"), -42);
    EXPECT_TRUE(IosGetNSUserDefault::getBoolByKeyInNSUserDefault("flag"));
    // Absent keys read as false for bools and 0 for longs.
    EXPECT_FALSE(IosGetNSUserDefault::getBoolByKeyInNSUserDefault("absent"));
    EXPECT_EQ(IosGetNSUserDefault::getLongByKeyInNSUserDefault("absent"), 0);
    // A null key reads as absent and writes nothing; a null value writes nothing.
    const size_t stored = device.values.size();
    IosGetNSUserDefault::setStringAndKeyInNSUserDefault(nullptr, "x");
    // A null value must leave the earlier "ab12" in place, as checked two lines below.
    IosGetNSUserDefault::setStringAndKeyInNSUserDefault("deviceToken", nullptr);
    IosGetNSUserDefault::setLongAndKeyInNSUserDefault(nullptr, 1);
    EXPECT_EQ(device.values.size(), stored);
    EXPECT_EQ(getNSUserDefaultString("deviceToken"), "ab12");
    // found starts true so that the call has to clear it for a null key.
    bool found = true;
    EXPECT_EQ(IosGetNSUserDefault::getStringByKeyInNSUserDefault(nullptr, &found), "");
    EXPECT_FALSE(found);
}

}  // namespace
