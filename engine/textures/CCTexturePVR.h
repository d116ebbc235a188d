#ifndef VELKOR_ENGINE_CCTEXTUREPVR_H
#define VELKOR_ENGINE_CCTEXTUREPVR_H

#include <vector>

#include "CCTexture2D.h"

namespace cocos2d {

// Reads a PVR texture (version 2 or 3, optionally inside a .ccz or gzip
// container) and decodes its first mipmap to RGBA8888 rows from the top.
// Headers are little-endian, 52 bytes each. Uncompressed formats are
// supported (RGBA8888, BGRA8888, RGBA4444, RGBA5551, RGB565, RGB888, A8, L8,
// LA88); PVRTC data cannot be decoded here and is refused with a log line.
class CCTexturePVR {
public:
    bool initWithContentsOfFile(const char* path);
    bool initWithData(const unsigned char* data, unsigned int len);

    const unsigned char* getData() const { return m_rgba.data(); }
    unsigned int getWidth() const { return m_uWidth; }
    unsigned int getHeight() const { return m_uHeight; }
    CCTexture2DPixelFormat getFormat() const { return m_eFormat; }
    bool hasPremultipliedAlpha() const { return m_bHasPremultipliedAlpha; }

private:
    bool decode(const unsigned char* pixels, size_t available, const char* channels, const unsigned int* bits);

    std::vector<unsigned char> m_rgba;
    unsigned int m_uWidth = 0;
    unsigned int m_uHeight = 0;
    CCTexture2DPixelFormat m_eFormat = kCCTexture2DPixelFormat_RGBA8888;
    bool m_bHasPremultipliedAlpha = false;
};

} // namespace cocos2d

#endif
