#ifndef VELKOR_TESTS_SUPPORT_BYTES_H
#define VELKOR_TESTS_SUPPORT_BYTES_H

// Appends a range of bytes to a byte vector: the room is made first and the
// bytes copied into it, which GCC's optimiser reads without the false
// "reading from a region of size 0" it reports on vector::insert.

#include <algorithm>
#include <iterator>

template <class Bytes, class Range>
void appendBytes(Bytes& to, const Range& from) {
    const auto at = to.size();
    to.resize(at + static_cast<typename Bytes::size_type>(std::distance(std::begin(from), std::end(from))));
    std::copy(std::begin(from), std::end(from), to.begin() + static_cast<typename Bytes::difference_type>(at));
}

#endif
