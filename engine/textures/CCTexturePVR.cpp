/*
 * Loads a PVR texture from a file or a buffer and expands its pixels to RGBA8888 in m_rgba.
 * initWithContentsOfFile chooses a reader by suffix, passes the bytes to initWithData and frees
 * them afterwards. initWithData tells the header version apart by its magic word and maps the
 * pixel format to a row of kLayouts. It also records size and premultiplied alpha, then hands the
 * pixel bytes to decode. decode reads each pixel's channels in the table's order, scales narrow
 * channels up to 0..255, and writes four bytes per pixel.
 */
#include "CCTexturePVR.h"

#include <cstring>
#include <string>

#include "CCFileUtils.h"
#include "ZipUtils.h"

namespace cocos2d {

namespace {
// One uncompressed pixel layout: channel letters in memory order and their
// widths. Layouts of 8-bit channels are bytes; others are one 16-bit word
// with the first channel in the highest bits.
struct Layout {
    // Compared with the low byte of the version 2 pixel-format word.
    unsigned int v2Type;
    // Compared with the whole 64-bit version 3 pixel-format field, read from bytes 8 to 15.
    unsigned long long v3Format;
    const char* channels;
    // One width per channel, in the same order as channels; unused slots are zero.
    unsigned int bits[4];
    // The format getFormat reports; the decoded pixels in m_rgba are four bytes each whatever this
    // says.
    CCTexture2DPixelFormat format;
};
// Both header versions search this one table, and each key in it is distinct. The 0x12 and 0x1A
// rows report the same format but list their channels in different orders, and decode places each
// channel by its letter.
const Layout kLayouts[] = {
    {0x10, 0x0404040461626772ULL, "rgba", {4, 4, 4, 4}, kCCTexture2DPixelFormat_RGBA4444},
    {0x11, 0x0105050561626772ULL, "rgba", {5, 5, 5, 1}, kCCTexture2DPixelFormat_RGB5A1},
    {0x12, 0x0808080861626772ULL, "rgba", {8, 8, 8, 8}, kCCTexture2DPixelFormat_RGBA8888},
    {0x13, 0x0005060500626772ULL, "rgb", {5, 6, 5, 0}, kCCTexture2DPixelFormat_RGB565},
    {0x15, 0x0008080800626772ULL, "rgb", {8, 8, 8, 0}, kCCTexture2DPixelFormat_RGB888},
    {0x16, 0x000000080000006cULL, "l", {8, 0, 0, 0}, kCCTexture2DPixelFormat_I8},
    {0x17, 0x000008080000616cULL, "la", {8, 8, 0, 0}, kCCTexture2DPixelFormat_AI88},
    {0x1A, 0x0808080861726762ULL, "bgra", {8, 8, 8, 8}, kCCTexture2DPixelFormat_RGBA8888},
    {0x1B, 0x0000000800000061ULL, "a", {8, 0, 0, 0}, kCCTexture2DPixelFormat_A8},
};

// Little-endian read of four bytes; the caller must have checked that four bytes are there.
unsigned int le32(const unsigned char* p) {
    return (unsigned int)p[0] | (unsigned int)p[1] << 8 | (unsigned int)p[2] << 16 | (unsigned int)p[3] << 24;
}

// The size test comes first, so a suffix longer than s gives false instead of an out-of-range
// compare.
bool endsWith(const std::string& s, const char* suffix) {
    const size_t n = std::strlen(suffix);
    return s.size() >= n && s.compare(s.size() - n, n, suffix) == 0;
}
} // namespace

bool CCTexturePVR::initWithContentsOfFile(const char* path) {
    const std::string name(path ? path : "");
    unsigned char* data = 0;
    int len = 0;
    // The suffix picks the reader: .ccz and .gz are inflated into a new buffer, and anything else
    // is read as stored.
    if (endsWith(name, ".ccz")) {
        len = ZipUtils::ccInflateCCZFile(name.c_str(), &data);
    } else if (endsWith(name, ".gz")) {
        len = ZipUtils::ccInflateGZipFile(name.c_str(), &data);
    } else {
        unsigned long size = 0;
        data = CCFileUtils::sharedFileUtils()->getFileData(name.c_str(), "rb", &size);
        // A failed read becomes -1, so the check below treats it like a failed inflate.
        len = data ? (int)size : -1;
    }
    if (len < 0 || !data) return false;
    // initWithData keeps no pointer into data; decode copies what it needs into m_rgba, so the
    // buffer can be freed right after.
    const bool ok = initWithData(data, (unsigned int)len);
    delete[] data;
    if (!ok) CCLog("cocos2d: WARNING: Not a valid or supported PVR file: %s", path);
    return ok;
}

bool CCTexturePVR::initWithData(const unsigned char* data, unsigned int len) {
    // Both header layouts read fields below byte 52, so shorter input is refused before any le32
    // call.
    if (len < 52) return false;
    const Layout* layout = 0;
    size_t offset = 0;
    // Version 3 is recognised by the magic in its first word. Version 2 keeps its magic at byte 44
    // instead.
    if (le32(data) == 0x03525650) {
        const unsigned long long format = (unsigned long long)le32(data + 8) | (unsigned long long)le32(data + 12) << 32;
        for (const Layout& l : kLayouts)
            if (l.v3Format == format) layout = &l;
        // Bit 1 of the version 3 flags word marks premultiplied alpha. Version 2 has no such flag
        // and uses the engine-wide setting.
        m_bHasPremultipliedAlpha = (le32(data + 4) & 0x02) != 0;
        m_uHeight = le32(data + 24);
        m_uWidth = le32(data + 28);
        // The pixels follow the 52-byte header and a metadata block whose length is stored at byte
        // 48.
        offset = 52 + (size_t)le32(data + 48);
    } else if (le32(data + 44) == 0x21525650) {
        const unsigned int type = le32(data + 16) & 0xff;
        for (const Layout& l : kLayouts)
            if (l.v2Type == type) layout = &l;
        m_bHasPremultipliedAlpha = CCTexture2D::PVRImagesHavePremultipliedAlpha();
        m_uHeight = le32(data + 4);
        m_uWidth = le32(data + 8);
        // In version 2 the first word is the header length, and the pixels start right after it.
        offset = le32(data);
    } else {
        return false;
    }
    // No matching row means a compressed or unknown format.
    if (!layout) {
        CCLog("cocos2d: WARNING: this PVR pixel format is not supported (compressed PVRTC data?)");
        return false;
    }
    // An offset equal to len leaves zero bytes, which decode refuses for any nonzero size. The
    // 16384 cap keeps width*height*4 at or below 1 GiB.
    if (offset > len || m_uWidth == 0 || m_uHeight == 0 || m_uWidth > 16384 || m_uHeight > 16384) return false;
    m_eFormat = layout->format;
    return decode(data + offset, len - offset, layout->channels, layout->bits);
}

bool CCTexturePVR::decode(const unsigned char* pixels, size_t available, const char* channels,
                          const unsigned int* bits) {
    const size_t n = std::strlen(channels);
    unsigned int total = 0;
    for (size_t c = 0; c < n; ++c) total += bits[c];
    // rgb 5,6,5 gives total 16 and 2 bytes per pixel; rgba 8,8,8,8 gives total 32 and 4 bytes per
    // pixel.
    const size_t bytesPerPixel = total / 8;
    const size_t count = (size_t)m_uWidth * m_uHeight;
    // Refused before m_rgba is touched when the data are short. Bytes after width*height pixels
    // are ignored.
    if (available < count * bytesPerPixel) return false;
    bool bytes = true;
    // Set when every channel is 8 bits. Then each channel is one byte, in order. Otherwise the
    // pixel is one little-endian 16-bit word.
    for (size_t c = 0; c < n; ++c) bytes = bytes && bits[c] == 8;
    m_rgba.assign(count * 4, 0);
    for (size_t i = 0; i < count; ++i) {
        const unsigned char* src = pixels + i * bytesPerPixel;
        // Starts as opaque black, so layouts without alpha come out opaque.
        unsigned char rgba[4] = {0, 0, 0, 255};
        bool hasColor = false;
        unsigned int word = bytes ? 0 : (unsigned int)src[0] | (unsigned int)src[1] << 8;
        // shift starts at the full width, so the first channel comes from the highest bits.
        unsigned int shift = total;
        for (size_t c = 0; c < n; ++c) {
            unsigned int value;
            if (bytes) {
                value = src[c];
            } else {
                shift -= bits[c];
                const unsigned int max = (1u << bits[c]) - 1;
                // Scales an n-bit value to 0..255. With 5 bits, 31 gives 255 and 16 gives 4080/31
                // = 131.
                value = ((word >> shift) & max) * 255 / max;
            }
            switch (channels[c]) {
                case 'r': rgba[0] = (unsigned char)value; hasColor = true; break;
                case 'g': rgba[1] = (unsigned char)value; break;
                case 'b': rgba[2] = (unsigned char)value; break;
                case 'a': rgba[3] = (unsigned char)value; break;
                // Luminance is copied to all three colour channels.
                case 'l': rgba[0] = rgba[1] = rgba[2] = (unsigned char)value; hasColor = true; break;
            }
        }
        // Alpha-only data is white shaded by its alpha, so the node's colour tints it.
        if (!hasColor) rgba[0] = rgba[1] = rgba[2] = 255;
        std::memcpy(&m_rgba[i * 4], rgba, 4);
    }
    return true;
}

} // namespace cocos2d
