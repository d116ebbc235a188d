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
