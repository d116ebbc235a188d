/*
 * Declares the texture object: a GL texture name with its pixel size, the content size in pixels
 * that it stands for, its pixel format, and whether its alpha is premultiplied and whether it has
 * mipmaps. The init methods fill the fields, and the drawing code reads them through the getters.
 * Two static settings, the default alpha pixel format and the PVR premultiplied flag, are shared
 * by all textures.
 */
#ifndef VELKOR_ENGINE_CCTEXTURE2D_H
#define VELKOR_ENGINE_CCTEXTURE2D_H

#include <GLES2/gl2.h>

#include "CCGeometry.h"
#include "CCObject.h"

namespace cocos2d {

class CCImage;

enum CCTexture2DPixelFormat {
    kCCTexture2DPixelFormat_RGBA8888,
    kCCTexture2DPixelFormat_RGB888,
    kCCTexture2DPixelFormat_RGB565,
    kCCTexture2DPixelFormat_A8,
    kCCTexture2DPixelFormat_I8,
    kCCTexture2DPixelFormat_AI88,
    kCCTexture2DPixelFormat_RGBA4444,
    kCCTexture2DPixelFormat_RGB5A1,
    // These are compressed formats, and initWithData refuses them on this platform.
    kCCTexture2DPixelFormat_PVRTC4,
    kCCTexture2DPixelFormat_PVRTC2,
    // An alias, not a format of its own: it equals RGBA8888.
    kCCTexture2DPixelFormat_Default = kCCTexture2DPixelFormat_RGBA8888,
};

// GL enum values for glTexParameteri, in the order minifying filter, magnifying filter, S wrap, T
// wrap, which the brace initialisers in the .cpp rely on.
struct ccTexParams {
    GLuint minFilter;
    GLuint magFilter;
    GLuint wrapS;
    GLuint wrapT;
};

// A GL texture with its size in pixels and the size in points it stands for.
class CCTexture2D : public CCObject {
public:
    ~CCTexture2D();

    // Uncompressed data in the given format, rows from the top; null data
    // leaves the texture uninitialised (render targets).
    bool initWithData(const void* data, CCTexture2DPixelFormat pixelFormat, unsigned int pixelsWide,
                      unsigned int pixelsHigh, const CCSize& contentSize);
    bool initWithImage(CCImage* uiImage);
    // A .pvr, .pvr.ccz or .pvr.gz file.
    bool initWithPVRFile(const char* file);

    CCTexture2DPixelFormat getPixelFormat() { return m_ePixelFormat; }
    unsigned int getPixelsWide() { return m_uPixelsWide; }
    unsigned int getPixelsHigh() { return m_uPixelsHigh; }
    GLuint getName() { return m_uName; }
    // In points: the pixel content size divided by the content scale factor.
    CCSize getContentSize();
    const CCSize& getContentSizeInPixels() { return m_tContentSize; }
    GLfloat getMaxS() { return m_fMaxS; }
    // Overrides the coordinate that initWithData derived; the next init computes it again.
    void setMaxS(GLfloat maxS) { m_fMaxS = maxS; }
    GLfloat getMaxT() { return m_fMaxT; }
    void setMaxT(GLfloat maxT) { m_fMaxT = maxT; }
    bool hasPremultipliedAlpha() { return m_bHasPremultipliedAlpha; }
    void setPremultipliedAlpha(bool premultiplied) { m_bHasPremultipliedAlpha = premultiplied; }
    bool hasMipmaps() { return m_bHasMipmaps; }

    void setTexParameters(ccTexParams* texParams);
    void setAntiAliasTexParameters();
    void setAliasTexParameters();
    void generateMipmap();
    const char* stringForFormat();
    unsigned int bitsPerPixelForFormat();
    static unsigned int bitsPerPixelForFormat(CCTexture2DPixelFormat format);

    static void setDefaultAlphaPixelFormat(CCTexture2DPixelFormat format) { s_defaultAlphaPixelFormat = format; }
    static CCTexture2DPixelFormat defaultAlphaPixelFormat() { return s_defaultAlphaPixelFormat; }
    // Whether PVR files without their own flag hold premultiplied alpha.
    static void PVRImagesHavePremultipliedAlpha(bool haveAlphaPremultiplied);
    static bool PVRImagesHavePremultipliedAlpha();

private:
    // Only stored and returned through setDefaultAlphaPixelFormat and defaultAlphaPixelFormat.
    static CCTexture2DPixelFormat s_defaultAlphaPixelFormat;

    CCTexture2DPixelFormat m_ePixelFormat = kCCTexture2DPixelFormat_Default;
    unsigned int m_uPixelsWide = 0;
    unsigned int m_uPixelsHigh = 0;
    // Stays 0 until the first initWithData; the destructor deletes the GL texture only when it is
    // non-zero.
    GLuint m_uName = 0;
    // Content width divided by pixel width, as set by initWithData.
    GLfloat m_fMaxS = 0;
    GLfloat m_fMaxT = 0;
    CCSize m_tContentSize;
    bool m_bHasPremultipliedAlpha = false;
    bool m_bHasMipmaps = false;
};

} // namespace cocos2d

#endif
