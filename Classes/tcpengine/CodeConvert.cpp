#include "tcpengine/CodeConvert.h"

#include <iconv.h>

#include <cstring>
#include <vector>

int codeConvert(const char* from, const char* to, const char* in, size_t inLen, char* out, size_t outCap) {
    std::memset(out, 0, outCap);
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1)) return -1;
    char* src = const_cast<char*>(in);  // iconv's signature is not const-correct
    char* dst = out;
    size_t srcLeft = inLen;
    size_t dstLeft = outCap;
    const size_t rc = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
    iconv_close(cd);
    return (rc == static_cast<size_t>(-1) || srcLeft != 0) ? -1 : 0;
}

namespace {

// 2n + 2 bytes hold the result either way: GBK never takes more bytes than
// UTF-8 for the same text, UTF-8 at most 1.5 times the GBK bytes, and the
// two spare bytes keep the zeroed buffer terminated.
std::string convert(const char* from, const char* to, const char* text) {
    const size_t n = std::strlen(text);
    std::vector<char> out(2 * n + 2);
    if (codeConvert(from, to, text, n, out.data(), out.size()) != 0) return {};
    return std::string(out.data());
}

}  // namespace

std::string utf8ToGbk(const char* text) { return convert("utf-8", "gbk", text); }
std::string gbkToUtf8(const char* text) { return convert("gbk", "utf-8", text); }
