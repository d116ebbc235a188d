/*
 * Keeps fixed-size record fields inside their bounds: texts are cut on a UTF-8 boundary and counts
 * are clamped to [0, cap]. Each cut reports through logClampOnce, which remembers field names in a
 * set guarded by a mutex, so only the first cut of each field reaches the log. clampedFieldCount
 * reads the size of that same set under the same lock.
 */
#include "data/TextField.h"

#include <cstring>
#include <mutex>
#include <set>
#include <string>

#include "tcpengine/util/log.h"

namespace velkor {
namespace {

std::mutex s_loggedMutex;
std::set<std::string>& loggedFields() {
    static std::set<std::string> fields;
    return fields;
}

void logClampOnce(const char* field, const char* what, long long got, long long cap) {
    const std::string name = field ? field : "?";
    std::lock_guard<std::mutex> lock(s_loggedMutex);
    // insert fails for a name already in the set, which ends the call. A null field name is pooled
    // under "?".
    if (!loggedFields().insert(name).second) return;
    log_write(LOG_WARNING, __FILE__, __LINE__, __PRETTY_FUNCTION__,
              "%s %s %lld cut to %lld (further cuts of this field not logged)", name.c_str(), what, got, cap);
}

// Length of the longest prefix of s[0, len) that ends on a UTF-8 character
// boundary: a cut never leaves half a multi-byte character behind.
std::size_t utf8Prefix(const char* s, std::size_t len) {
    // Steps back while the byte at the cut is a UTF-8 continuation byte (10xxxxxx). With cap 4 and
    // "ab" followed by C3 A9, the cut at 3 falls on A9, so it moves to 2 and keeps "ab".
    std::size_t end = len;
    while (end > 0 && (static_cast<unsigned char>(s[end]) & 0xC0) == 0x80) --end;
    return end;
}

}  // namespace

bool copyText(char* dst, std::size_t cap, const char* src, const char* field) {
    if (!dst || cap == 0) return false;
    if (!src) src = "";
    const std::size_t len = std::strlen(src);
    if (len < cap) {
        std::memcpy(dst, src, len + 1);
        return true;
    }
    // This point is reached only when len >= cap, so s[cap - 1] lies inside the text that
    // utf8Prefix inspects.
    const std::size_t keep = utf8Prefix(src, cap - 1);
    std::memcpy(dst, src, keep);
    dst[keep] = '\0';
    logClampOnce(field, "text length", static_cast<long long>(len), static_cast<long long>(keep));
    return false;
}

int clampCount(int count, int cap, const char* field) {
    if (count >= 0 && count <= cap) return count;
    // Negative counts become 0 and counts that are too large become the cap: 12 against 8 gives 8.
    const int clamped = count < 0 ? 0 : cap;
    logClampOnce(field, "count", count, clamped);
    return clamped;
}

std::size_t clampedFieldCount() {
    std::lock_guard<std::mutex> lock(s_loggedMutex);
    return loggedFields().size();
}

}  // namespace velkor
