#ifndef VELKOR_ENGINE_CCRENDERTEXTURE_H
#define VELKOR_ENGINE_CCRENDERTEXTURE_H

#include "CCNode.h"
#include "CCTexture2D.h"
#include "kmGL.h"

namespace cocos2d {

class CCImage;
class CCSprite;

enum tCCImageFormat { kCCImageFormatJPEG = 0, kCCImageFormatPNG = 1 };

// An offscreen frame buffer. Between begin() and end() whatever is visited is
// drawn into the texture instead of the window, in points from the
// texture's bottom-left corner; the texture is shown by the render texture's
// sprite.
class CCRenderTexture : public CCNode {
public:
    ~CCRenderTexture();
    static CCRenderTexture* create(int w, int h, CCTexture2DPixelFormat eFormat, GLuint uDepthStencilFormat);
    static CCRenderTexture* create(int w, int h, CCTexture2DPixelFormat eFormat);
    static CCRenderTexture* create(int w, int h);
    bool initWithWidthAndHeight(int w, int h, CCTexture2DPixelFormat eFormat, GLuint uDepthStencilFormat = 0);

    void begin();
    void beginWithClear(float r, float g, float b, float a);
    void beginWithClear(float r, float g, float b, float a, float depthValue);
    void beginWithClear(float r, float g, float b, float a, float depthValue, int stencilValue);
    void end();
    void clear(float r, float g, float b, float a);
    void clearDepth(float depthValue);
    void clearStencil(int stencilValue);

    // The pixels as a new image (the caller releases it), rows from the top when flipImage.
    CCImage* newCCImage(bool flipImage = true);
    // Saves into the writable folder under the given name; a .jpg name gives
    // JPEG, any other PNG.
    bool saveToFile(const char* szFilePath);
    bool saveToFile(const char* name, tCCImageFormat format);

    CCSprite* getSprite() { return m_pSprite; }
    void setSprite(CCSprite* sprite);
    void visit() override;

private:
    void beginWithClearMask(float r, float g, float b, float a, float depth, int stencil, GLbitfield mask);

    GLuint m_uFBO = 0;
    GLuint m_uDepthRenderBufffer = 0;
    GLint m_nOldFBO = 0;
    GLint m_oldViewport[4] = {0, 0, 0, 0};
    CCTexture2D* m_pTexture = 0;
    CCSprite* m_pSprite = 0;
    CCTexture2DPixelFormat m_ePixelFormat = kCCTexture2DPixelFormat_RGBA8888;
};

} // namespace cocos2d

#endif
