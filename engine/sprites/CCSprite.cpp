/*
 * Builds a sprite as one textured quad in its own space, from a texture, a rect that may be
 * rotated in its sheet, flips and a trim offset, coloured from the displayed colour and opacity.
 * The texture must be set before the rect, because the texture coordinates read the texture's
 * pixel size and the blend setup depends on the texture. Frames, and animation frames looked up by
 * name, feed the same setDisplayFrame path. Drawing hands the quad, already moved into eye space,
 * to the renderer's queue. A childless plain sprite does this straight from visit without pushing
 * a model-view, while any other sprite goes through the base visit and draw.
 */
#include "CCSprite.h"

#include <cstring>
#include <typeinfo>
#include <utility>

#include "CCAnimation.h"
#include "CCAnimationCache.h"
#include "CCDirector.h"
#include "CCRenderer.h"
#include "CCSpriteFrame.h"
#include "CCSpriteFrameCache.h"
#include "CCTextureCache.h"

namespace cocos2d {

// Clears the quad so that vertices, colours and coordinates are zero before any init runs.
CCSprite::CCSprite() { std::memset(&m_sQuad, 0, sizeof m_sQuad); }

CCSprite::~CCSprite() { CC_SAFE_RELEASE(m_pobTexture); }

CCSprite* CCSprite::create() { return ccCreate<CCSprite>([](CCSprite* s) { return s->init(); }); }

CCSprite* CCSprite::create(const char* pszFileName) {
    return ccCreate<CCSprite>([&](CCSprite* s) { return s->initWithFile(pszFileName); });
}

CCSprite* CCSprite::create(const char* pszFileName, const CCRect& rect) {
    return ccCreate<CCSprite>([&](CCSprite* s) { return s->initWithFile(pszFileName, rect); });
}

CCSprite* CCSprite::createWithTexture(CCTexture2D* pTexture) {
    return ccCreate<CCSprite>([&](CCSprite* s) { return s->initWithTexture(pTexture); });
}

CCSprite* CCSprite::createWithTexture(CCTexture2D* pTexture, const CCRect& rect) {
    return ccCreate<CCSprite>([&](CCSprite* s) { return s->initWithTexture(pTexture, rect); });
}

CCSprite* CCSprite::createWithSpriteFrame(CCSpriteFrame* pSpriteFrame) {
    return ccCreate<CCSprite>([&](CCSprite* s) { return s->initWithSpriteFrame(pSpriteFrame); });
}

CCSprite* CCSprite::createWithSpriteFrameName(const char* pszSpriteFrameName) {
    return ccCreate<CCSprite>([&](CCSprite* s) { return s->initWithSpriteFrameName(pszSpriteFrameName); });
}

// A null texture with an empty rect gives a zero-size quad with full 0..1 coordinates.
bool CCSprite::init() { return initWithTexture(0, CCRectZero); }

bool CCSprite::initWithTexture(CCTexture2D* pTexture) {
    CCRect rect;
    // With no texture the rect stays empty.
    if (pTexture) rect.size = pTexture->getContentSize();
    return initWithTexture(pTexture, rect);
}

bool CCSprite::initWithTexture(CCTexture2D* pTexture, const CCRect& rect) {
    return initWithTexture(pTexture, rect, false);
}

bool CCSprite::initWithTexture(CCTexture2D* pTexture, const CCRect& rect, bool rotated) {
    // If the base init fails, nothing is set up here.
    if (!CCRGBANode<CCNode>::init()) return false;
    m_pobBatchNode = 0;
    m_bOpacityModifyRGB = true;
    // This default holds only until setTexture, whose updateBlendFunc chooses the blend function
    // and the opacity mode from the texture.
    m_sBlendFunc = {CC_BLEND_SRC, CC_BLEND_DST};
    m_bFlipX = m_bFlipY = false;
    setAnchorPoint(ccp(0.5f, 0.5f));
    m_obOffsetPosition = CCPointZero;
    m_obUnflippedOffsetPositionFromCenter = CCPointZero;
    std::memset(&m_sQuad, 0, sizeof m_sQuad);
    const ccColor4B white = {255, 255, 255, 255};
    // Corners start opaque white, so the texture shows unchanged until a colour or opacity is set.
    m_sQuad.bl.colors = m_sQuad.br.colors = m_sQuad.tl.colors = m_sQuad.tr.colors = white;
    setTexture(pTexture);
    // Passing the rect's own size as the untrimmed size means there is no trim margin, so the quad
    // fills the content size.
    setTextureRect(rect, rotated, rect.size);
    return true;
}

bool CCSprite::initWithFile(const char* pszFilename) {
    CCTexture2D* texture = CCTextureCache::sharedTextureCache()->addImage(pszFilename);
    return initWithTexture(texture);
}

bool CCSprite::initWithFile(const char* pszFilename, const CCRect& rect) {
    CCTextureCache* cache = CCTextureCache::sharedTextureCache();
    CCTexture2D* texture = cache->addImage(pszFilename);
    // The placeholder has no such rectangle; it is shown whole.
    if (cache->isPlaceholder(texture)) return initWithTexture(texture);
    // The rect is in points within the loaded texture.
    return initWithTexture(texture, rect);
}

bool CCSprite::initWithSpriteFrame(CCSpriteFrame* pSpriteFrame) {
    // A null frame fails before any state is touched.
    if (!pSpriteFrame) return false;
    if (!initWithTexture(pSpriteFrame->getTexture(), pSpriteFrame->getRect())) return false;
    // Applies the frame's rotation, trim offset and original size, none of which the plain texture
    // init above knows about.
    setDisplayFrame(pSpriteFrame);
    return true;
}

// Where a missing frame name would stop the program, the placeholder stands
// in, so a screen without its art stays usable (the frame cache has logged
// the name).
bool CCSprite::initWithSpriteFrameName(const char* pszSpriteFrameName) {
    // Lookup by name; on a miss the fallback below is used.
    if (CCSpriteFrame* frame = CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(pszSpriteFrameName))
        return initWithSpriteFrame(frame);
    return initWithTexture(
        CCTextureCache::sharedTextureCache()->placeholderTexture(pszSpriteFrameName ? pszSpriteFrameName : ""));
}

// A null texture draws as plain colour (the renderer's white texture).
void CCSprite::setTexture(CCTexture2D* texture) {
    // Returning early for the same texture also keeps the current blend function and opacity mode.
    if (m_pobTexture == texture) return;
    ccAssignRetained(m_pobTexture, texture);
    updateBlendFunc();
}

void CCSprite::updateBlendFunc() {
    // Textures without premultiplied alpha blend by source alpha and keep their colours unscaled.
    // Premultiplied textures use the default blend function, and opacity also scales RGB.
    if (!m_pobTexture || !m_pobTexture->hasPremultipliedAlpha()) {
        m_sBlendFunc = {GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA};
        setOpacityModifyRGB(false);
    } else {
        m_sBlendFunc = {CC_BLEND_SRC, CC_BLEND_DST};
        setOpacityModifyRGB(true);
    }
}

void CCSprite::setTextureRect(const CCRect& rect) { setTextureRect(rect, false, rect.size); }

// setContentSize and setVertexRect run first, because the offset below reads m_obContentSize and
// m_obRect, and the texture coordinates use the rotation flag set just above.
void CCSprite::setTextureRect(const CCRect& rect, bool rotated, const CCSize& untrimmedSize) {
    m_bRectRotated = rotated;
    setContentSize(untrimmedSize);
    setVertexRect(rect);
    setTextureCoords(rect);
    CCPoint relativeOffset = m_obUnflippedOffsetPositionFromCenter;
    if (m_bFlipX) relativeOffset.x = -relativeOffset.x;
    if (m_bFlipY) relativeOffset.y = -relativeOffset.y;
    // The trimmed rect is centred in the untrimmed size and then moved by the frame offset, with
    // the offset's sign flipped on each flipped axis. For example, content 100x80, rect 60x40 and
    // offset (5,-3) give (25,17); with flipX the result is (15,17).
    m_obOffsetPosition.x = relativeOffset.x + (m_obContentSize.width - m_obRect.size.width) / 2;
    m_obOffsetPosition.y = relativeOffset.y + (m_obContentSize.height - m_obRect.size.height) / 2;
    const float x1 = m_obOffsetPosition.x, y1 = m_obOffsetPosition.y;
    const float x2 = x1 + m_obRect.size.width, y2 = y1 + m_obRect.size.height;
    // The quad lies at z = 0, spanning the trimmed rect from its offset corner.
    m_sQuad.bl.vertices = vertex3(x1, y1, 0);
    m_sQuad.br.vertices = vertex3(x2, y1, 0);
    m_sQuad.tl.vertices = vertex3(x1, y2, 0);
    m_sQuad.tr.vertices = vertex3(x2, y2, 0);
}

// Texture rows run from the top, so v grows downwards. A rotated frame is
// stored turned 90 degrees clockwise in its sheet.
void CCSprite::setTextureCoords(const CCRect& pointsRect) {
    if (!m_pobTexture) {
        // Without a texture, the full 0..1 range is used, with v = 1 at the bottom.
        m_sQuad.bl.texCoords = tex2(0, 1);
        m_sQuad.br.texCoords = tex2(1, 1);
        m_sQuad.tl.texCoords = tex2(0, 0);
        m_sQuad.tr.texCoords = tex2(1, 0);
        return;
    }
    // The atlas size is in pixels, so the rect is converted from points first.
    const CCRect rect = CC_RECT_POINTS_TO_PIXELS(pointsRect);
    const float atlasWidth = (float)m_pobTexture->getPixelsWide();
    const float atlasHeight = (float)m_pobTexture->getPixelsHigh();
    float left, right, top, bottom;
    // A rotated frame takes up height by width in the sheet, so its extents swap. Because it is
    // turned, flipX swaps top and bottom and flipY swaps left and right.
    if (m_bRectRotated) {
        left = rect.origin.x / atlasWidth;
        right = (rect.origin.x + rect.size.height) / atlasWidth;
        top = rect.origin.y / atlasHeight;
        bottom = (rect.origin.y + rect.size.width) / atlasHeight;
        if (m_bFlipX) std::swap(top, bottom);
        if (m_bFlipY) std::swap(left, right);
        // The sheet's rows map onto the quad's columns. The bottom-left corner samples the sheet's
        // top-left, and the top-right corner samples its bottom-right.
        m_sQuad.bl.texCoords = tex2(left, top);
        m_sQuad.br.texCoords = tex2(left, bottom);
        m_sQuad.tl.texCoords = tex2(right, top);
        m_sQuad.tr.texCoords = tex2(right, bottom);
    } else {
        // For example, origin (64,32) and size 32x16 in a 256x128 atlas give left 0.25, right
        // 0.375, top 0.25 and bottom 0.375.
        left = rect.origin.x / atlasWidth;
        right = (rect.origin.x + rect.size.width) / atlasWidth;
        top = rect.origin.y / atlasHeight;
        bottom = (rect.origin.y + rect.size.height) / atlasHeight;
        if (m_bFlipX) std::swap(left, right);
        if (m_bFlipY) std::swap(top, bottom);
        m_sQuad.bl.texCoords = tex2(left, bottom);
        m_sQuad.br.texCoords = tex2(right, bottom);
        m_sQuad.tl.texCoords = tex2(left, top);
        m_sQuad.tr.texCoords = tex2(right, top);
    }
}

// A sprite without children, camera or drawing code of its own (the common
// case, and the only one checked for) pushes no model-view: its quad goes to
// the renderer's queue moved by the parent's model-view times its transform,
// in the same pass. The model-view the node keeps for a full visit is left
// alone; its dirty flag and parent stamp still tell whether it is current.
void CCSprite::visit() {
    if (!m_bVisible) return;
    // The exact type test sends every subclass down the full path, because a subclass may draw or
    // visit differently.
    if (m_pCamera || (m_pChildren && m_pChildren->count() > 0) || typeid(*this) != typeid(CCSprite)) {
        CCRGBANode<CCNode>::visit();
        return;
    }
    kmMat4 modelView;
    // The parent's model-view, this node's transform and m_fVertexZ are combined into one local
    // matrix, without touching the stack.
    multiplyAffine(&modelView, kmGLCurrentModelView(), CCNode::nodeToParentTransform(), m_fVertexZ);
    queueQuad(modelView);
}

// Called from the full visit, where the top of the model-view stack already includes this node's
// transform.
void CCSprite::draw() { queueQuad(kmGLCurrentModelView()); }

// The quad is an upright rectangle at z = 0 in the sprite's own space (see
// setTextureRect), so its corners in eye space are one corner moved by the
// model-view plus the two moved edges.
void CCSprite::queueQuad(const kmMat4& modelView) {
    const float* m = modelView.mat;
    // Only the bottom-left and top-right corners are read, and the z of the quad vertices is taken
    // as 0.
    const float x = m_sQuad.bl.vertices.x, y = m_sQuad.bl.vertices.y;
    const float w = m_sQuad.tr.vertices.x - x, h = m_sQuad.tr.vertices.y - y;
    const ccVertex3F bl = {x * m[0] + y * m[4] + m[12], x * m[1] + y * m[5] + m[13], x * m[2] + y * m[6] + m[14]};
    // For example, with bl (25,17), tr (85,57) and a pure translation (100,200), w is 60 and h is
    // 40. bl moves to (125,217), across is (60,0,0), up is (0,40,0), and the top-right becomes
    // (185,257).
    const ccVertex3F across = {w * m[0], w * m[1], w * m[2]}, up = {h * m[4], h * m[5], h * m[6]};
    const ccVertex3F br = {bl.x + across.x, bl.y + across.y, bl.z + across.z};
    // An untextured sprite queues texture name 0. The renderer returns a quad slot that is filled
    // in below.
    ccV3F_C4B_T2F_Quad* out = CCRenderer::sharedRenderer()->queueQuad(m_pobTexture ? m_pobTexture->getName() : 0,
                                                                      m_sBlendFunc, m_pShaderProgram);
    out->tl = {{bl.x + up.x, bl.y + up.y, bl.z + up.z}, m_sQuad.tl.colors, m_sQuad.tl.texCoords};
    out->bl = {bl, m_sQuad.bl.colors, m_sQuad.bl.texCoords};
    out->tr = {{br.x + up.x, br.y + up.y, br.z + up.z}, m_sQuad.tr.colors, m_sQuad.tr.texCoords};
    out->br = {br, m_sQuad.br.colors, m_sQuad.br.texCoords};
}

void CCSprite::setFlipX(bool bFlipX) {
    // Rebuilds the quad from the current rect, using the content size as the untrimmed size, so
    // the trim offset is mirrored as well as the coordinates.
    if (m_bFlipX == bFlipX) return;
    m_bFlipX = bFlipX;
    setTextureRect(m_obRect, m_bRectRotated, m_obContentSize);
}

void CCSprite::setFlipY(bool bFlipY) {
    if (m_bFlipY == bFlipY) return;
    m_bFlipY = bFlipY;
    setTextureRect(m_obRect, m_bRectRotated, m_obContentSize);
}

// ---- colour -------------------------------------------------------------------

void CCSprite::updateColor() {
    ccColor4B c = {_displayedColor.r, _displayedColor.g, _displayedColor.b, _displayedOpacity};
    if (m_bOpacityModifyRGB) {
        // In premultiplied mode RGB is scaled by opacity; for example, red 255 at opacity 128
        // becomes 128. Alpha always stays the opacity.
        c.r = (GLubyte)(c.r * _displayedOpacity / 255.0f);
        c.g = (GLubyte)(c.g * _displayedOpacity / 255.0f);
        c.b = (GLubyte)(c.b * _displayedOpacity / 255.0f);
    }
    // All four corners share one colour.
    m_sQuad.bl.colors = m_sQuad.br.colors = m_sQuad.tl.colors = m_sQuad.tr.colors = c;
}

void CCSprite::setColor(const ccColor3B& color3) {
    // The base stores the colour first, and the quad colours are then rebuilt from the displayed
    // values.
    CCRGBANode<CCNode>::setColor(color3);
    updateColor();
}

void CCSprite::setOpacity(GLubyte opacity) {
    CCRGBANode<CCNode>::setOpacity(opacity);
    updateColor();
}

void CCSprite::updateDisplayedColor(const ccColor3B& parentColor) {
    CCRGBANode<CCNode>::updateDisplayedColor(parentColor);
    updateColor();
}

void CCSprite::updateDisplayedOpacity(GLubyte parentOpacity) {
    CCRGBANode<CCNode>::updateDisplayedOpacity(parentOpacity);
    updateColor();
}

void CCSprite::setOpacityModifyRGB(bool modify) {
    // Skips the rebuild when the mode is unchanged.
    if (m_bOpacityModifyRGB == modify) return;
    m_bOpacityModifyRGB = modify;
    updateColor();
}

// ---- frames ---------------------------------------------------------------------

void CCSprite::setDisplayFrame(CCSpriteFrame* pNewFrame) {
    // A null frame leaves the sprite as it is.
    if (!pNewFrame) return;
    // The offset is stored before setTextureRect, which reads it to place the quad.
    m_obUnflippedOffsetPositionFromCenter = pNewFrame->getOffset();
    CCTexture2D* texture = pNewFrame->getTexture();
    // Changing the texture also resets the blend function and opacity mode to suit the new
    // texture.
    if (texture != m_pobTexture) setTexture(texture);
    m_bRectRotated = pNewFrame->isRotated();
    setTextureRect(pNewFrame->getRect(), m_bRectRotated, pNewFrame->getOriginalSize());
}

bool CCSprite::isFrameDisplayed(CCSpriteFrame* pFrame) {
    // Compares the rect, the texture and the unflipped offset; rotation and original size are not
    // part of the test.
    return pFrame && pFrame->getRect().equals(m_obRect) && pFrame->getTexture() == m_pobTexture &&
           pFrame->getOffset().equals(m_obUnflippedOffsetPositionFromCenter);
}

CCSpriteFrame* CCSprite::displayFrame() {
    // Builds a new frame from the sprite's current state, converting points to pixels on every
    // value.
    return CCSpriteFrame::createWithTexture(m_pobTexture, CC_RECT_POINTS_TO_PIXELS(m_obRect), m_bRectRotated,
                                            CC_POINT_POINTS_TO_PIXELS(m_obUnflippedOffsetPositionFromCenter),
                                            CC_SIZE_POINTS_TO_PIXELS(m_obContentSize));
}

void CCSprite::setDisplayFrameWithAnimationName(const char* animationName, int frameIndex) {
    CCAnimation* a = CCAnimationCache::sharedAnimationCache()->animationByName(animationName);
    // A missing animation, a negative index or an index past the end logs the request and leaves
    // the current frame unchanged.
    if (!a || frameIndex < 0 || (unsigned int)frameIndex >= a->getFrames()->count()) {
        CCLog("cocos2d: CCSprite#setDisplayFrameWithAnimationName: no frame %d in animation %s", frameIndex,
              animationName ? animationName : "");
        return;
    }
    CCAnimationFrame* frame = static_cast<CCAnimationFrame*>(a->getFrames()->objectAtIndex((unsigned int)frameIndex));
    // Only the animation frame's sprite frame is used; its delay and user info are ignored here.
    setDisplayFrame(frame->getSpriteFrame());
}

} // namespace cocos2d
