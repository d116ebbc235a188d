#ifndef VELKOR_TCPENGINE_UTIL_LOG_H
#define VELKOR_TCPENGINE_UTIL_LOG_H

// The client's log: one line per call, appended to a file per local day in
// the log folder ("<folder>YYYY-MM-DD.log", the folder ending with its
// separator), or to standard output when no folder is set.
//
// Line format: "[<time>][<level>] (<file>:<line>:<function>)  <message>\n",
// the time as "%Y-%m-%d %H:%M:%S" local time.
//
// Never pass session keys, tokens, device ids or social account ids in the
// clear: log that they were received, or a masked form (maskSecret).

#include <ctime>
#include <string>

enum LogLevel { LOG_DEBUG = 0, LOG_WARNING = 1, LOG_NOTICE = 2, LOG_ERROR = 3 };

// Sets the minimum level; a non-null folder (at most 127 characters kept)
// sends lines to day files there, null keeps the current destination.
void log_init(int level, const char* folder);
void log_write(int level, const char* file, int line, const char* function, const char* format, ...)
    __attribute__((format(printf, 5, 6)));
// Logs the failed expression and stops the process abnormally, so that the
// system's crash report keeps the stack.
[[noreturn]] void _assert(const char* expression, const char* file, int line);
// Deletes the day files of the log that are not of this year or are 3 or
// more days old; other files of the folder are left alone.
void log_clean(const char* folder);
void log_clean(const char* folder, const std::tm& today);

// The day file a line written at `when` goes to ("" without a folder).
std::string log_day_file(std::time_t when);

// A stand-in for a secret in log lines: says that a value was there and how
// long it was, nothing of its content.
std::string maskSecret(const std::string& secret);

#define LOGD(...) log_write(LOG_DEBUG, __FILE__, __LINE__, __PRETTY_FUNCTION__, __VA_ARGS__)
#define LOGN(...) log_write(LOG_NOTICE, __FILE__, __LINE__, __PRETTY_FUNCTION__, __VA_ARGS__)
#define LOGE(...) log_write(LOG_ERROR, __FILE__, __LINE__, __PRETTY_FUNCTION__, __VA_ARGS__)
#define LOG_ASSERT(expr) ((expr) ? (void)0 : _assert(#expr, __FILE__, __LINE__))

// Holder of the battle code's log level; nothing sets it, so it stays 0.
class CLogMgr {
public:
    static CLogMgr* getInstance();
    int getLogLevel() const { return m_level; }

private:
    CLogMgr() = default;
    int m_level = 0;
};

#endif
