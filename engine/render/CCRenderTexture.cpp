/*
 * Wraps an offscreen frame buffer whose colour target is a texture shown by a vertically flipped
 * sprite. initWithWidthAndHeight builds the texture, frame buffer and optional depth/stencil
 * render buffer and leaves the previous frame buffer bound. begin() flushes the shared renderer,
 * pushes a projection and model-view, saves the viewport and frame buffer and binds its own; end()
 * flushes into the texture and undoes all of that, so each begin must be paired with one end. The
 * clear helpers are a begin/end pair around a glClear, and newCCImage and saveToFile read the
 * pixels back.
 */
#include "CCRenderTexture.h"

#include <GLES2/gl2ext.h>

#include <cstring>
#include <string>
#include <vector>

#include "CCDirector.h"
#include "CCFileUtils.h"
#include "CCImage.h"
#include "CCRenderer.h"
#include "CCSprite.h"

namespace cocos2d {

// The GL names are deleted only when nonzero, so an init that failed before creating them deletes
// nothing.
CCRenderTexture::~CCRenderTexture() {
    CC_SAFE_RELEASE(m_pSprite);
    CC_SAFE_RELEASE(m_pTexture);
    if (m_uFBO) glDeleteFramebuffers(1, &m_uFBO);
    if (m_uDepthRenderBufffer) glDeleteRenderbuffers(1, &m_uDepthRenderBufffer);
}

CCRenderTexture* CCRenderTexture::create(int w, int h, CCTexture2DPixelFormat eFormat, GLuint uDepthStencilFormat) {
    return ccCreate<CCRenderTexture>(
        [&](CCRenderTexture* r) { return r->initWithWidthAndHeight(w, h, eFormat, uDepthStencilFormat); });
}

CCRenderTexture* CCRenderTexture::create(int w, int h, CCTexture2DPixelFormat eFormat) {
    return create(w, h, eFormat, 0);
}

// RGBA8888 with no depth or stencil render buffer.
CCRenderTexture* CCRenderTexture::create(int w, int h) { return create(w, h, kCCTexture2DPixelFormat_RGBA8888, 0); }

// The colour buffer is always RGBA8888; a depth or stencil format adds a render buffer.
bool CCRenderTexture::initWithWidthAndHeight(int w, int h, CCTexture2DPixelFormat eFormat, GLuint uDepthStencilFormat) {
    // Rejects empty or negative sizes before any GL object exists, so nothing needs undoing.
    if (w <= 0 || h <= 0) return false;
    // Queued quads must be drawn into whatever frame buffer was bound before this method binds its
    // own.
    CCRenderer::sharedRenderer()->flush();
    const float scale = CC_CONTENT_SCALE_FACTOR();
    // Sizes become pixels, truncated; w=100, h=50 at scale 2 gives a 200x100 texture, and w=101 at
    // scale 1.5 gives 151.
    const int pw = (int)(w * scale), ph = (int)(h * scale);
    // Saved so the binding made for setup can be undone whether or not the attachment succeeds.
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &m_nOldFBO);
    m_ePixelFormat = eFormat;
    m_pTexture = new CCTexture2D();
    // Four bytes per pixel, all zero, so the texture starts transparent black; 200x100 pixels need
    // 80000 bytes.
    std::vector<unsigned char> zeros((size_t)pw * ph * 4, 0);
    if (!m_pTexture->initWithData(zeros.data(), kCCTexture2DPixelFormat_RGBA8888, (unsigned)pw, (unsigned)ph,
                                  CCSize((float)pw, (float)ph)))
        return false;
    glGenFramebuffers(1, &m_uFBO);
    glBindFramebuffer(GL_FRAMEBUFFER, m_uFBO);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_pTexture->getName(), 0);
    // Any nonzero format adds a render buffer attached as depth; only GL_DEPTH24_STENCIL8_OES
    // attaches the same buffer as stencil too.
    if (uDepthStencilFormat) {
        glGenRenderbuffers(1, &m_uDepthRenderBufffer);
        glBindRenderbuffer(GL_RENDERBUFFER, m_uDepthRenderBufffer);
        glRenderbufferStorage(GL_RENDERBUFFER, uDepthStencilFormat, pw, ph);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, m_uDepthRenderBufffer);
        if (uDepthStencilFormat == GL_DEPTH24_STENCIL8_OES)
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, m_uDepthRenderBufffer);
    }
    // Checked while the new frame buffer is still bound; on failure the objects made so far stay
    // in the members and the destructor deletes them.
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, (GLuint)m_nOldFBO);
    if (!complete) {
        CCLog("cocos2d: CCRenderTexture: could not attach the texture to the frame buffer");
        return false;
    }
    m_pTexture->setAliasTexParameters();
    // The frame buffer's rows start at the bottom; the sprite shows them upright.
    m_pTexture->setPremultipliedAlpha(true);
    setSprite(CCSprite::createWithTexture(m_pTexture));
    m_pSprite->setFlipY(true);
    // The texture is treated as premultiplied, so the sprite blends with ONE rather than
    // multiplying colour by alpha a second time.
    m_pSprite->setBlendFunc(ccBlendFunc{GL_ONE, GL_ONE_MINUS_SRC_ALPHA});
    // The node's size stays in points, not the pixel size of the texture.
    setContentSize(CCSize((float)w, (float)h));
    return true;
}

void CCRenderTexture::setSprite(CCSprite* sprite) { ccAssignRetained(m_pSprite, sprite); }

// The flush sends quads queued for the previous target there before this frame buffer is bound.
void CCRenderTexture::begin() {
    CCRenderer::sharedRenderer()->flush();
    kmGLMatrixMode(KM_GL_PROJECTION);
    kmGLPushMatrix();
    const CCSize size = m_pTexture->getContentSize();
    kmMat4 ortho;
    // The projection spans the texture's content size, so (0,0) lands on the bottom-left corner,
    // with depth kept within -1024 to 1024.
    kmGLLoadMatrix(kmMat4OrthographicProjection(&ortho, 0, size.width, 0, size.height, -1024, 1024));
    kmGLMatrixMode(KM_GL_MODELVIEW);
    kmGLPushMatrix();
    kmGLLoadIdentity();
    glGetIntegerv(GL_VIEWPORT, m_oldViewport);
    // Read on every begin, so a render texture begun inside another's begin/end returns to the
    // outer frame buffer at end.
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &m_nOldFBO);
    glBindFramebuffer(GL_FRAMEBUFFER, m_uFBO);
    const CCSize pixels = m_pTexture->getContentSizeInPixels();
    // The viewport is in pixels while the projection is in points, so at scale 2 a 100-point-wide
    // texture fills 200 viewport pixels.
    glViewport(0, 0, (GLsizei)pixels.width, (GLsizei)pixels.height);
}

// The previous clear colour, depth and stencil are read, replaced for this one glClear, then
// restored, so other drawing sees no change.
void CCRenderTexture::beginWithClearMask(float r, float g, float b, float a, float depth, int stencil,
                                         GLbitfield mask) {
    begin();
    GLfloat clearColor[4];
    GLfloat depthClear = 0;
    GLint stencilClear = 0;
    glGetFloatv(GL_COLOR_CLEAR_VALUE, clearColor);
    glGetFloatv(GL_DEPTH_CLEAR_VALUE, &depthClear);
    glGetIntegerv(GL_STENCIL_CLEAR_VALUE, &stencilClear);
    glClearColor(r, g, b, a);
    glClearDepthf(depth);
    glClearStencil(stencil);
    // Only the buffers named in mask are cleared, after begin() so the clear hits this frame
    // buffer and its viewport.
    glClear(mask);
    glClearColor(clearColor[0], clearColor[1], clearColor[2], clearColor[3]);
    glClearDepthf(depthClear);
    glClearStencil(stencilClear);
}

void CCRenderTexture::beginWithClear(float r, float g, float b, float a) {
    // Only the colour bit is set, so the depth 1 and stencil 0 have no effect.
    beginWithClearMask(r, g, b, a, 1, 0, GL_COLOR_BUFFER_BIT);
}

void CCRenderTexture::beginWithClear(float r, float g, float b, float a, float depthValue) {
    beginWithClearMask(r, g, b, a, depthValue, 0, GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void CCRenderTexture::beginWithClear(float r, float g, float b, float a, float depthValue, int stencilValue) {
    beginWithClearMask(r, g, b, a, depthValue, stencilValue,
                       GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

void CCRenderTexture::end() {
    // Flushing before the frame buffer is unbound draws the quads queued since begin into the
    // texture; the state is then restored in reverse order.
    CCRenderer::sharedRenderer()->flush();
    glBindFramebuffer(GL_FRAMEBUFFER, (GLuint)m_nOldFBO);
    glViewport(m_oldViewport[0], m_oldViewport[1], m_oldViewport[2], m_oldViewport[3]);
    kmGLMatrixMode(KM_GL_PROJECTION);
    kmGLPopMatrix();
    kmGLMatrixMode(KM_GL_MODELVIEW);
    kmGLPopMatrix();
}

// A whole begin/end pair, so the texture is cleared with nothing drawn.
void CCRenderTexture::clear(float r, float g, float b, float a) {
    beginWithClear(r, g, b, a);
    end();
}

void CCRenderTexture::clearDepth(float depthValue) {
    // Only the depth bit is set; the colour values are ignored.
    beginWithClearMask(0, 0, 0, 0, depthValue, 0, GL_DEPTH_BUFFER_BIT);
    end();
}

void CCRenderTexture::clearStencil(int stencilValue) {
    // Only the stencil bit is set; the colour and depth values are ignored.
    beginWithClearMask(0, 0, 0, 0, 1, stencilValue, GL_STENCIL_BUFFER_BIT);
    end();
}

// Visiting draws the sprite and this node's own draw() under the node's transform; other children
// are not visited here, and an invisible node draws nothing.
void CCRenderTexture::visit() {
    if (!m_bVisible) return;
    pushModelView();
    m_pSprite->visit();
    draw();
    kmGLPopMatrix();
}

// Returns 0 when there is no texture; the flush makes sure pending quads are in the frame buffer
// before it is read.
CCImage* CCRenderTexture::newCCImage(bool flipImage) {
    if (!m_pTexture) return 0;
    CCRenderer::sharedRenderer()->flush();
    const int w = (int)m_pTexture->getContentSizeInPixels().width;
    const int h = (int)m_pTexture->getContentSizeInPixels().height;
    std::vector<unsigned char> pixels((size_t)w * h * 4);
    GLint oldFBO = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &oldFBO);
    glBindFramebuffer(GL_FRAMEBUFFER, m_uFBO);
    // Rows are read with no padding, which matches the w*4 stride the flip loop assumes.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    glBindFramebuffer(GL_FRAMEBUFFER, (GLuint)oldFBO);
    // Rows come back from the bottom; row y swaps with h-1-y for the first h/2 rows, so h=5 swaps
    // 0 with 4 and 1 with 3 and leaves row 2 alone.
    if (flipImage) {
        std::vector<unsigned char> row((size_t)w * 4);
        for (int y = 0; y < h / 2; ++y) {
            unsigned char* a = pixels.data() + (size_t)y * w * 4;
            unsigned char* b = pixels.data() + (size_t)(h - 1 - y) * w * 4;
            std::memcpy(row.data(), a, row.size());
            std::memcpy(a, b, row.size());
            std::memcpy(b, row.data(), row.size());
        }
    }
    CCImage* image = new CCImage();
    // Raw RGBA at eight bits per component; the caller owns and releases the image.
    image->initWithImageData(pixels.data(), w * h * 4, CCImage::kFmtRawData, w, h, 8);
    return image;
}

// The file name's extension (.jpg/.jpeg or anything else for PNG) decides the encoding.
bool CCRenderTexture::saveToFile(const char* szFilePath) {
    // The name is appended directly to the writable path, so it is relative to that folder.
    if (!szFilePath) return false;
    const std::string path = CCFileUtils::sharedFileUtils()->getWritablePath() + szFilePath;
    // Flipped so the rows run from the top, as image files store them.
    CCImage* image = newCCImage(true);
    if (!image) return false;
    const bool ok = image->saveToFile(path.c_str(), true);
    // Released whether or not the save succeeded.
    image->release();
    return ok;
}

// format is only asserted; the encoding still comes from the name's extension, so a format that
// disagrees with the name is ignored.
bool CCRenderTexture::saveToFile(const char* name, tCCImageFormat format) {
    CCAssert(format == kCCImageFormatJPEG || format == kCCImageFormatPNG, "the image can only be saved as JPG or PNG");
    return saveToFile(name);
}

} // namespace cocos2d
