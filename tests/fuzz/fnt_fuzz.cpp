// Bitmap font descriptions (.fnt text), as downloaded packages bring them,
// read and then used to lay out a text.
//
// Input: a byte for the wrap width (0: none), then the .fnt text.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "CCBMFontConfiguration.h"
#include "fuzz/FuzzSupport.h"

namespace {

// Three seeds, each opening with the wrap-width byte. The first is a full font with no wrap and
// the second the same font wrapped at 25. The third is a bare description whose page id is the
// largest int.
std::vector<std::string> seeds() {
    const std::string font =
        "info face=\"Test Font\" size=20 bold=0 padding=0,0,0,0 spacing=1,1\r\n"
        "common lineHeight=20 base=16 scaleW=128 scaleH=128 pages=2 packed=0\r\n"
        "page id=0 file=\"digits_0.png\"\npage id=1 file=\"digits 1.png\"\n"
        "chars count=4\n"
        "char id=65 x=0 y=0 width=8 height=16 xoffset=1 yoffset=2 xadvance=10 page=0 chnl=15\n"
        "char id=66 x=10 y=0 width=8 height=16 xoffset=1 yoffset=2 xadvance=10 page=1 chnl=15\n"
        "char id=32 x=0 y=0 width=0 height=0 xoffset=0 yoffset=0 xadvance=5 page=0\n"
        "char id=27721 x=20 y=0 width=18 height=18 xoffset=1 yoffset=1 xadvance=20 page=0\n"
        "kernings count=1\nkerning first=65 second=66 amount=-2\n";
    return {std::string(1, 0) + font, std::string(1, 25) + font,
            std::string(1, 0) + "common lineHeight=20 pages=1\npage id=2147483647 file=\"a.png\"\n"};
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::setUp(seeds());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    // The first byte is kept for the wrap width; the text starts after it.
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    auto font = cocos2d::CCBMFontConfiguration::createWithText(text, "fonts/");
    if (!font) return 0;
    // The same text is laid out for each alignment. It mixes letters, a space, a newline and
    // U+6C49, which the first seed defines as char 27721, with W, which no seed defines.
    for (auto align : {cocos2d::kCCTextAlignmentLeft, cocos2d::kCCTextAlignmentCenter, cocos2d::kCCTextAlignmentRight})
        font->layout("AB 汉\nBA W", data[0], align);
    return 0;
}
