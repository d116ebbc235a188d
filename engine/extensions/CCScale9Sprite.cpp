/*
 * A nine-slice sprite. A texture rectangle is split by cap insets into a 3×3 grid of child sprites
 * that share the retained texture. Changing the size only marks the layout dirty. The next visit
 * lays the pieces out: corners keep their size, edge pieces stretch along one axis and the centre
 * stretches along both. Changing the insets or the frame rebuilds every piece.
 */
#include "CCScale9Sprite.h"

#include "CCSprite.h"
#include "CCSpriteFrame.h"
#include "CCSpriteFrameCache.h"
#include "CCTexture2D.h"
#include "CCTextureCache.h"

#include <algorithm>

namespace cocos2d {
namespace extension {

namespace {
template <class... Args>
CCScale9Sprite* make(bool (CCScale9Sprite::*init)(Args...), Args... args) {
    auto* s = new CCScale9Sprite();
    if (!(s->*init)(args...)) {
        delete s;
        return nullptr;
    }
    s->autorelease();
    return s;
}
} // namespace

CCScale9Sprite::CCScale9Sprite() = default;

// Releases the texture retained in updateWithTexture.
CCScale9Sprite::~CCScale9Sprite() { CC_SAFE_RELEASE(m_pTexture); }

CCScale9Sprite* CCScale9Sprite::create() {
    auto* s = new CCScale9Sprite();
    if (!s->init()) {
        delete s;
        return nullptr;
    }
    s->autorelease();
    return s;
}

CCScale9Sprite* CCScale9Sprite::create(const char* file, CCRect rect, CCRect capInsets) {
    return make<const char*, CCRect, CCRect>(&CCScale9Sprite::initWithFile, file, rect, capInsets);
}
CCScale9Sprite* CCScale9Sprite::create(const char* file, CCRect rect) {
    return make<const char*, CCRect>(&CCScale9Sprite::initWithFile, file, rect);
}
CCScale9Sprite* CCScale9Sprite::create(CCRect capInsets, const char* file) {
    return make<CCRect, const char*>(&CCScale9Sprite::initWithFile, capInsets, file);
}
CCScale9Sprite* CCScale9Sprite::create(const char* file) {
    return make<const char*>(&CCScale9Sprite::initWithFile, file);
}
CCScale9Sprite* CCScale9Sprite::createWithSpriteFrame(CCSpriteFrame* frame, CCRect capInsets) {
    return make<CCSpriteFrame*, CCRect>(&CCScale9Sprite::initWithSpriteFrame, frame, capInsets);
}
CCScale9Sprite* CCScale9Sprite::createWithSpriteFrame(CCSpriteFrame* frame) {
    return make<CCSpriteFrame*>(&CCScale9Sprite::initWithSpriteFrame, frame);
}
CCScale9Sprite* CCScale9Sprite::createWithSpriteFrameName(const char* name, CCRect capInsets) {
    return make<const char*, CCRect>(&CCScale9Sprite::initWithSpriteFrameName, name, capInsets);
}
CCScale9Sprite* CCScale9Sprite::createWithSpriteFrameName(const char* name) {
    return make<const char*>(&CCScale9Sprite::initWithSpriteFrameName, name);
}

// Without a texture the node is built with no pieces, and updatePositions then returns at once
// because m_pieces[4] is null.
bool CCScale9Sprite::init() { return initWithTexture(nullptr, CCRectZero, false, CCRectZero); }

// A whole-texture rectangle (zero rect) is resolved by the sprite that
// loads the file, which also gives the missing-image placeholder.
bool CCScale9Sprite::initWithFile(const char* file, CCRect rect, CCRect capInsets) {
    // A temporary sprite loads the file, and a null name is passed as an empty one.
    CCSprite* probe = CCSprite::create(file ? file : "");
    if (!probe) return false;
    // A zero rect means the whole image as the probe sprite resolved it.
    if (rect.equals(CCRectZero)) rect = probe->getTextureRect();
    return initWithTexture(probe->getTexture(), rect, false, capInsets);
}

bool CCScale9Sprite::initWithFile(const char* file, CCRect rect) { return initWithFile(file, rect, CCRectZero); }
bool CCScale9Sprite::initWithFile(CCRect capInsets, const char* file) {
    return initWithFile(file, CCRectZero, capInsets);
}
bool CCScale9Sprite::initWithFile(const char* file) { return initWithFile(file, CCRectZero, CCRectZero); }

bool CCScale9Sprite::initWithSpriteFrame(CCSpriteFrame* frame, CCRect capInsets) {
    if (!frame) return false;
    // The frame's rectangle and rotation go straight to the grid builder.
    return initWithTexture(frame->getTexture(), frame->getRect(), frame->isRotated(), capInsets);
}

bool CCScale9Sprite::initWithSpriteFrame(CCSpriteFrame* frame) { return initWithSpriteFrame(frame, CCRectZero); }

bool CCScale9Sprite::initWithSpriteFrameName(const char* name, CCRect capInsets) {
    CCSpriteFrame* frame = CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(name ? name : "");
    if (frame) return initWithSpriteFrame(frame, capInsets);
    // A missing frame still gives a visible stand-in of the sprite's placeholder.
    CCSprite* placeholder = CCSprite::createWithSpriteFrameName(name ? name : "");
    if (!placeholder) return false;
    return initWithTexture(placeholder->getTexture(), placeholder->getTextureRect(), false, capInsets);
}

bool CCScale9Sprite::initWithSpriteFrameName(const char* name) { return initWithSpriteFrameName(name, CCRectZero); }

bool CCScale9Sprite::initWithTexture(CCTexture2D* texture, CCRect rect, bool rotated, CCRect capInsets) {
    if (!CCNodeRGBA::init()) return false;
    setAnchorPoint(ccp(0.5f, 0.5f));
    // Cascading lets colour and opacity set on this node reach all nine pieces.
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    // A null texture still succeeds and leaves an empty node.
    if (texture) updateWithTexture(texture, rect, rotated, capInsets);
    return true;
}

CCScale9Sprite* CCScale9Sprite::resizableSpriteWithCapInsets(CCRect capInsets) {
    auto* s = new CCScale9Sprite();
    // The new sprite shares this one's texture, rectangle and rotation with different insets, and
    // this sprite is left unchanged.
    if (!s->initWithTexture(m_pTexture, m_spriteRect, m_bSpriteFrameRotated, capInsets)) {
        delete s;
        return nullptr;
    }
    s->autorelease();
    return s;
}

void CCScale9Sprite::setSpriteFrame(CCSpriteFrame* frame) {
    if (!frame) return;
    updateWithTexture(frame->getTexture(), frame->getRect(), frame->isRotated(), CCRectZero);
    // Frame changes always use the default thirds, so the per-side insets are reset to match.
    m_insetLeft = m_insetTop = m_insetRight = m_insetBottom = 0;
}

bool CCScale9Sprite::updateWithTexture(CCTexture2D* texture, CCRect rect, bool rotated, CCRect capInsets) {
    // Removes the old pieces before building new ones, so a rebuild never leaves more than nine.
    for (CCSprite*& piece : m_pieces) {
        if (piece) removeChild(piece, true);
        piece = nullptr;
    }
    // Retaining before releasing keeps the texture alive when the same texture is passed in again,
    // as setCapInsets does.
    CC_SAFE_RETAIN(texture);
    CC_SAFE_RELEASE(m_pTexture);
    m_pTexture = texture;
    m_spriteRect = rect;
    m_bSpriteFrameRotated = rotated;
    m_originalSize = rect.size;
    // A rebuild resets both the preferred size and the content size to the image size, so any
    // stretch must be applied again afterwards.
    m_preferredSize = m_originalSize;
    m_capInsets = capInsets;

    const float w = rect.size.width, h = rect.size.height;
    // Zero insets give a centre of one third on each axis. For 90×60 that is xs {0,30,60,90} and
    // ys {0,20,40,60}.
    CCRect centre = capInsets.equals(CCRectZero) ? CCRect(w / 3, h / 3, w / 3, h / 3) : capInsets;
    // Column and row edges of the grid, in points from the image's top-left corner.
    const float xs[4] = {0, centre.getMinX(), centre.getMaxX(), w};
    const float ys[4] = {0, centre.getMinY(), centre.getMaxY(), h};
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            float px = xs[col], py = ys[row];
            // Insets reaching past the image are clamped to zero-sized pieces instead of negative
            // ones.
            float pw = std::max(0.0f, xs[col + 1] - px), ph = std::max(0.0f, ys[row + 1] - py);
            // A rotated frame lies on its texture turned a quarter clockwise:
            // image (x, y) sits at texture (height - y, x).
            CCRect texRect = rotated ? CCRect(rect.origin.x + h - py - ph, rect.origin.y + px, pw, ph)
                                     : CCRect(rect.origin.x + px, rect.origin.y + py, pw, ph);
            CCSprite* piece = new CCSprite();
            piece->initWithTexture(texture, texRect, rotated);
            piece->autorelease();
            piece->setAnchorPoint(ccp(0, 0));
            addChild(piece);
            // Stored row-major from the image's top: 0 is top-left, 4 is the centre and 8 is
            // bottom-right.
            m_pieces[row * 3 + col] = piece;
        }
    }
    CCNodeRGBA::setContentSize(m_originalSize);
    m_positionsAreDirty = true;
    return true;
}

void CCScale9Sprite::updatePositions() {
    // The flag is cleared even when there are no pieces, so an empty sprite does not retry on
    // every frame.
    m_positionsAreDirty = false;
    if (!m_pieces[4]) return;
    const CCSize size = getContentSize();
    const CCSize topLeft = m_pieces[0]->getContentSize();
    const CCSize bottomRight = m_pieces[8]->getContentSize();
    const CCSize mid = m_pieces[4]->getContentSize();
    // The space left after the two corners goes to the middle: content 150 with 30-wide corners
    // leaves 90, so a 30-wide centre gets a scale of 3 and the columns start at {0,30,120}.
    float stretchW = std::max(0.0f, size.width - topLeft.width - bottomRight.width);
    float stretchH = std::max(0.0f, size.height - topLeft.height - bottomRight.height);
    float sx = mid.width > 0 ? stretchW / mid.width : 0;
    // A zero-sized centre gets scale 0 instead of dividing by zero.
    float sy = mid.height > 0 ? stretchH / mid.height : 0;
    // Column x positions and widths scale; rows are laid from the bottom up.
    const float colX[3] = {0, topLeft.width, topLeft.width + stretchW};
    // Row 0 is the top of the image, so it gets the highest y. The pieces are anchored at their
    // bottom-left corner.
    const float rowY[3] = {bottomRight.height + stretchH, bottomRight.height, 0};
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            CCSprite* piece = m_pieces[row * 3 + col];
            // Only the middle column scales in x and only the middle row scales in y, so all four
            // corners keep scale 1.
            piece->setScaleX(col == 1 ? sx : 1);
            piece->setScaleY(row == 1 ? sy : 1);
            piece->setPosition(ccp(colX[col], rowY[row]));
        }
    }
}

void CCScale9Sprite::setContentSize(const CCSize& size) {
    CCNodeRGBA::setContentSize(size);
    // Nothing is laid out here; the pieces move on the next visit.
    m_positionsAreDirty = true;
}

void CCScale9Sprite::setPreferredSize(CCSize size) {
    setContentSize(size);
    // Afterwards the content size and the preferred size are equal.
    m_preferredSize = size;
}

void CCScale9Sprite::setCapInsets(CCRect capInsets) {
    if (!m_pTexture) return;
    // The rebuild resets both sizes to the image size, so both are saved and restored around it.
    CCSize size = getContentSize(), preferred = m_preferredSize;
    updateWithTexture(m_pTexture, m_spriteRect, m_bSpriteFrameRotated, capInsets);
    setContentSize(size);
    m_preferredSize = preferred;
}

void CCScale9Sprite::updateCapInsetsFromInsets() {
    CCRect insets;
    // All four insets at zero leave a zero rect, which means the default thirds. Otherwise the
    // centre width is the rect width minus left and right: 90 with insets 10 and 20 gives 60.
    if (m_insetLeft != 0 || m_insetTop != 0 || m_insetRight != 0 || m_insetBottom != 0)
        insets = CCRect(m_insetLeft, m_insetTop, m_spriteRect.size.width - m_insetLeft - m_insetRight,
                        m_spriteRect.size.height - m_insetTop - m_insetBottom);
    setCapInsets(insets);
}

void CCScale9Sprite::setInsetLeft(float v) { m_insetLeft = v; updateCapInsetsFromInsets(); }
void CCScale9Sprite::setInsetTop(float v) { m_insetTop = v; updateCapInsetsFromInsets(); }
void CCScale9Sprite::setInsetRight(float v) { m_insetRight = v; updateCapInsetsFromInsets(); }
void CCScale9Sprite::setInsetBottom(float v) { m_insetBottom = v; updateCapInsetsFromInsets(); }

void CCScale9Sprite::visit() {
    // Lays out the pieces at most once per frame, however many size or inset changes came before,
    // and before any of them is drawn.
    if (m_positionsAreDirty) updatePositions();
    CCNodeRGBA::visit();
}

} // namespace extension
} // namespace cocos2d
