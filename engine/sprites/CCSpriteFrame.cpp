/*
 * Holds a texture rectangle with its trim offset and untrimmed size, each stored in both points
 * and pixels. The five-argument initWithTexture takes pixel values and derives the point values.
 * The shorter inits take points, set a zero offset and use the rectangle's size as the original
 * size. The texture is either held directly or loaded on first use from a file name. The rect and
 * offset setters keep both units in step.
 */
#include "CCSpriteFrame.h"

#include "CCDirector.h"
#include "CCTextureCache.h"

namespace cocos2d {

CCSpriteFrame::~CCSpriteFrame() { CC_SAFE_RELEASE(m_pobTexture); }

CCSpriteFrame* CCSpriteFrame::create(const char* filename, const CCRect& rect) {
    return ccCreate<CCSpriteFrame>([&](CCSpriteFrame* f) { return f->initWithTextureFilename(filename, rect); });
}

CCSpriteFrame* CCSpriteFrame::create(const char* filename, const CCRect& rect, bool rotated, const CCPoint& offset,
                                     const CCSize& originalSize) {
    return ccCreate<CCSpriteFrame>([&](CCSpriteFrame* f) {
        return f->initWithTextureFilename(filename, rect, rotated, offset, originalSize);
    });
}

CCSpriteFrame* CCSpriteFrame::createWithTexture(CCTexture2D* pobTexture, const CCRect& rect) {
    return ccCreate<CCSpriteFrame>([&](CCSpriteFrame* f) { return f->initWithTexture(pobTexture, rect); });
}

CCSpriteFrame* CCSpriteFrame::createWithTexture(CCTexture2D* pobTexture, const CCRect& rect, bool rotated,
                                                const CCPoint& offset, const CCSize& originalSize) {
    return ccCreate<CCSpriteFrame>([&](CCSpriteFrame* f) {
        return f->initWithTexture(pobTexture, rect, rotated, offset, originalSize);
    });
}

bool CCSpriteFrame::initWithTexture(CCTexture2D* pobTexture, const CCRect& rect) {
    // For example, with a content scale factor of 2, a rectangle of (10, 10, 32, 32) in points
    // becomes (20, 20, 64, 64) in pixels, and 64x64 is also used as the untrimmed size.
    const CCRect pixels = CC_RECT_POINTS_TO_PIXELS(rect);
    return initWithTexture(pobTexture, pixels, false, CCPointZero, pixels.size);
}

bool CCSpriteFrame::initWithTextureFilename(const char* filename, const CCRect& rect) {
    const CCRect pixels = CC_RECT_POINTS_TO_PIXELS(rect);
    return initWithTextureFilename(filename, pixels, false, CCPointZero, pixels.size);
}

bool CCSpriteFrame::initWithTexture(CCTexture2D* pobTexture, const CCRect& rect, bool rotated, const CCPoint& offset,
                                    const CCSize& originalSize) {
    // setTexture keeps its own reference, which the destructor releases; a null texture is stored
    // as null.
    setTexture(pobTexture);
    m_obRectInPixels = rect;
    m_obRect = CC_RECT_PIXELS_TO_POINTS(rect);
    m_obOffsetInPixels = offset;
    m_obOffset = CC_POINT_PIXELS_TO_POINTS(offset);
    m_obOriginalSizeInPixels = originalSize;
    m_obOriginalSize = CC_SIZE_PIXELS_TO_POINTS(originalSize);
    m_bRotated = rotated;
    return true;
}

bool CCSpriteFrame::initWithTextureFilename(const char* filename, const CCRect& rect, bool rotated,
                                            const CCPoint& offset, const CCSize& originalSize) {
    // The texture is left null here, so getTexture loads it from the file name on first use. A
    // null file name stores nothing to load, and the frame keeps a null texture.
    initWithTexture(0, rect, rotated, offset, originalSize);
    m_strTextureFilename = filename ? filename : "";
    return true;
}

void CCSpriteFrame::setRect(const CCRect& rect) {
    m_obRect = rect;
    m_obRectInPixels = CC_RECT_POINTS_TO_PIXELS(rect);
}

void CCSpriteFrame::setRectInPixels(const CCRect& rectInPixels) {
    m_obRectInPixels = rectInPixels;
    m_obRect = CC_RECT_PIXELS_TO_POINTS(rectInPixels);
}

void CCSpriteFrame::setOffset(const CCPoint& offsets) {
    m_obOffset = offsets;
    m_obOffsetInPixels = CC_POINT_POINTS_TO_PIXELS(offsets);
}

void CCSpriteFrame::setOffsetInPixels(const CCPoint& offsetInPixels) {
    m_obOffsetInPixels = offsetInPixels;
    m_obOffset = CC_POINT_PIXELS_TO_POINTS(offsetInPixels);
}

void CCSpriteFrame::setTexture(CCTexture2D* pobTexture) { ccAssignRetained(m_pobTexture, pobTexture); }

CCTexture2D* CCSpriteFrame::getTexture() {
    // Lazy load: the first call with no texture and a stored file name fetches the image from the
    // texture cache, and later calls return that texture.
    if (!m_pobTexture && !m_strTextureFilename.empty())
        setTexture(CCTextureCache::sharedTextureCache()->addImage(m_strTextureFilename.c_str()));
    return m_pobTexture;
}

// The copy is built from the pixel values, so its point values are derived again. It shares this
// frame's texture if that is already loaded; otherwise it keeps the file name and loads the
// texture itself. The zone is ignored.
CCObject* CCSpriteFrame::copyWithZone(CCZone*) {
    CCSpriteFrame* copy = new CCSpriteFrame();
    copy->initWithTextureFilename(m_strTextureFilename.c_str(), m_obRectInPixels, m_bRotated, m_obOffsetInPixels,
                                  m_obOriginalSizeInPixels);
    copy->setTexture(m_pobTexture);
    return copy;
}

} // namespace cocos2d
