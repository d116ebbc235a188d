#ifndef VELKOR_DATA_TEXTFIELD_H
#define VELKOR_DATA_TEXTFIELD_H

#include <cstddef>

// Fixed-size record fields are filled from the server and the scripts, whose
// texts and counts are not bounded by the record layouts. These helpers keep
// every write inside its field: texts are cut to the buffer on a UTF-8
// character boundary and always NUL-terminated, counts are clamped to the
// array. The first clamp of each field is logged; later ones are not, so a
// peer that keeps sending oversize data cannot flood the log.
namespace velkor {

// Copies src (NUL-terminated; null counts as empty) into dst of cap bytes.
// Returns true when the whole text fitted.
bool copyText(char* dst, std::size_t cap, const char* src, const char* field);

template <std::size_t N>
bool copyText(char (&dst)[N], const char* src, const char* field) {
    return copyText(dst, N, src, field);
}

// The count clamped to [0, cap]; a clamp is logged once per field.
int clampCount(int count, int cap, const char* field);

// Number of fields whose clamp has been logged so far (the once-per-field rule).
std::size_t clampedFieldCount();

}  // namespace velkor

#endif
