#include "EngineTestSupport.h"

#include <SDL2/SDL.h>

#include <fstream>
#include <iterator>

using namespace cocos2d;

namespace {

// A 2x2 BMP as SDL writes it: a format the library reads and the engine
// does not.
std::vector<unsigned char> bmp() {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 2, 2, 32, SDL_PIXELFORMAT_RGBA32);
    std::vector<unsigned char> out(4096);
    SDL_RWops* rw = SDL_RWFromMem(out.data(), static_cast<int>(out.size()));
    SDL_SaveBMP_RW(s, rw, 0);
    out.resize(static_cast<size_t>(SDL_RWtell(rw)));
    SDL_RWclose(rw);
    SDL_FreeSurface(s);
    return out;
}

}  // namespace

TEST(CCImage, OnlyTheEnginesFormatsAreDecoded) {
    TempFolder files;
    const std::string png = files.path + files.solidPng("red.png", 3, 2, ccc4(255, 0, 0, 255));
    std::ifstream in(png, std::ios::binary);
    std::vector<unsigned char> pngBytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    struct Case {
        const char* name;
        std::vector<unsigned char> bytes;
        bool decoded;
    };
    const std::string svg = "\xa4\xd8\xfd<svg\xe0";  // once found to leak inside the library
    const Case cases[] = {
        {"PNG", pngBytes, true},
        {"BMP", bmp(), false},
        {"SVG-like text", std::vector<unsigned char>(svg.begin(), svg.end()), false},
    };
    for (Case c : cases) {
        SCOPED_TRACE(c.name);
        CCImage image;
        testing::internal::CaptureStderr();
        EXPECT_EQ(image.initWithImageData(c.bytes.data(), static_cast<int>(c.bytes.size())), c.decoded);
        testing::internal::GetCapturedStderr();
        if (c.decoded) EXPECT_EQ(image.getWidth(), 3);
    }
}

// The PNG decoder underneath takes a short read for data and skips a chunk
// by reading its whole declared length: a chunk running past the end of the
// bytes kept it busy for seconds on garbage (a fuzzed package image). Such a
// PNG is refused before decoding, as is one that ends before its last chunk.
TEST(CCImage, APngWhoseChunksRunPastTheEndIsRefusedWithALogLine) {
    TempFolder files;
    std::ifstream in(files.path + files.solidPng("red.png", 3, 2, ccc4(255, 0, 0, 255)), std::ios::binary);
    const std::vector<unsigned char> png((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const size_t afterHeader = 8 + 25;  // signature, then IHDR: length, type, 13 bytes, CRC
    auto withChunkAfterHeader = [&](uint32_t length) {
        std::vector<unsigned char> out(png.begin(), png.begin() + afterHeader);
        for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<unsigned char>(length >> shift));
        for (char c : std::string("ruSt")) out.push_back(static_cast<unsigned char>(c));
        out.insert(out.end(), png.begin() + afterHeader, png.end());
        return out;
    };
    struct Case {
        const char* name;
        std::vector<unsigned char> bytes;
    };
    const Case cases[] = {
        {"a chunk longer than the bytes left", withChunkAfterHeader(0x7fffffff)},
        {"a length beyond what PNG allows", withChunkAfterHeader(0xfffffff0)},
        {"cut inside the last chunk", std::vector<unsigned char>(png.begin(), png.end() - 6)},
        {"no chunk after the signature", std::vector<unsigned char>(png.begin(), png.begin() + 8)},
        {"cut inside the signature", std::vector<unsigned char>(png.begin(), png.begin() + 5)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CCImage image;
        testing::internal::CaptureStderr();
        EXPECT_FALSE(image.initWithImageData(const_cast<unsigned char*>(c.bytes.data()), static_cast<int>(c.bytes.size())));
        EXPECT_NE(testing::internal::GetCapturedStderr().find("cannot decode image: PNG chunks run past the end"),
                  std::string::npos);
    }
}
