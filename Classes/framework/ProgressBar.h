#ifndef VELKOR_FRAMEWORK_PROGRESSBAR_H
#define VELKOR_FRAMEWORK_PROGRESSBAR_H

// Progress bars: a nine-slice picture stretched from its own width (empty)
// to a full width, hidden at 0 percent, with a "current/maximum" caption
// centred on the full width. (The busy layer's activity indicator in
// ModalLayer.h is another thing.)

#include "CCNode.h"
#include "CCScale9Sprite.h"

// The stretched picture of a bar; null when the engine cannot make it.
class CScale9SpriteBar : public cocos2d::extension::CCScale9Sprite {
public:
    static CScale9SpriteBar* createWithFile(const char* file, const cocos2d::CCRect& rect,
                                            const cocos2d::CCRect& capInsets);
    static CScale9SpriteBar* create(const char* frameName, const cocos2d::CCRect& capInsets);
};

class C9ProgressBar : public cocos2d::CCNode {
public:
    // Null when the sprite frame is not in the frame cache.
    static C9ProgressBar* create(const char* frameName, float fullWidth);

    // False when the image file cannot be loaded.
    virtual bool initWithFile(const char* file, float fullWidth);
    virtual bool initWithFileSize(const char* file, float height, float minWidth, float fullWidth);
    // False when the sprite frame is not in the frame cache.
    virtual bool initWithSpriteFrame(const char* frameName, float fullWidth);
    virtual bool initWithSpriteFrameSize(const char* frameName, float height, float minWidth, float fullWidth);

    // Not clamped: callers pass 0..1; 0 or less hides the bar.
    void setPercent(float p);
    // Fills current / maximum (at most full) and captions "current/maximum".
    // A maximum of 0 or less shows an empty bar rather than a non-finite width.
    void setValue(int current, int maximum);
    // Style 1 draws the text; any other style clears the caption.
    void setLabel(const char* text, int style);

    CScale9SpriteBar* getBar() const { return m_pBar; }
    cocos2d::CCNode* getLabelNode() const { return m_pLabelNode; }

private:
    bool addBar(CScale9SpriteBar* bar, float height, float minWidth, float fullWidth);

    CScale9SpriteBar* m_pBar = nullptr;
    float m_fHeight = 0;
    float m_fMinWidth = 0;
    float m_fMaxWidth = 0;
    int m_iLabelStyle = 1;
    cocos2d::CCNode* m_pLabelNode = nullptr;
};

#endif
