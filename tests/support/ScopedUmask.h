#ifndef VELKOR_TESTS_SUPPORT_SCOPEDUMASK_H
#define VELKOR_TESTS_SUPPORT_SCOPEDUMASK_H

#include <sys/stat.h>

#include <string>

// The process's umask for the life of the object, then the one before.
class ScopedUmask {
public:
    explicit ScopedUmask(mode_t mask) : m_before(umask(mask)) {}
    ~ScopedUmask() { umask(m_before); }
    ScopedUmask(const ScopedUmask&) = delete;
    ScopedUmask& operator=(const ScopedUmask&) = delete;

private:
    mode_t m_before;
};

// The permission bits of a file or folder (a link's own); -1 when there is
// none.
inline int modeOf(const std::string& path) {
    struct stat st;
    return lstat(path.c_str(), &st) == 0 ? static_cast<int>(st.st_mode & 07777) : -1;
}

#endif
