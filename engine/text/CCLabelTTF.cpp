/*
 * Creates text sprites drawn with TrueType fonts. The create overloads chain into the six-argument
 * initWithString, which stores text, font, size, dimensions and alignments and then draws them
 * once through updateTexture. Each setter returns early when the value is unchanged, since every
 * redraw rasterises the whole text into a new texture. updateTexture asks TextRasterizer for an
 * RGBA bitmap of white text, uploads it as a premultiplied texture and sets the sprite's rectangle
 * to the bitmap size.
 */
#include "CCLabelTTF.h"

#include "CCTexture2D.h"
#include "TextRasterizer.h"

namespace cocos2d {

CCLabelTTF::CCLabelTTF() = default;
CCLabelTTF::~CCLabelTTF() = default;

CCLabelTTF* CCLabelTTF::create() {
    CCLabelTTF* label = new CCLabelTTF();
    if (!label->init()) {
        delete label;
        return nullptr;
    }
    label->autorelease();
    return label;
}

CCLabelTTF* CCLabelTTF::create(const char* text, const char* fontName, float fontSize) {
    // No dimensions, so the texture is as big as the text, centred horizontally and top aligned.
    return create(text, fontName, fontSize, CCSizeZero, kCCTextAlignmentCenter, kCCVerticalTextAlignmentTop);
}

CCLabelTTF* CCLabelTTF::create(const char* text, const char* fontName, float fontSize, const CCSize& dimensions,
                               CCTextAlignment hAlignment) {
    return create(text, fontName, fontSize, dimensions, hAlignment, kCCVerticalTextAlignmentTop);
}

CCLabelTTF* CCLabelTTF::create(const char* text, const char* fontName, float fontSize, const CCSize& dimensions,
                               CCTextAlignment hAlignment, CCVerticalTextAlignment vAlignment) {
    CCLabelTTF* label = new CCLabelTTF();
    if (!label->initWithString(text, fontName, fontSize, dimensions, hAlignment, vAlignment)) {
        delete label;
        return nullptr;
    }
    label->autorelease();
    return label;
}

// An empty label at 12 pixels; empty text yields a zero bitmap, so the sprite has no texture yet.
bool CCLabelTTF::init() { return initWithString("", "Helvetica", 12); }

bool CCLabelTTF::initWithString(const char* text, const char* fontName, float fontSize) {
    // This overload aligns left, while the three-argument create centres.
    return initWithString(text, fontName, fontSize, CCSizeZero, kCCTextAlignmentLeft, kCCVerticalTextAlignmentTop);
}

bool CCLabelTTF::initWithString(const char* text, const char* fontName, float fontSize, const CCSize& dimensions,
                                CCTextAlignment hAlignment) {
    return initWithString(text, fontName, fontSize, dimensions, hAlignment, kCCVerticalTextAlignmentTop);
}

bool CCLabelTTF::initWithString(const char* text, const char* fontName, float fontSize, const CCSize& dimensions,
                                CCTextAlignment hAlignment, CCVerticalTextAlignment vAlignment) {
    if (!CCSprite::init()) return false;
    m_tDimensions = dimensions;
    m_hAlignment = hAlignment;
    m_vAlignment = vAlignment;
    m_sFontName = fontName ? fontName : "";
    m_fFontSize = fontSize;
    m_string = text ? text : "";
    // Init fails only when CCSprite::init or the texture upload fails; empty text still succeeds.
    return updateTexture();
}

void CCLabelTTF::setString(const char* text) {
    std::string s = text ? text : "";
    // Equal text is not redrawn; null counts as empty, so setting null on an empty label does
    // nothing.
    if (s == m_string) return;
    m_string = std::move(s);
    updateTexture();
}

const char* CCLabelTTF::getString() { return m_string.c_str(); }

void CCLabelTTF::setHorizontalAlignment(CCTextAlignment alignment) {
    if (alignment == m_hAlignment) return;
    m_hAlignment = alignment;
    updateTexture();
}

void CCLabelTTF::setVerticalAlignment(CCVerticalTextAlignment alignment) {
    if (alignment == m_vAlignment) return;
    m_vAlignment = alignment;
    updateTexture();
}

void CCLabelTTF::setDimensions(const CCSize& dimensions) {
    if (dimensions.equals(m_tDimensions)) return;
    m_tDimensions = dimensions;
    updateTexture();
}

void CCLabelTTF::setFontSize(float fontSize) {
    // Exact float comparison: any change, however small, redraws.
    if (fontSize == m_fFontSize) return;
    m_fFontSize = fontSize;
    updateTexture();
}

void CCLabelTTF::setFontName(const char* fontName) {
    std::string name = fontName ? fontName : "";
    if (name == m_sFontName) return;
    m_sFontName = std::move(name);
    updateTexture();
}

bool CCLabelTTF::updateTexture() {
    // A rasterizer is built per redraw; font lookup and opening go through the shared FontCatalog,
    // which keeps them between calls.
    TextRasterizer text(m_sFontName, m_fFontSize);
    // Dimensions are truncated to whole pixels; a width below 1 means no wrapping and a height
    // below 1 means as tall as the wrapped text.
    auto bmp = text.render(m_string, static_cast<int>(m_tDimensions.width), static_cast<int>(m_tDimensions.height),
                           m_hAlignment, m_vAlignment);
    // Empty text, or text with no usable font and no dimensions, leaves the sprite without a
    // texture and with a zero rectangle, and still counts as success.
    if (bmp.width <= 0 || bmp.height <= 0) {
        setTexture(nullptr);
        setTextureRect(CCRectZero);
        return true;
    }
    // The release below gives back this function's own reference whether or not the upload worked.
    CCTexture2D* texture = new CCTexture2D();
    bool ok = texture->initWithData(bmp.rgba.data(), kCCTexture2DPixelFormat_RGBA8888, bmp.width, bmp.height,
                                    CCSize(bmp.width, bmp.height));
    // On a failed upload the previous texture and rectangle stay in place and false is returned.
    if (ok) {
        // The rasterizer writes the coverage value into every channel, which is white already
        // multiplied by alpha.
        texture->setPremultipliedAlpha(true);
        setTexture(texture);
        // The rectangle covers the whole bitmap and so sets the size callers read for layout.
        setTextureRect(CCRect(0, 0, bmp.width, bmp.height));
    }
    texture->release();
    return ok;
}

} // namespace cocos2d
