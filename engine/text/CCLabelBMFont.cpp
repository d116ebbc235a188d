/*
 * Builds a bitmap-font label from a configuration taken from the shared .fnt cache. setAlignment,
 * setWidth, setFntFile and setString (unless told not to) all rebuild through createFontChars,
 * which throws away the children and recreates them from the configuration's layout. Each laid-out
 * glyph becomes a sprite cut from its page texture, shifted by the image offset and tagged in
 * drawing order. When a font file was named but could not be loaded, one TTF label with the same
 * text, width and alignment takes the glyphs' place; with no font file at all the label is empty
 * with zero size.
 */
#include "CCLabelBMFont.h"

#include "CCArray.h"
#include "CCLabelTTF.h"
#include "CCSprite.h"
#include "CCTexture2D.h"
#include "CCTextureCache.h"

namespace cocos2d {

CCLabelBMFont::CCLabelBMFont() = default;
CCLabelBMFont::~CCLabelBMFont() = default;

CCLabelBMFont* CCLabelBMFont::create() {
    auto* label = new CCLabelBMFont();
    if (!label->init()) {
        delete label;
        return nullptr;
    }
    label->autorelease();
    return label;
}

CCLabelBMFont* CCLabelBMFont::create(const char* text, const char* fntFile) {
    return create(text, fntFile, 0, kCCTextAlignmentLeft, CCPointZero);
}

CCLabelBMFont* CCLabelBMFont::create(const char* text, const char* fntFile, float width,
                                     CCTextAlignment alignment, CCPoint imageOffset) {
    auto* label = new CCLabelBMFont();
    if (!label->initWithString(text, fntFile, width, alignment, imageOffset)) {
        delete label;
        return nullptr;
    }
    label->autorelease();
    return label;
}

// No text and no font file, so the label stays empty with zero size until a font file is set.
bool CCLabelBMFont::init() { return initWithString(nullptr, nullptr); }

bool CCLabelBMFont::initWithString(const char* text, const char* fntFile, float width, CCTextAlignment alignment,
                                   CCPoint imageOffset) {
    if (!CCNodeRGBA::init()) return false;
    // A null or empty font name loads nothing; a name whose load fails is still recorded, which
    // makes createFontChars use the TTF fallback.
    if (fntFile && *fntFile) {
        m_pConfiguration = FNTConfigLoadFile(fntFile);
        m_sFntFile = fntFile;
    }
    m_fWidth = width;
    m_pAlignment = alignment;
    m_tImageOffset = imageOffset;
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    setAnchorPoint(ccp(0.5f, 0.5f));
    // The text is laid out last because createFontChars reads the width, alignment and offset
    // stored above.
    setString(text ? text : "", true);
    return true;
}

void CCLabelBMFont::purgeCachedData() { FNTConfigRemoveCache(); }

void CCLabelBMFont::setString(const char* text) { setString(text, true); }

// With needUpdateLabel false only the string is stored; the characters shown stay until something
// else calls createFontChars.
void CCLabelBMFont::setString(const char* text, bool needUpdateLabel) {
    m_sInitialString = text ? text : "";
    if (needUpdateLabel) createFontChars();
}

const char* CCLabelBMFont::getString() { return m_sInitialString.c_str(); }

void CCLabelBMFont::setAlignment(CCTextAlignment alignment) {
    m_pAlignment = alignment;
    createFontChars();
}

void CCLabelBMFont::setWidth(float width) {
    m_fWidth = width;
    createFontChars();
}

void CCLabelBMFont::setFntFile(const char* fntFile) {
    // A null or empty name is ignored, keeping the current font and children.
    if (!fntFile || !*fntFile) return;
    m_sFntFile = fntFile;
    m_pConfiguration = FNTConfigLoadFile(fntFile);
    createFontChars();
}

void CCLabelBMFont::createFontChars() {
    removeAllChildrenWithCleanup(true);
    if (!m_pConfiguration) {
        if (m_sFntFile.empty()) setContentSize(CCSizeZero);
        else createFallbackLabel();
        return;
    }
    // Non-positive widths, including the default -1, are passed as 0, which turns wrapping off in
    // layout.
    auto layout = m_pConfiguration->layout(m_sInitialString, m_fWidth > 0 ? m_fWidth : 0, m_pAlignment);
    const auto& pages = m_pConfiguration->pageFiles();
    int tag = 0;
    for (const auto& glyph : layout.glyphs) {
        const ccBMFontDef& def = *glyph.def;
        // A glyph whose page index lies outside the page list is drawn from the first page.
        size_t page = static_cast<size_t>(def.page) < pages.size() ? def.page : 0;
        CCTexture2D* texture = CCTextureCache::sharedTextureCache()->addImage(pages[page].c_str());
        CCSprite* sprite = texture ? CCSprite::createWithTexture(texture, def.rect) : nullptr;
        // Glyphs whose texture or sprite cannot be made are skipped without using a tag, so tags
        // count drawn glyphs only.
        if (!sprite) continue;
        sprite->setAnchorPoint(ccp(0, 0));
        sprite->setPosition(glyph.origin + m_tImageOffset);
        addChild(sprite, 0, tag++);
        sprite->updateDisplayedColor(getDisplayedColor());
        sprite->updateDisplayedOpacity(getDisplayedOpacity());
    }
    // The content size is the layout's size, not the sprites' bounds, so the image offset does not
    // change it.
    setContentSize(layout.size);
}

void CCLabelBMFont::createFallbackLabel() {
    // Zero height lets the TTF label grow to its wrapped text; zero width turns wrapping off.
    const CCSize box(m_fWidth > 0 ? m_fWidth : 0, 0);
    CCLabelTTF* label = CCLabelTTF::create(m_sInitialString.c_str(), kFallbackFontName, kFallbackFontSize, box,
                                           m_pAlignment);
    if (!label) {
        setContentSize(CCSizeZero);
        return;
    }
    label->setAnchorPoint(ccp(0, 0));
    label->setPosition(m_tImageOffset);
    addChild(label, 0, 0);
    label->updateDisplayedColor(getDisplayedColor());
    label->updateDisplayedOpacity(getDisplayedOpacity());
    // The label takes the TTF label's size so anchoring and layout treat it as they would the
    // bitmap glyphs.
    setContentSize(label->getContentSize());
}

} // namespace cocos2d
