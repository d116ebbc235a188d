/*
 * Implements the two text columns. Each add places its labels at the current cursor and then moves
 * the cursor down, so entries must be added top to bottom. clear resets both the children and the
 * cursor to 0. CChosenLabelEx puts a title at the cursor and its text to the right, sizing the
 * text block with blockHeight and placing it with textX; addLabelEx draws two coloured segments
 * instead of one text.
 */
#include "cards/ChosenLabel.h"

#include <cmath>
#include <cstring>

#include "CCLabelTTF.h"
#include "cards/CardArt.h"
#include "framework/CreateNode.h"
#include "framework/GameLabel.h"

using namespace cocos2d;

namespace velkor {

namespace {

constexpr int kLineGap = 6;
// The two segments of an entry with two texts always wrap at 500 points in
// the segment font's 18 points, whatever the column says.
constexpr int kSegmentWrap = 500;
constexpr float kSegmentSize = 18;

// One line at the cursor, left-aligned, anchored at its left middle.
CCLabelTTF* lineLabel(CCNode* parent, const char* text, const char* font, float size, int cursor,
                      const ccColor3B* colour) {
    CCLabelTTF* label = ttfLabel(text, font, size);
    if (!label) return nullptr;
    label->setAnchorPoint(CCPoint(0, 0.5f));
    label->setPosition(CCPoint(0, static_cast<float>(cursor)));
    label->setHorizontalAlignment(kCCTextAlignmentLeft);
    if (colour) label->setColor(*colour);
    parent->addChild(label);
    return label;
}

// A label that failed to create counts as zero height, so the cursor still falls by the gap.
float textureHeight(CCLabelTTF* label) { return label ? label->getTextureRect().size.height : 0; }

}  // namespace

// ---- one-line column ----

CChosenLabel* CChosenLabel::create() { return createNode<CChosenLabel>(); }

void CChosenLabel::addLabel(const char* text, const char* font, float size, const ccColor3B* colour) {
    CCLabelTTF* label = lineLabel(this, text, font, size, m_cursor, colour);
    // Each line lowers the cursor by its texture height plus 6: a 24-point-tall label at 0 leaves
    // the cursor at -30.
    m_cursor = static_cast<int>(m_cursor - (textureHeight(label) + kLineGap));
}

void CChosenLabel::clear() {
    removeAllChildrenWithCleanup(true);
    m_cursor = 0;
}

// ---- title and text column ----

CChosenLabelEx* CChosenLabelEx::create() { return createNode<CChosenLabelEx>(); }

CCLabelTTF* CChosenLabelEx::addTitle(const char* title, const char* font, float size, const ccColor3B* colour) {
    return lineLabel(this, title, font, size, m_cursor, colour);
}

// A column without a width, or a title without bytes, cannot be measured:
// the block then takes one line.
int CChosenLabelEx::blockHeight(CCLabelTTF* title, const char* titleText, const char* text) const {
    const std::size_t titleBytes = titleText ? std::strlen(titleText) : 0;
    const float lineHeight = textureHeight(title);
    double lines = 1;
    // Estimates the text's width as the title's width per byte times the text's bytes, divided by
    // the column width and rounded up. For example, a 60-wide, 6-byte title gives 10 per byte, so
    // 45 text bytes on a 200-wide column take ceil(450 / 200) = 3 lines of the title's height.
    if (titleBytes != 0 && m_labelLen != 0) {
        const double perByte = title->getTextureRect().size.width / static_cast<double>(titleBytes);
        lines = std::ceil(perByte * static_cast<double>(std::strlen(text)) / m_labelLen);
    }
    return static_cast<int>(lines * lineHeight);
}

float CChosenLabelEx::textX(CCLabelTTF* title) const {
    // A nonzero label star fixes the text's left edge; otherwise the text starts where the title
    // ends.
    if (m_labelStar != 0) return static_cast<float>(m_labelStar);
    return title ? title->getTextureRect().size.width : 0;
}

void CChosenLabelEx::addLabel(const char* title, const char* text, const char* font, float size,
                              const ccColor3B* titleColour, const ccColor3B* textColour) {
    CCLabelTTF* head = addTitle(title, font, size, titleColour);
    // Without a text the entry is only the title line.
    if (!text) {
        m_cursor = static_cast<int>(m_cursor - (textureHeight(head) + kLineGap));
        return;
    }
    const int block = blockHeight(head, title, text);
    CCLabelTTF* body = CCLabelTTF::create(text, font, size, CCSize(static_cast<float>(m_labelLen), block),
                                          kCCTextAlignmentLeft, kCCVerticalTextAlignmentTop);
    if (body) {
        body->setAnchorPoint(CCPoint(0, 0.5f));
        // The body is anchored at its left middle, so its centre goes block / 2 below the cursor,
        // raised by half the title's height; this lines the block's top up with the title's top.
        body->setPosition(CCPoint(textX(head), (m_cursor - block / 2) + textureHeight(head) / 2));
        if (textColour) body->setColor(*textColour);
        addChild(body);
    }
    // The cursor falls by the estimated block height, not by the title's height.
    m_cursor -= block + kLineGap;
}

void CChosenLabelEx::addLabelEx(const char* title, const char* first, const char* second, const char* font,
                                float size, const ccColor3B* titleColour, const ccColor3B& firstColour,
                                const ccColor3B& secondColour) {
    CCLabelTTF* head = addTitle(title, font, size, titleColour);
    if (!first) {
        m_cursor = static_cast<int>(m_cursor - (textureHeight(head) + kLineGap));
        return;
    }
    // The block is measured from the first segment alone, so the second segment adds no height.
    const int block = blockHeight(head, title, first);
    if (CGameLabelCustom* texts = CGameLabelCustom::create()) {
        texts->setMaxWidth(kSegmentWrap);
        texts->setAnchorPoint(CCPoint(0, 0.5f));
        CGameLabelCustom::FontInfo segment;
        segment.fontSize = kSegmentSize;
        segment.color = firstColour;
        texts->addText(segment, first);
        segment.color = secondColour;
        // A null second segment is added as empty text.
        texts->addText(segment, second ? second : "");
        // Unlike the single-text body, the segments are placed with their middle at the cursor.
        texts->setPosition(CCPoint(textX(head), static_cast<float>(m_cursor)));
        addChild(texts);
    }
    m_cursor -= block + kLineGap;
}

void CChosenLabelEx::clear() {
    removeAllChildrenWithCleanup(true);
    m_cursor = 0;
}

}  // namespace velkor
