/*
 * Checks that ClientSettings starts with an empty upload host and that loadFromFile reads that
 * host from a JSON object while ignoring other keys. When the key is absent the call succeeds and
 * the field keeps its value. A missing file, text that does not parse, a top-level value that is
 * not an object, or a non-string host makes the call return false and leaves the field as it was.
 */
#include "data/ClientSettings.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>

TEST(ClientSettings, DefaultsLeaveEveryHostEmpty) {
    EXPECT_EQ(ClientSettings{}.debugLogUploadHost, "");
}

TEST(ClientSettings, LoadsKnownKeysAndRefusesBadFilesWithoutChange) {
    TempDir dir;
    struct Case {
        const char* name;
        const char* content;  // null: no file
        bool ok;
        const char* host;
    };
    const Case cases[] = {
        {"host set", R"({"debugLogUploadHost": "logs.example.test", "other": 1})", true, "logs.example.test"},
        {"key absent keeps the value", R"({})", true, "kept.test"},
        {"wrong type", R"({"debugLogUploadHost": 5})", false, "kept.test"},
        {"not an object", R"(["x"])", false, "kept.test"},
        {"not JSON", "{oops", false, "kept.test"},
        {"missing file", nullptr, false, "kept.test"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto path = dir.path() / "settings.json";
        // Removing the file before each case stops the file from an earlier case from being read
        // in the missing-file case.
        std::filesystem::remove(path);
        if (c.content) std::ofstream(path) << c.content;
        ClientSettings s;
        // Seeding a value before each load lets every case show whether loadFromFile changed the
        // field or left it alone.
        s.debugLogUploadHost = "kept.test";
        EXPECT_EQ(s.loadFromFile(path.string()), c.ok);
        EXPECT_EQ(s.debugLogUploadHost, c.host);
    }
}
