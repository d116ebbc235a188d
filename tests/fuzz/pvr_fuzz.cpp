// Texture packs: .ccz containers (plain and enciphered) and the PVR images
// inside them, as downloaded image packages bring them.
//
// Input: a byte choosing what the rest is (even: a .ccz container whose
// content is read as a PVR image; odd: a PVR image itself).

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include <zlib.h>

#include "CCTexturePVR.h"
#include "ZipUtils.h"
#include "fuzz/FuzzSupport.h"

namespace {

// A 2x2 PVR v3 image of RGBA8888 pixels.
std::string pvr3() {
    std::string out(52, '\0');
    auto put = [&](size_t at, uint32_t v) {
        for (int i = 0; i < 4; ++i) out[at + i] = static_cast<char>(v >> (8 * i));
    };
    put(0, 0x03525650);
    put(8, 0x61626772);
    put(12, 0x08080808);
    put(24, 2);
    put(28, 2);
    put(32, 1);
    put(36, 1);
    put(40, 1);
    put(44, 1);
    return out + std::string(16, '\x7f');
}

std::string ccz(const std::string& plain) {
    uLongf size = compressBound(plain.size());
    std::string body(size, '\0');
    compress(reinterpret_cast<Bytef*>(body.data()), &size, reinterpret_cast<const Bytef*>(plain.data()), plain.size());
    body.resize(size);
    std::string out(16, '\0');
    out.replace(0, 4, "CCZ!");
    out[7] = 2;
    for (int i = 0; i < 4; ++i) out[12 + i] = static_cast<char>(plain.size() >> (24 - 8 * i));
    return out + body;
}

std::vector<std::string> seeds() { return {std::string(1, 0) + ccz(pvr3()), std::string(1, 1) + pvr3()}; }

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::setUp(seeds());
    cocos2d::ZipUtils::ccSetPvrEncryptionKey(0x12345678, 0x9abcdef0, 0x0fedcba9, 0x87654321);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    const unsigned char* rest = data + 1;
    const unsigned len = static_cast<unsigned>(size - 1);
    if (data[0] & 1) {
        cocos2d::CCTexturePVR().initWithData(rest, len);
        return 0;
    }
    unsigned char* out = nullptr;
    const int n = cocos2d::ZipUtils::ccInflateCCZBuffer(rest, static_cast<int>(len), &out);
    if (n > 0) cocos2d::CCTexturePVR().initWithData(out, static_cast<unsigned>(n));
    delete[] out;
    return 0;
}
