/*
 * Declares a sprite frame: a texture rectangle plus its trim data. Each geometric value is kept in
 * points and in pixels. The texture is either given directly or named by a file and fetched from
 * the texture cache when getTexture is first called.
 */
#ifndef VELKOR_ENGINE_CCSPRITEFRAME_H
#define VELKOR_ENGINE_CCSPRITEFRAME_H

#include <string>

#include "CCGeometry.h"
#include "CCObject.h"

namespace cocos2d {

class CCTexture2D;

// A rectangle of a texture, possibly rotated 90 degrees clockwise in the
// sheet and trimmed (offset is the trimmed rectangle's centre relative to the
// untrimmed one, originalSize the untrimmed size).
class CCSpriteFrame : public CCObject {
public:
    ~CCSpriteFrame();

    static CCSpriteFrame* create(const char* filename, const CCRect& rect);
    static CCSpriteFrame* create(const char* filename, const CCRect& rect, bool rotated, const CCPoint& offset,
                                 const CCSize& originalSize);
    static CCSpriteFrame* createWithTexture(CCTexture2D* pobTexture, const CCRect& rect);
    static CCSpriteFrame* createWithTexture(CCTexture2D* pobTexture, const CCRect& rect, bool rotated,
                                            const CCPoint& offset, const CCSize& originalSize);

    bool initWithTexture(CCTexture2D* pobTexture, const CCRect& rect);
    bool initWithTextureFilename(const char* filename, const CCRect& rect);
    bool initWithTexture(CCTexture2D* pobTexture, const CCRect& rect, bool rotated, const CCPoint& offset,
                         const CCSize& originalSize);
    bool initWithTextureFilename(const char* filename, const CCRect& rect, bool rotated, const CCPoint& offset,
                                 const CCSize& originalSize);

    const CCRect& getRectInPixels() { return m_obRectInPixels; }
    void setRectInPixels(const CCRect& rectInPixels);
    bool isRotated() { return m_bRotated; }
    // Changes only the flag; the rectangles are not swapped or recomputed.
    void setRotated(bool bRotated) { m_bRotated = bRotated; }
    const CCRect& getRect() { return m_obRect; }
    void setRect(const CCRect& rect);
    const CCPoint& getOffsetInPixels() { return m_obOffsetInPixels; }
    void setOffsetInPixels(const CCPoint& offsetInPixels);
    const CCSize& getOriginalSizeInPixels() { return m_obOriginalSizeInPixels; }
    // Sets only the pixel size; the point size is left as it was.
    void setOriginalSizeInPixels(const CCSize& sizeInPixels) { m_obOriginalSizeInPixels = sizeInPixels; }
    const CCSize& getOriginalSize() { return m_obOriginalSize; }
    // Despite the parameter name, this sets the point size only, and the pixel size is left as it
    // was. setRect and setOffset, by contrast, update both units.
    void setOriginalSize(const CCSize& sizeInPixels) { m_obOriginalSize = sizeInPixels; }
    // The texture, loaded on first use when the frame was made from a file name.
    CCTexture2D* getTexture();
    void setTexture(CCTexture2D* pobTexture);
    const CCPoint& getOffset() { return m_obOffset; }
    void setOffset(const CCPoint& offsets);

    CCObject* copyWithZone(CCZone* pZone) override;

private:
    // The point values here mirror the pixel fields below. The init functions and the rect and
    // offset setters keep each pair in step.
    CCPoint m_obOffset;
    CCSize m_obOriginalSize;
    CCRect m_obRectInPixels;
    bool m_bRotated = false;
    CCRect m_obRect;
    CCPoint m_obOffsetInPixels;
    CCSize m_obOriginalSizeInPixels;
    // Owned reference, released in the destructor and replaced through setTexture.
    CCTexture2D* m_pobTexture = 0;
    // Set only by initWithTextureFilename, where getTexture uses it for lazy loading.
    std::string m_strTextureFilename;
};

} // namespace cocos2d

#endif
