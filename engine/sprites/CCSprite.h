#ifndef VELKOR_ENGINE_CCSPRITE_H
#define VELKOR_ENGINE_CCSPRITE_H

#include <string>

#include "CCNode.h"
#include "CCProtocols.h"
#include "ccTypes.h"

namespace cocos2d {

class CCSpriteBatchNode;
class CCSpriteFrame;
class CCTexture2D;

// A textured quad: a rectangle of a texture (or a sprite frame), drawn with
// the node's colour and opacity. A missing file or frame name gives the
// placeholder texture, never a null sprite.
class CCSprite : public CCRGBANode<CCNode>, public CCTextureProtocol {
public:
    CCSprite();
    ~CCSprite();

    static CCSprite* create();
    static CCSprite* create(const char* pszFileName);
    static CCSprite* create(const char* pszFileName, const CCRect& rect);
    static CCSprite* createWithTexture(CCTexture2D* pTexture);
    static CCSprite* createWithTexture(CCTexture2D* pTexture, const CCRect& rect);
    static CCSprite* createWithSpriteFrame(CCSpriteFrame* pSpriteFrame);
    static CCSprite* createWithSpriteFrameName(const char* pszSpriteFrameName);

    bool init() override;
    virtual bool initWithTexture(CCTexture2D* pTexture);
    virtual bool initWithTexture(CCTexture2D* pTexture, const CCRect& rect);
    virtual bool initWithTexture(CCTexture2D* pTexture, const CCRect& rect, bool rotated);
    virtual bool initWithSpriteFrame(CCSpriteFrame* pSpriteFrame);
    virtual bool initWithSpriteFrameName(const char* pszSpriteFrameName);
    virtual bool initWithFile(const char* pszFilename);
    virtual bool initWithFile(const char* pszFilename, const CCRect& rect);

    void setTexture(CCTexture2D* texture) override;
    CCTexture2D* getTexture() override { return m_pobTexture; }
    void setBlendFunc(ccBlendFunc blendFunc) override { m_sBlendFunc = blendFunc; }
    ccBlendFunc getBlendFunc() override { return m_sBlendFunc; }

    void visit() override;
    void draw() override;

    // Texture rectangle, in points.
    virtual void setTextureRect(const CCRect& rect);
    virtual void setTextureRect(const CCRect& rect, bool rotated, const CCSize& untrimmedSize);
    virtual void setVertexRect(const CCRect& rect) { m_obRect = rect; }
    const CCRect& getTextureRect() { return m_obRect; }
    bool isTextureRectRotated() { return m_bRectRotated; }
    const CCPoint& getOffsetPosition() { return m_obOffsetPosition; }
    ccV3F_C4B_T2F_Quad getQuad() { return m_sQuad; }

    virtual void setDisplayFrame(CCSpriteFrame* pNewFrame);
    virtual bool isFrameDisplayed(CCSpriteFrame* pFrame);
    virtual CCSpriteFrame* displayFrame();
    virtual void setDisplayFrameWithAnimationName(const char* animationName, int frameIndex);

    void setFlipX(bool bFlipX);
    bool isFlipX() { return m_bFlipX; }
    void setFlipY(bool bFlipY);
    bool isFlipY() { return m_bFlipY; }

    void setColor(const ccColor3B& color3) override;
    void setOpacity(GLubyte opacity) override;
    void updateDisplayedColor(const ccColor3B& parentColor) override;
    void updateDisplayedOpacity(GLubyte parentOpacity) override;
    void setOpacityModifyRGB(bool modify) override;
    bool isOpacityModifyRGB() override { return m_bOpacityModifyRGB; }

    CCSpriteBatchNode* getBatchNode() { return m_pobBatchNode; }
    virtual void setBatchNode(CCSpriteBatchNode* pobSpriteBatchNode) { m_pobBatchNode = pobSpriteBatchNode; }

protected:
    void updateColor();
    void updateBlendFunc();
    // Queues the quad with its corners moved into eye space by the model-view.
    void queueQuad(const kmMat4& modelView);
    void setTextureCoords(const CCRect& rect);

    // What every draw reads comes first and starts on a cache line, so the
    // quad, its texture and its blend function take two lines.
    alignas(64) ccV3F_C4B_T2F_Quad m_sQuad;
    CCTexture2D* m_pobTexture = 0;
    ccBlendFunc m_sBlendFunc = {CC_BLEND_SRC, CC_BLEND_DST};
    CCSpriteBatchNode* m_pobBatchNode = 0;
    CCRect m_obRect;
    bool m_bRectRotated = false;
    CCPoint m_obOffsetPosition;
    CCPoint m_obUnflippedOffsetPositionFromCenter;
    bool m_bOpacityModifyRGB = false;
    bool m_bFlipX = false;
    bool m_bFlipY = false;
};

} // namespace cocos2d

#endif
