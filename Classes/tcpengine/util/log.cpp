/*
 * Writes log lines at or above a minimum level to a file per local day in a set folder, or to
 * standard output without one, and deletes old day files. log_init stores the level atomically and
 * copies the folder under a mutex. Each log_write reads both, stamps the line with Clock time, and
 * opens, appends to and closes the day file for that one line. log_clean scans a folder, considers
 * only names shaped like a day file, and removes those keepDayFile rejects.
 */
#include "tcpengine/util/log.h"

#include "tcpengine/util/Clock.h"

#include "PrivateFiles.h"

#include <dirent.h>

#include <atomic>
#include <cctype>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>

namespace {

constexpr const char* kLevelNames[] = {"DEBUG", "WARNING", "NOTICE", "ERROR"};
constexpr size_t kFolderMax = 128;
constexpr size_t kDayFileNameLength = 14;  // "YYYY-MM-DD.log"

std::atomic<int> s_minLevel{0};
std::mutex s_folderLock;  // trivially destructible: threads may log while the process exits
char s_folder[kFolderMax] = "";

std::tm localTime(std::time_t when) {
    std::tm tm{};
    localtime_r(&when, &tm);
    return tm;
}

std::string folder() {
    std::lock_guard<std::mutex> lock(s_folderLock);
    return s_folder;
}

const char* levelName(int level) {
    return level >= 0 && level < static_cast<int>(std::size(kLevelNames)) ? kLevelNames[level] : "UNKNOWN";
}

bool isDayFileName(const char* name) {
    static constexpr char kShape[] = "dddd-dd-dd.log";
    if (std::strlen(name) != kDayFileNameLength) return false;
    for (size_t i = 0; i < kDayFileNameLength; ++i) {
        const bool ok = kShape[i] == 'd' ? std::isdigit(static_cast<unsigned char>(name[i])) != 0 : name[i] == kShape[i];
        if (!ok) return false;
    }
    return true;
}

bool isLeap(int year) { return year % 400 == 0 || (year % 4 == 0 && year % 100 != 0); }

int monthLength(int month, int year) {
    if (month == 2) return isLeap(year) ? 29 : 28;
    // Before August odd months have 31 days, from August on even ones do: July (7) gives 31,
    // August (8) gives 31, September (9) gives 30.
    return (month < 8) == (month % 2 == 1) ? 31 : 30;
}

// Whether a day file dated y2-m2-d2 stays when today is y-m-d: only files of
// this year that are less than 3 days old.
bool keepDayFile(int y, int m, int d, int y2, int m2, int d2) {
    if (y2 != y) return false;
    int age = 0;
    if (m2 == m) {
        age = d - d2;
    } else if (m - m2 >= 2) {
        return false;
    } else {
        // Previous month: the age counts across the month's end, e.g. today March 1 and a file of
        // February 28 in a non-leap year gives 1 + 28 − 28 = 1, so it stays.
        age = d + monthLength(m2, y) - d2;
    }
    return age < 3;
}

}  // namespace

void log_init(int level, const char* dir) {
    s_minLevel.store(level);
    if (!dir) return;
    std::lock_guard<std::mutex> lock(s_folderLock);
    std::snprintf(s_folder, sizeof s_folder, "%s", dir);
}

std::string log_day_file(std::time_t when) {
    const std::string dir = folder();
    if (dir.empty()) return {};
    char date[64];
    const std::tm tm = localTime(when);
    std::strftime(date, sizeof date, "%Y-%m-%d", &tm);
    char path[256];
    // The folder and the date are joined with no separator added, so the folder must end with its
    // own.
    std::snprintf(path, sizeof path, "%s%s.log", dir.c_str(), date);
    return path;
}

void log_write(int level, const char* file, int line, const char* function, const char* format, ...) {
    if (level < s_minLevel.load()) return;
    const std::time_t now = static_cast<std::time_t>(Clock::nowMs() / 1000);
    char stamp[64];
    const std::tm tm = localTime(now);
    std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M:%S", &tm);

    const std::string path = log_day_file(now);
    // Opening the file for each line means a line written after midnight goes to the new day's
    // file.
    FILE* out = path.empty() ? stdout : cocos2d::openPrivateFile(path, "a");
    // If the day file cannot be opened, the line is dropped without notice.
    if (!out) return;
    std::fprintf(out, "[%s][%s] (%s:%d:%s)  ", stamp, levelName(level), file, line, function);
    va_list args;
    va_start(args, format);
    std::vfprintf(out, format, args);
    va_end(args);
    std::fputc('\n', out);
    std::fflush(out);
    if (out != stdout) std::fclose(out);
}

void _assert(const char* expression, const char* file, int line) {
    log_write(LOG_ERROR, file, line, "_assert", "=== ASSERTION FAILED ===");
    log_write(LOG_ERROR, file, line, "_assert", "==> %s:%d '%s' is not true", file, line, expression);
    log_write(LOG_ERROR, file, line, "_assert", "(forcing SIGSEGV in order to print the stack trace)");
    std::abort();
}

void log_clean(const char* dir) {
    log_clean(dir, localTime(static_cast<std::time_t>(Clock::nowMs() / 1000)));
}

void log_clean(const char* dir, const std::tm& today) {
    DIR* d = opendir(dir);
    if (!d) return;
    const int y = today.tm_year + 1900;
    const int m = today.tm_mon + 1;
    while (const dirent* entry = readdir(d)) {
        if (!isDayFileName(entry->d_name)) continue;
        int y2 = 0, m2 = 0, d2 = 0;
        // isDayFileName has already checked the digits and dashes, so all three fields parse.
        std::sscanf(entry->d_name, "%d-%d-%d", &y2, &m2, &d2);
        if (keepDayFile(y, m, today.tm_mday, y2, m2, d2)) continue;
        char path[256];
        // As in log_day_file, the folder is expected to end with its separator.
        std::snprintf(path, sizeof path, "%s%s", dir, entry->d_name);
        std::remove(path);
    }
    closedir(d);
}

std::string maskSecret(const std::string& secret) {
    return "***(" + std::to_string(secret.size()) + " bytes)";
}

CLogMgr* CLogMgr::getInstance() {
    // Created once on first call and never freed.
    static CLogMgr* instance = new CLogMgr();
    return instance;
}
