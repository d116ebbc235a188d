/*
 * Checks the logger's file and console output, its daily file naming, level filtering, the cleanup
 * of old day files, and its small helpers. Every fixture test installs a fake clock, so each
 * written line gets a chosen local time, and TearDown points the logger back at standard output
 * once the temporary folder is gone.
 */
#include "tcpengine/util/log.h"

#include "support/TempDir.h"
#include "tcpengine/util/Clock.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>

namespace {

// The fake clock's reading in milliseconds, which the logger reads through fakeNow once the
// fixture installs it as the clock source.
std::atomic<int64_t> s_nowMs{0};
int64_t fakeNow() { return s_nowMs.load(); }

// Builds a local time as mktime does, so the expected day file names and stamps follow the test
// machine's time zone.
std::time_t localMoment(int y, int mo, int d, int h, int mi, int s) {
    std::tm tm{};
    tm.tm_year = y - 1900;
    tm.tm_mon = mo - 1;
    tm.tm_mday = d;
    tm.tm_hour = h;
    tm.tm_min = mi;
    tm.tm_sec = s;
    // A value of -1 lets mktime decide whether daylight saving applies on that date, so the hour
    // is never shifted by one.
    tm.tm_isdst = -1;
    return std::mktime(&tm);
}

std::string readFile(const std::filesystem::path& p) {
    std::ifstream in(p);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

std::set<std::string> filesIn(const std::filesystem::path& dir) {
    std::set<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(dir)) names.insert(e.path().filename().string());
    return names;
}

class LogTest : public ::testing::Test {
protected:
    // Each line written during a test is stamped from s_nowMs instead of the real time.
    void SetUp() override { Clock::setSource(fakeNow); }
    void TearDown() override {
        // Sends later lines to standard output, so no test writes into a folder that TempDir has
        // already removed.
        log_init(0, "");
        Clock::setSource(nullptr);
    }
    // The extra 250 ms falls inside the same second, so the expected stamps show that milliseconds
    // are not printed.
    void at(std::time_t t) { s_nowMs = static_cast<int64_t>(t) * 1000 + 250; }
    TempDir m_dir;
};

}  // namespace

TEST_F(LogTest, WritesOneFormattedLinePerCallToTheDayFile) {
    log_init(0, m_dir.folder().c_str());
    at(localMoment(2025, 7, 14, 9, 5, 3));
    log_write(LOG_ERROR, "Classes/x.cpp", 42, "void f(int)", "value %d of %s", 7, "seven");
    const char* noConversions = "no conversions";  // extra arguments are ignored
    log_write(LOG_DEBUG, "y.cpp", 1, "g", noConversions, 1, 2);
    EXPECT_EQ(readFile(m_dir.path() / "2025-07-14.log"),
              "[2025-07-14 09:05:03][ERROR] (Classes/x.cpp:42:void f(int))  value 7 of seven\n"
              "[2025-07-14 09:05:03][DEBUG] (y.cpp:1:g)  no conversions\n");
}

// 23:59:59 and 00:00:01 are two seconds apart but on different local days, and each line must land
// only in the file of its own day.
TEST_F(LogTest, CallsAroundMidnightGoToTwoDayFiles) {
    log_init(0, m_dir.folder().c_str());
    at(localMoment(2025, 12, 31, 23, 59, 59));
    LOGD("before");
    at(localMoment(2026, 1, 1, 0, 0, 1));
    LOGD("after");
    EXPECT_EQ(filesIn(m_dir.path()), (std::set<std::string>{"2025-12-31.log", "2026-01-01.log"}));
    EXPECT_NE(readFile(m_dir.path() / "2026-01-01.log").find("after"), std::string::npos);
    EXPECT_EQ(readFile(m_dir.path() / "2026-01-01.log").find("before"), std::string::npos);
}

// With minimum level 3, LOGD is dropped and LOGE is written, and the day file is only created by
// the first line that passes the filter.
TEST_F(LogTest, LinesBelowTheMinimumLevelOpenNoFile) {
    log_init(3, m_dir.folder().c_str());
    at(localMoment(2025, 7, 14, 9, 0, 0));
    LOGD("hidden");
    EXPECT_TRUE(filesIn(m_dir.path()).empty());
    LOGE("shown");
    EXPECT_EQ(filesIn(m_dir.path()).size(), 1u);
}

TEST_F(LogTest, WithoutAFolderLinesGoToStandardOutput) {
    log_init(0, "");
    at(localMoment(2025, 7, 14, 9, 0, 0));
    testing::internal::CaptureStdout();
    log_write(LOG_NOTICE, "z.cpp", 9, "h", "to stdout");
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(out, "[2025-07-14 09:00:00][NOTICE] (z.cpp:9:h)  to stdout\n");
    EXPECT_TRUE(filesIn(m_dir.path()).empty());
}

// With today at 2 March 2024, only day files named yyyy-mm-dd.log of this year that are 2 days old
// or less, or later in this month, survive; any other name is left untouched.
TEST_F(LogTest, CleanKeepsRecentDayFilesOfThisYearOnly) {
    struct Case {
        const char* name;
        bool kept;
    };
    // Today is 2 March of a leap year.
    const Case cases[] = {
        {"2024-03-02.log", true},   // today
        {"2024-02-29.log", true},   // age 2 across the leap day
        {"2024-02-28.log", false},  // age 3
        {"2024-01-31.log", false},  // two months back
        {"2023-03-02.log", false},  // another year
        {"2024-03-05.log", true},   // a later day of this month
        {"notes-2024.txt", true},   // 14 characters, not a day file
        {"2024-03-01.txt", true},   // date-like, not a log file
        {"2024-3-1.log", true},     // not the day file shape
        {"a.log", true},
    };
    // Creates each case as a one-byte file before log_clean runs.
    for (const auto& c : cases) std::ofstream(m_dir.path() / c.name) << "x";
    std::tm today{};
    today.tm_year = 2024 - 1900;
    // tm_mon counts from 0, so 2 is March.
    today.tm_mon = 2;
    today.tm_mday = 2;
    log_clean(m_dir.folder().c_str(), today);
    const auto left = filesIn(m_dir.path());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(left.count(c.name) == 1, c.kept);
    }
}

// Passes if log_clean returns without throwing or crashing on a folder that does not exist.
TEST_F(LogTest, CleanOfAMissingFolderDoesNothing) {
    log_clean((m_dir.folder() + "missing/").c_str());
}

TEST(LogDeathTest, FailedAssertionStopsTheProcess) {
    // An empty pattern matches any stderr text, so only the process's death is checked.
    EXPECT_DEATH(_assert("fd == chl->fd", "tcpengine.cpp", 12), "");
}

TEST(LogMaskTest, MaskedSecretsShowNothingOfTheirContent) {
    // Only the length appears, so even an empty secret gives a fixed form.
    EXPECT_EQ(maskSecret("0123456789abcdef"), "***(16 bytes)");
    EXPECT_EQ(maskSecret(""), "***(0 bytes)");
}

TEST(CLogMgrTest, LevelStaysZero) {
    EXPECT_EQ(CLogMgr::getInstance(), CLogMgr::getInstance());
    EXPECT_EQ(CLogMgr::getInstance()->getLogLevel(), 0);
}
