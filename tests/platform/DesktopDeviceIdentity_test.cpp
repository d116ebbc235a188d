/*
 * Tests DesktopDeviceIdentity's stored device id and native settings in a temporary folder, and
 * versionNumber's conversion of a version text to a number.
 */
#include "DesktopDeviceIdentity.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cctype>
#include <filesystem>
#include <fstream>

#include "login/DeviceIdentity.h"
#include "support/ScopedUmask.h"
#include "support/TempDir.h"

namespace {

TEST(DesktopDeviceIdentity, TheIdIsAnUpperCaseUuidKeptPrivateAndTheSameAcrossRuns) {
    TempDir dir;
    // The "data/" folder does not exist yet; the identity creates it, with mode 0700.
    const std::string folder = dir.folder() + "data/";
    std::string first;
    {
        DesktopDeviceIdentity identity(folder, "m", "1.0");
        first = identity.deviceId();
        // 36 characters with no lower-case letters, the length of a hyphenated UUID.
        EXPECT_EQ(first.size(), 36u);
        for (char c : first) EXPECT_FALSE(std::islower(static_cast<unsigned char>(c))) << first;
        EXPECT_EQ(modeOf(identity.idFile()), 0600);
        EXPECT_EQ(modeOf(folder), 0700);
    }
    DesktopDeviceIdentity again(folder, "m", "1.0");
    EXPECT_EQ(again.deviceId(), first);
    // Read once per process: the file going away changes nothing in this run.
    std::filesystem::remove(again.idFile());
    EXPECT_EQ(again.deviceId(), first);
    // A damaged file gives way to a new id.
    std::ofstream(again.idFile()) << "not an id";
    // A file that does not hold an id is replaced by a new id rather than read.
    DesktopDeviceIdentity fresh(folder, "m", "1.0");
    EXPECT_NE(fresh.deviceId(), first);
}

TEST(DesktopDeviceIdentity, NativeSettingsSurviveARestartInAPrivateFile) {
    TempDir dir;
    const std::string folder = dir.folder();
    {
        DesktopDeviceIdentity identity(folder, "m", "1.0");
        // A newline and a percent sign in the value must survive the write and the read back
        // unchanged.
        identity.setNativeValue("deviceToken", "ab12\ncd%34");
        EXPECT_EQ(modeOf(identity.settingsFile()), 0600);
    }
    DesktopDeviceIdentity again(folder, "m", "1.0");
    EXPECT_TRUE(again.hasNativeValue("deviceToken"));
    EXPECT_EQ(again.nativeValue("deviceToken"), "ab12\ncd%34");
    EXPECT_FALSE(again.hasNativeValue("other"));
}

TEST(DeviceIdentity, VersionNumbersWeighThePartsByPowersOfTen) {
    struct Case { const char* text; unsigned number; };
    // Each part counts by its place from the right: "1.10.2" gives 100 + 100 + 2 = 202. A part
    // that is not a number counts as 0, so "1.x.3" gives 103, and the empty text gives 0.
    static const Case kCases[] = {{"2", 2}, {"1.2.3", 123}, {"1.0", 10}, {"1.10.2", 202}, {"", 0}, {"1.x.3", 103}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(versionNumber(c.text), c.number);
    }
}

}  // namespace
