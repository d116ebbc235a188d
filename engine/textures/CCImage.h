#ifndef VELKOR_ENGINE_CCIMAGE_H
#define VELKOR_ENGINE_CCIMAGE_H

#include "CCObject.h"

namespace cocos2d {

// A decoded picture: 8-bit RGBA rows from the top, alpha premultiplied when
// the source had transparency. PNG, JPEG and WebP files are decoded; raw
// RGBA data is taken as is.
class CCImage : public CCObject {
public:
    enum EImageFormat { kFmtJpg = 0, kFmtPng, kFmtTiff, kFmtWebp, kFmtRawData, kFmtUnKnown };

    ~CCImage();

    bool initWithImageFile(const char* strPath, EImageFormat imageType = kFmtPng);
    bool initWithImageFileThreadSafe(const char* fullpath, EImageFormat imageType = kFmtPng);
    // Encoded bytes of any supported format, or (kFmtRawData) RGBA pixels of the given size.
    bool initWithImageData(void* pData, int nDataLen, EImageFormat eFmt = kFmtUnKnown, int nWidth = 0,
                           int nHeight = 0, int nBitsPerComponent = 8);
    // PNG, or JPEG when the name ends in .jpg/.jpeg; a JPEG never has alpha.
    bool saveToFile(const char* pszFilePath, bool bIsToRGB = true);

    unsigned char* getData() { return m_pData; }
    int getDataLen() { return m_nWidth * m_nHeight * 4; }
    bool hasAlpha() { return m_bHasAlpha; }
    bool isPremultipliedAlpha() { return m_bPreMulti; }
    unsigned short getWidth() { return m_nWidth; }
    unsigned short getHeight() { return m_nHeight; }
    int getBitsPerComponent() { return 8; }

private:
    unsigned char* m_pData = 0;
    unsigned short m_nWidth = 0;
    unsigned short m_nHeight = 0;
    bool m_bHasAlpha = false;
    bool m_bPreMulti = false;
};

} // namespace cocos2d

#endif
