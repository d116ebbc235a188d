/*
 * Builds a label from a character-map texture. initWithString retains the map image and stores the
 * cell size and first character, then setString stores the text and updateAtlasValues rebuilds the
 * children. Each byte of the string becomes one sprite cut from its cell, placed one cell width
 * after the previous byte, so the content size is always the byte count times the cell width by
 * one cell high.
 */
#include "CCLabelAtlas.h"

#include "CCArray.h"
#include "CCSprite.h"
#include "CCTexture2D.h"
#include "CCTextureCache.h"

namespace cocos2d {

CCLabelAtlas::~CCLabelAtlas() { CC_SAFE_RELEASE(m_pTexture); }

CCLabelAtlas* CCLabelAtlas::create(const char* text, const char* charMapFile, unsigned int itemWidth,
                                   unsigned int itemHeight, unsigned int startCharMap) {
    auto* label = new CCLabelAtlas();
    if (!label->initWithString(text, charMapFile, itemWidth, itemHeight, startCharMap)) {
        delete label;
        return nullptr;
    }
    label->autorelease();
    return label;
}

bool CCLabelAtlas::initWithString(const char* text, const char* charMapFile, unsigned int itemWidth,
                                  unsigned int itemHeight, unsigned int startCharMap) {
    // Zero cell sizes are refused here because updateAtlasValues divides the texture size by them.
    if (!CCNodeRGBA::init() || itemWidth == 0 || itemHeight == 0) return false;
    // A null map name is passed on as an empty name; when no texture comes back the init fails
    // before anything is retained.
    m_pTexture = CCTextureCache::sharedTextureCache()->addImage(charMapFile ? charMapFile : "");
    if (!m_pTexture) return false;
    m_pTexture->retain();
    m_uItemWidth = itemWidth;
    m_uItemHeight = itemHeight;
    m_uMapStartChar = startCharMap;
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    setString(text);
    return true;
}

void CCLabelAtlas::setString(const char* text) {
    m_sString = text ? text : "";
    updateAtlasValues();
}

void CCLabelAtlas::updateAtlasValues() {
    // Every call discards all previous character sprites and recreates them from m_sString.
    removeAllChildrenWithCleanup(true);
    const CCSize& mapSize = m_pTexture->getContentSize();
    // Integer division, so a partial cell at the right or bottom edge of the image is never used;
    // e.g. a 100x50 map with 16x16 cells gives 6 per row and 3 rows.
    unsigned int perRow = static_cast<unsigned int>(mapSize.width) / m_uItemWidth;
    unsigned int rows = static_cast<unsigned int>(mapSize.height) / m_uItemHeight;
    for (size_t i = 0; i < m_sString.size(); ++i) {
        unsigned int c = static_cast<unsigned char>(m_sString[i]);
        // Bytes below the start character, or any byte when the image is narrower than one cell,
        // get no sprite but still keep their horizontal slot.
        if (c < m_uMapStartChar || perRow == 0) continue;
        unsigned int index = c - m_uMapStartChar;
        // Indices past the last full row are dropped; with 6 per row and 3 rows, index 18 would
        // fall in row 3 and is skipped.
        if (index / perRow >= rows) continue;
        // Column is index % perRow and row is index / perRow; e.g. start 32, byte 65, 16 per row
        // and 16px cells give index 33, column 1, row 2, so the cell starts at (16, 32).
        CCRect cell(static_cast<float>(index % perRow * m_uItemWidth), static_cast<float>(index / perRow * m_uItemHeight),
                    static_cast<float>(m_uItemWidth), static_cast<float>(m_uItemHeight));
        CCSprite* sprite = CCSprite::createWithTexture(m_pTexture, cell);
        sprite->setAnchorPoint(ccp(0, 0));
        // Placed and tagged by byte index, so skipped bytes leave gaps in the text.
        sprite->setPosition(ccp(static_cast<float>(i * m_uItemWidth), 0));
        addChild(sprite, 0, static_cast<int>(i));
        // Each new sprite takes the label's displayed colour and opacity right away so it matches
        // the label.
        sprite->updateDisplayedColor(getDisplayedColor());
        sprite->updateDisplayedOpacity(getDisplayedOpacity());
    }
    setContentSize(CCSize(static_cast<float>(m_sString.size() * m_uItemWidth), static_cast<float>(m_uItemHeight)));
}

} // namespace cocos2d
