#include "CCImage.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "CCFileUtils.h"

namespace cocos2d {

namespace {

// Whether every chunk of a PNG lies within its bytes, up to the closing
// IEND. The decoder underneath takes a short read for data and skips a chunk
// by reading all of its declared length, so one chunk running past the end
// kept it busy for seconds on stale bytes; the engine's own PNG reader fails
// a read past the end, and so refuses such a file, as this check does.
bool pngChunksFit(const unsigned char* data, size_t size) {
    size_t at = 8;  // the signature
    if (size < at) return false;
    while (size - at >= 12) {  // length, type, CRC
        const uint32_t length = (uint32_t(data[at]) << 24) | (uint32_t(data[at + 1]) << 16) |
                                (uint32_t(data[at + 2]) << 8) | data[at + 3];
        if (length > size - at - 12) return false;
        if (std::memcmp(data + at + 4, "IEND", 4) == 0) return true;
        at += 12 + length;
    }
    return false;
}

}  // namespace

CCImage::~CCImage() { delete[] m_pData; }

bool CCImage::initWithImageFile(const char* strPath, EImageFormat imageType) {
    return initWithImageFileThreadSafe(CCFileUtils::sharedFileUtils()->fullPathForFilename(strPath).c_str(), imageType);
}

bool CCImage::initWithImageFileThreadSafe(const char* fullpath, EImageFormat imageType) {
    unsigned long size = 0;
    unsigned char* data = CCFileUtils::sharedFileUtils()->getFileData(fullpath, "rb", &size);
    if (!data) return false;
    const bool ok = initWithImageData(data, (int)size, imageType);
    delete[] data;
    return ok;
}

bool CCImage::initWithImageData(void* pData, int nDataLen, EImageFormat eFmt, int nWidth, int nHeight, int) {
    if (!pData || nDataLen <= 0) return false;
    delete[] m_pData;
    m_pData = 0;
    if (eFmt == kFmtRawData) {
        if (nWidth <= 0 || nHeight <= 0 || nDataLen < nWidth * nHeight * 4) return false;
        m_nWidth = (unsigned short)nWidth;
        m_nHeight = (unsigned short)nHeight;
        m_pData = new unsigned char[(size_t)nWidth * nHeight * 4];
        std::memcpy(m_pData, pData, (size_t)nWidth * nHeight * 4);
        m_bHasAlpha = true;
        m_bPreMulti = false;
        return true;
    }
    // The decoder recognises the format from the bytes, whatever the caller
    // says; only the formats the engine reads (PNG, JPEG, WebP, TIFF) are
    // handed to it, not every format the library would try on downloaded art.
    SDL_RWops* bytes = SDL_RWFromConstMem(pData, nDataLen);
    if (!bytes) return false;
    if (!IMG_isPNG(bytes) && !IMG_isJPG(bytes) && !IMG_isWEBP(bytes) && !IMG_isTIF(bytes)) {
        SDL_RWclose(bytes);
        CCLog("cocos2d: cannot decode image: not PNG, JPEG, WebP or TIFF");
        return false;
    }
    if (IMG_isPNG(bytes) && !pngChunksFit(static_cast<const unsigned char*>(pData), (size_t)nDataLen)) {
        SDL_RWclose(bytes);
        CCLog("cocos2d: cannot decode image: PNG chunks run past the end of its %d bytes", nDataLen);
        return false;
    }
    SDL_Surface* decoded = IMG_Load_RW(bytes, 1);
    if (!decoded) {
        CCLog("cocos2d: cannot decode image: %s", IMG_GetError());
        return false;
    }
    const bool alpha = SDL_ISPIXELFORMAT_ALPHA(decoded->format->format) || decoded->format->palette != 0 ||
                       SDL_GetColorKey(decoded, 0) == 0;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(decoded);
    if (!rgba) return false;
    m_nWidth = (unsigned short)rgba->w;
    m_nHeight = (unsigned short)rgba->h;
    m_pData = new unsigned char[(size_t)rgba->w * rgba->h * 4];
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(m_pData + (size_t)y * rgba->w * 4, (const unsigned char*)rgba->pixels + (size_t)y * rgba->pitch,
                    (size_t)rgba->w * 4);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    m_bHasAlpha = alpha;
    // Textures are drawn with premultiplied alpha (blend ONE, ONE_MINUS_SRC_ALPHA).
    m_bPreMulti = true;
    if (alpha) {
        const size_t n = (size_t)m_nWidth * m_nHeight;
        for (size_t i = 0; i < n; ++i) {
            unsigned char* p = m_pData + i * 4;
            p[0] = (unsigned char)(p[0] * p[3] / 255);
            p[1] = (unsigned char)(p[1] * p[3] / 255);
            p[2] = (unsigned char)(p[2] * p[3] / 255);
        }
    }
    return true;
}

static bool endsWith(const std::string& s, const char* suffix) {
    const size_t n = std::strlen(suffix);
    if (s.size() < n) return false;
    for (size_t i = 0; i < n; ++i)
        if (std::tolower((unsigned char)s[s.size() - n + i]) != suffix[i]) return false;
    return true;
}

bool CCImage::saveToFile(const char* pszFilePath, bool bIsToRGB) {
    if (!m_pData || !pszFilePath) return false;
    const std::string path(pszFilePath);
    const bool jpeg = endsWith(path, ".jpg") || endsWith(path, ".jpeg");
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(m_pData, m_nWidth, m_nHeight, 32, m_nWidth * 4,
                                                        SDL_PIXELFORMAT_RGBA32);
    if (!s) return false;
    SDL_Surface* out = s;
    if (jpeg || (bIsToRGB && !m_bHasAlpha)) out = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGB24, 0);
    const int rc = jpeg ? IMG_SaveJPG(out, pszFilePath, 90) : IMG_SavePNG(out, pszFilePath);
    if (out != s) SDL_FreeSurface(out);
    SDL_FreeSurface(s);
    if (rc != 0) CCLog("cocos2d: cannot save image %s: %s", pszFilePath, IMG_GetError());
    return rc == 0;
}

} // namespace cocos2d
