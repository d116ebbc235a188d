#ifndef VELKOR_ENGINE_CCSCALE9SPRITE_H
#define VELKOR_ENGINE_CCSCALE9SPRITE_H

#include "CCNode.h"

namespace cocos2d {
class CCSprite;
class CCSpriteFrame;
class CCTexture2D;
namespace extension {

// A nine-slice sprite: an image cut into a 3 x 3 grid by its cap insets
// (the centre rectangle, in points from the image's top-left corner; a zero
// rectangle means the middle third each way). Resizing keeps the corners,
// stretches the edges along their length and the centre both ways. A size
// smaller than the corners together squeezes the middle to nothing rather
// than mirroring it.
class CCScale9Sprite : public CCNodeRGBA {
public:
    CCScale9Sprite();
    ~CCScale9Sprite() override;

    static CCScale9Sprite* create();
    static CCScale9Sprite* create(const char* file, CCRect rect, CCRect capInsets);
    static CCScale9Sprite* create(const char* file, CCRect rect);
    static CCScale9Sprite* create(CCRect capInsets, const char* file);
    static CCScale9Sprite* create(const char* file);
    static CCScale9Sprite* createWithSpriteFrame(CCSpriteFrame* frame, CCRect capInsets);
    static CCScale9Sprite* createWithSpriteFrame(CCSpriteFrame* frame);
    static CCScale9Sprite* createWithSpriteFrameName(const char* name, CCRect capInsets);
    static CCScale9Sprite* createWithSpriteFrameName(const char* name);

    bool init() override;
    bool initWithFile(const char* file, CCRect rect, CCRect capInsets);
    bool initWithFile(const char* file, CCRect rect);
    bool initWithFile(CCRect capInsets, const char* file);
    bool initWithFile(const char* file);
    bool initWithSpriteFrame(CCSpriteFrame* frame, CCRect capInsets);
    bool initWithSpriteFrame(CCSpriteFrame* frame);
    bool initWithSpriteFrameName(const char* name, CCRect capInsets);
    bool initWithSpriteFrameName(const char* name);
    // A new nine-slice sprite of the same image with other insets.
    CCScale9Sprite* resizableSpriteWithCapInsets(CCRect capInsets);
    void setSpriteFrame(CCSpriteFrame* frame);

    CCSize getOriginalSize() const { return m_originalSize; }
    CCSize getPreferredSize() { return m_preferredSize; }
    void setPreferredSize(CCSize size);
    CCRect getCapInsets() { return m_capInsets; }
    void setCapInsets(CCRect capInsets);
    float getInsetLeft() { return m_insetLeft; }
    float getInsetTop() { return m_insetTop; }
    float getInsetRight() { return m_insetRight; }
    float getInsetBottom() { return m_insetBottom; }
    void setInsetLeft(float v);
    void setInsetTop(float v);
    void setInsetRight(float v);
    void setInsetBottom(float v);

    void setContentSize(const CCSize& size) override;
    void visit() override;

protected:
    bool initWithTexture(CCTexture2D* texture, CCRect rect, bool rotated, CCRect capInsets);
    bool updateWithTexture(CCTexture2D* texture, CCRect rect, bool rotated, CCRect capInsets);
    void updateCapInsetsFromInsets();
    void updatePositions();

    CCSize m_originalSize;
    CCSize m_preferredSize;
    CCRect m_capInsets;
    float m_insetLeft = 0, m_insetTop = 0, m_insetRight = 0, m_insetBottom = 0;

    CCTexture2D* m_pTexture = nullptr;   // retained
    CCRect m_spriteRect;                 // the image on its texture, in points
    bool m_bSpriteFrameRotated = false;
    CCSprite* m_pieces[9] = {};          // row by row from the top-left; children of this node
    bool m_positionsAreDirty = false;
};

} // namespace extension
} // namespace cocos2d

#endif
