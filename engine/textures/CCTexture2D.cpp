/*
 * Uploads pixel data to GL textures and records the sizes, format and alpha flag that the drawing
 * code reads back. Every init path ends in initWithData, which looks the format up in kFormats,
 * flushes the renderer, binds the texture and uploads. initWithImage and initWithPVRFile then
 * overwrite the flags that depend on the source. Parameter and mipmap changes also flush and bind
 * first, so they act on this texture's GL name.
 */
#include "CCTexture2D.h"

#include "CCDirector.h"
#include "CCGLProgram.h"
#include "CCImage.h"
#include "CCRenderer.h"
#include "CCTexturePVR.h"

namespace cocos2d {

CCTexture2DPixelFormat CCTexture2D::s_defaultAlphaPixelFormat = kCCTexture2DPixelFormat_Default;
static bool s_pvrHavePremultipliedAlpha = false;

void CCTexture2D::PVRImagesHavePremultipliedAlpha(bool v) { s_pvrHavePremultipliedAlpha = v; }
bool CCTexture2D::PVRImagesHavePremultipliedAlpha() { return s_pvrHavePremultipliedAlpha; }

CCTexture2D::~CCTexture2D() {
    // A name of 0 means initWithData never ran, so there is no GL texture to delete.
    if (m_uName) ccGLDeleteTexture(m_uName);
}

// How each uncompressed format reaches GL.
struct GLFormat {
    CCTexture2DPixelFormat format;
    // Passed as both the internal format and the pixel format to glTexImage2D; 0 marks a
    // compressed format, which initWithData refuses.
    GLenum internal;
    GLenum type;
    // Bits per pixel, used for the unpack alignment and for the figures bitsPerPixelForFormat
    // reports.
    unsigned int bits;
    const char* name;
};
static const GLFormat kFormats[] = {
    {kCCTexture2DPixelFormat_RGBA8888, GL_RGBA, GL_UNSIGNED_BYTE, 32, "RGBA8888"},
    {kCCTexture2DPixelFormat_RGB888, GL_RGB, GL_UNSIGNED_BYTE, 24, "RGB888"},
    {kCCTexture2DPixelFormat_RGB565, GL_RGB, GL_UNSIGNED_SHORT_5_6_5, 16, "RGB565"},
    {kCCTexture2DPixelFormat_A8, GL_ALPHA, GL_UNSIGNED_BYTE, 8, "A8"},
    {kCCTexture2DPixelFormat_I8, GL_LUMINANCE, GL_UNSIGNED_BYTE, 8, "I8"},
    {kCCTexture2DPixelFormat_AI88, GL_LUMINANCE_ALPHA, GL_UNSIGNED_BYTE, 16, "AI88"},
    {kCCTexture2DPixelFormat_RGBA4444, GL_RGBA, GL_UNSIGNED_SHORT_4_4_4_4, 16, "RGBA4444"},
    {kCCTexture2DPixelFormat_RGB5A1, GL_RGBA, GL_UNSIGNED_SHORT_5_5_5_1, 16, "RGB5A1"},
    {kCCTexture2DPixelFormat_PVRTC4, 0, 0, 4, "PVRTC4"},
    {kCCTexture2DPixelFormat_PVRTC2, 0, 0, 2, "PVRTC2"},
};

static const GLFormat& formatInfo(CCTexture2DPixelFormat f) {
    for (const GLFormat& g : kFormats)
        if (g.format == f) return g;
    // An unknown format falls back to the first row, so it is uploaded and reported as RGBA8888 at
    // 32 bits.
    return kFormats[0];
}

bool CCTexture2D::initWithData(const void* data, CCTexture2DPixelFormat pixelFormat, unsigned int pixelsWide,
                               unsigned int pixelsHigh, const CCSize& contentSize) {
    const GLFormat& f = formatInfo(pixelFormat);
    if (!f.internal) {
        CCLog("cocos2d: CCTexture2D: compressed PVRTC data cannot be used on this platform");
        return false;
    }
    // The renderer's queued work is flushed before the GL texture state changes under it.
    CCRenderer::sharedRenderer()->flush();
    // Row alignment follows the pixel size: 32-bit pixels align rows to 4 bytes and 16-bit pixels
    // to 2. Other sizes align to 1; for RGB888, 24 % 32 = 24 and 24 % 16 = 8, so it gets 1.
    glPixelStorei(GL_UNPACK_ALIGNMENT, f.bits % 32 == 0 ? 4 : f.bits % 16 == 0 ? 2 : 1);
    // A texture that is initialised again keeps its GL name and gets new storage under it.
    if (!m_uName) glGenTextures(1, &m_uName);
    ccGLBindTexture2D(m_uName);
    // Every upload resets filtering to linear and wrapping to clamp, which drops any parameters
    // set before.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, (GLint)f.internal, (GLsizei)pixelsWide, (GLsizei)pixelsHigh, 0, f.internal, f.type,
                 data);
    m_tContentSize = contentSize;
    m_uPixelsWide = pixelsWide;
    m_uPixelsHigh = pixelsHigh;
    m_ePixelFormat = pixelFormat;
    // The texture coordinate where the content ends: 100 content pixels in a 128-pixel-wide
    // texture give 100 / 128 = 0.78125.
    m_fMaxS = contentSize.width / (float)pixelsWide;
    m_fMaxT = contentSize.height / (float)pixelsHigh;
    // Both flags start false; callers that know better, such as initWithImage, set them after this
    // returns.
    m_bHasPremultipliedAlpha = false;
    m_bHasMipmaps = false;
    return true;
}

bool CCTexture2D::initWithImage(CCImage* image) {
    if (!image || !image->getData()) return false;
    const unsigned int w = image->getWidth(), h = image->getHeight();
    // CCImage always holds 8-bit RGBA, so the format is fixed and the content fills the whole
    // texture.
    if (!initWithData(image->getData(), kCCTexture2DPixelFormat_RGBA8888, w, h, CCSize((float)w, (float)h)))
        return false;
    m_bHasPremultipliedAlpha = image->isPremultipliedAlpha();
    return true;
}

bool CCTexture2D::initWithPVRFile(const char* file) {
    CCTexturePVR pvr;
    if (!pvr.initWithContentsOfFile(file)) return false;
    if (!initWithData(pvr.getData(), kCCTexture2DPixelFormat_RGBA8888, pvr.getWidth(), pvr.getHeight(),
                      CCSize((float)pvr.getWidth(), (float)pvr.getHeight())))
        return false;
    m_ePixelFormat = pvr.getFormat();
    m_bHasPremultipliedAlpha = pvr.hasPremultipliedAlpha();
    return true;
}

// The stored size is in pixels, and dividing by the content scale factor gives points, so 200
// pixels at factor 2 report 100.
CCSize CCTexture2D::getContentSize() { return m_tContentSize / CC_CONTENT_SCALE_FACTOR(); }

void CCTexture2D::setTexParameters(ccTexParams* p) {
    CCRenderer::sharedRenderer()->flush();
    ccGLBindTexture2D(m_uName);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, (GLint)p->minFilter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, (GLint)p->magFilter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, (GLint)p->wrapS);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, (GLint)p->wrapT);
}

void CCTexture2D::setAntiAliasTexParameters() {
    // A mipmapped minifying filter is chosen only when mipmaps exist, because GL treats a texture
    // that samples missing mip levels as incomplete.
    ccTexParams p = {m_bHasMipmaps ? (GLuint)GL_LINEAR_MIPMAP_NEAREST : (GLuint)GL_LINEAR, GL_LINEAR, GL_CLAMP_TO_EDGE,
                     GL_CLAMP_TO_EDGE};
    setTexParameters(&p);
}

void CCTexture2D::setAliasTexParameters() {
    ccTexParams p = {m_bHasMipmaps ? (GLuint)GL_NEAREST_MIPMAP_NEAREST : (GLuint)GL_NEAREST, GL_NEAREST,
                     GL_CLAMP_TO_EDGE, GL_CLAMP_TO_EDGE};
    setTexParameters(&p);
}

void CCTexture2D::generateMipmap() {
    CCRenderer::sharedRenderer()->flush();
    ccGLBindTexture2D(m_uName);
    glGenerateMipmap(GL_TEXTURE_2D);
    // The flag only affects later calls to setAntiAliasTexParameters and setAliasTexParameters;
    // the current minifying filter stays as it was.
    m_bHasMipmaps = true;
}

const char* CCTexture2D::stringForFormat() { return formatInfo(m_ePixelFormat).name; }
unsigned int CCTexture2D::bitsPerPixelForFormat() { return bitsPerPixelForFormat(m_ePixelFormat); }
unsigned int CCTexture2D::bitsPerPixelForFormat(CCTexture2DPixelFormat format) { return formatInfo(format).bits; }

} // namespace cocos2d
