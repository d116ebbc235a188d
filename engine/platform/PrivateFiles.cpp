/*
 * Creates folders and opens files so that only the owner can use them. Each is created with a
 * restrictive mode and then has its mode set explicitly, because mkdir and open apply the
 * requested mode only through the umask.
 */
#include "PrivateFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace cocos2d {

namespace {

constexpr mode_t kFolderMode = 0700;
constexpr mode_t kFileMode = 0600;

} // namespace

bool makePrivateFolder(const std::string& path) {
    if (path.empty()) return false;
    // Each missing component in turn, so that new parents are private too.
    for (size_t at = path.find('/', 1); at != std::string::npos; at = path.find('/', at + 1)) {
        const std::string part = path.substr(0, at);
        if (mkdir(part.c_str(), kFolderMode) != 0 && errno != EEXIST) return false;
    }
    if (mkdir(path.c_str(), kFolderMode) != 0 && errno != EEXIST) return false;
    struct stat st;
    if (stat(path.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return false;
    // Passes when the mode already matches; otherwise the mode is narrowed or widened to exactly
    // 0700.
    return (st.st_mode & 07777) == kFolderMode || chmod(path.c_str(), kFolderMode) == 0;
}

int openPrivateDescriptor(const std::string& path, int flags) {
    const int fd = open(path.c_str(), flags | O_CREAT | O_CLOEXEC | O_NOFOLLOW, kFileMode);
    if (fd >= 0 && fchmod(fd, kFileMode) != 0) {
        const int error = errno;
        close(fd);
        errno = error;
        return -1;
    }
    return fd;
}

FILE* openPrivateFile(const std::string& path, const char* mode) {
    const bool append = mode && mode[0] == 'a';
    const int fd = openPrivateDescriptor(path, O_WRONLY | (append ? O_APPEND : O_TRUNC));
    if (fd < 0) return nullptr;
    FILE* file = fdopen(fd, append ? "a" : "w");
    if (!file) close(fd);
    return file;
}

} // namespace cocos2d
