#ifndef VELKOR_TCPENGINE_CODECONVERT_H
#define VELKOR_TCPENGINE_CODECONVERT_H

// The client works in UTF-8; the game protocol carries text in GBK. A text
// that cannot be converted as a whole becomes empty: no partial result.

#include <cstddef>
#include <string>

// Converts `inLen` bytes from one encoding to the other into `out`, which is
// zeroed first (so a successful result is terminated when it leaves room).
// 0 on success; -1 when the converter cannot be opened or the input is
// invalid, incomplete, has no form in the target encoding or does not fit.
int codeConvert(const char* from, const char* to, const char* in, size_t inLen, char* out, size_t outCap);

std::string utf8ToGbk(const char* text);
std::string gbkToUtf8(const char* text);

#endif
