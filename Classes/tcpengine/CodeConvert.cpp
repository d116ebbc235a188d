#include "tcpengine/CodeConvert.h"

#include <iconv.h>

#include <cerrno>
#include <cstring>

namespace {

// Converts the whole input into `out`, growing it whenever the converter
// runs out of room: the ratio of output to input bytes is the converter's
// business (glibc reads the single GBK byte 0x80 as the euro sign, three
// bytes of UTF-8), so no fixed size is assumed. False when the converter
// cannot be opened or the input does not convert as a whole.
bool convertAll(const char* from, const char* to, const char* in, size_t inLen, std::string& out) {
    out.clear();
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1)) return false;
    char* src = const_cast<char*>(in);  // iconv's signature is not const-correct
    size_t srcLeft = inLen;
    size_t used = 0;
    out.resize(2 * inLen + 2);
    bool ok = true;
    while (srcLeft > 0) {
        char* dst = out.data() + used;
        size_t dstLeft = out.size() - used;
        const size_t rc = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
        used = out.size() - dstLeft;
        if (rc != static_cast<size_t>(-1)) break;
        if (errno != E2BIG) {
            ok = false;
            break;
        }
        out.resize(out.size() * 2);
    }
    iconv_close(cd);
    out.resize(ok && srcLeft == 0 ? used : 0);
    return ok && srcLeft == 0;
}

std::string convert(const char* from, const char* to, const char* text) {
    std::string out;
    convertAll(from, to, text, std::strlen(text), out);
    return out;
}

}  // namespace

int codeConvert(const char* from, const char* to, const char* in, size_t inLen, char* out, size_t outCap) {
    std::memset(out, 0, outCap);
    std::string converted;
    if (!convertAll(from, to, in, inLen, converted) || converted.size() > outCap) return -1;
    std::memcpy(out, converted.data(), converted.size());
    return 0;
}

std::string utf8ToGbk(const char* text) { return convert("utf-8", "gbk", text); }
std::string gbkToUtf8(const char* text) { return convert("gbk", "utf-8", text); }
