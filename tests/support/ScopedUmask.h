#ifndef VELKOR_TESTS_SUPPORT_SCOPEDUMASK_H
#define VELKOR_TESTS_SUPPORT_SCOPEDUMASK_H

#include <sys/stat.h>

// The process's umask for the life of the object, then the one before.
class ScopedUmask {
public:
    explicit ScopedUmask(mode_t mask) : before_(umask(mask)) {}
    ~ScopedUmask() { umask(before_); }
    ScopedUmask(const ScopedUmask&) = delete;
    ScopedUmask& operator=(const ScopedUmask&) = delete;

private:
    mode_t before_;
};

// The permission bits of a file or folder; -1 when it cannot be read.
inline int modeOf(const char* path) {
    struct stat st;
    return stat(path, &st) == 0 ? static_cast<int>(st.st_mode & 07777) : -1;
}

#endif
