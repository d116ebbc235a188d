/*
 * Lays out caption and value lines on positions the owner supplies. Each add goes through takeLine
 * for the next free position, then draws an optional bullet, the caption there, and the value
 * right-aligned 220 points further right. addValue and addValueLabel are virtual, so
 * CValueLabelsEx changes the number format and the value's font and colour while addLine and the
 * rate methods stay shared.
 */
#include "cards/ValueLabels.h"

#include "CCLabelTTF.h"
#include "cards/CardArt.h"
#include "framework/CreateNode.h"
#include "framework/NodeRow.h"

using namespace cocos2d;

namespace velkor {

namespace {

constexpr float kValueOffsetX = 220;
constexpr float kBulletX = 8;
constexpr float kBulletDrop = 5;
constexpr float kTypedBulletDrop = 3;
constexpr CCPoint kAttributeOffset{80, 5};
constexpr ccColor3B kBonusGreen{40, 155, 62};

constexpr NodeRow kBullet = frameNode("UI_button_new_wjxq0006.png").anchored(0, 0);
constexpr NodeRow kCaption = textLabel(26).inTypeface(kLiSuFont).fitted().anchored(0, 0).coloured(kTextBlack);
constexpr NodeRow kAttribute = textLabel(18).anchored(0, 0).coloured(kTextBlack);

}  // namespace

CValueLabels* CValueLabels::create() { return createNode<CValueLabels>(); }

// Only placed lines advance the count, so a value left out or refused leaves no gap.
int CValueLabels::takeLine() {
    const int line = m_lines;
    if (line >= static_cast<int>(m_positions.size())) return -1;
    ++m_lines;
    return line;
}

void CValueLabels::addBullet(const CCPoint& at, float drop) {
    // Bullets are drawn only when the back flag is set. They always sit at x 8, whatever the
    // line's x, and are dropped below the line.
    if (m_backFlag) placeNode(this, kBullet.at(kBulletX, at.y - drop));
}

void CValueLabels::addCaption(const char* caption, const CCPoint& at) {
    placeNode(this, kCaption.at(at.x, at.y), {}, caption);
}

void CValueLabels::addValueText(const char* value, const CCPoint& at, float size, const ccColor3B& colour) {
    CCLabelTTF* label = ttfLabel(value, kDigitsFont, size, colour);
    if (!label) return;
    // Anchored at the bottom right so the text ends at at.x plus 220 whatever its length.
    label->setAnchorPoint(CCPoint(1, 0));
    label->setPosition(CCPoint(at.x + kValueOffsetX, at.y));
    addChild(label);
}

void CValueLabels::addLine(const char* caption, const char* value) {
    const int line = takeLine();
    if (line < 0) return;
    addBullet(position(line), kBulletDrop);
    addCaption(caption, position(line));
    addValueLabel(value, line);
}

void CValueLabels::addValue(const char* caption, int value) {
    if (value > 0) addLine(caption, formatted("%d", value).c_str());
}

void CValueLabels::addRate(const char* caption, int value) {
    // The value is 10000 times the percentage: 12345 becomes 1.2345 and shows as "1.23%".
    if (value > 0) addLine(caption, formatted("%.2f%%", value / 10000.0).c_str());
}

void CValueLabels::addRatePlus(const char* caption, int value) {
    if (value > 0) addLine(caption, formatted("+%.2f%%", value / 10000.0).c_str());
}

void CValueLabels::addValueLabel(const char* value, int line) {
    addValueText(value, position(line), fontSize(20, kDigitsFont), kTextBlack);
}

void CValueLabels::clear() {
    removeAllChildrenWithCleanup(true);
    // Resetting the count lets the next line reuse the first position.
    m_lines = 0;
}

// ---- bonus lines ----

CValueLabelsEx* CValueLabelsEx::create() { return createNode<CValueLabelsEx>(); }

void CValueLabelsEx::addValue(const char* caption, int value) {
    if (value > 0) addLine(caption, formatted("+%d", value).c_str());
}

void CValueLabelsEx::addValueLabel(const char* value, int line) {
    addValueText(value, position(line), fontSize(20, kLiSuFont), kBonusGreen);
}

// Works like addLine but adds an attribute label 80 points right and 5 up from the caption, and
// drops the bullet only 3 points.
void CValueLabelsEx::addTypedValue(const char* caption, const char* attribute, const char* value) {
    const int line = takeLine();
    if (line < 0) return;
    const CCPoint& at = position(line);
    addBullet(at, kTypedBulletDrop);
    addCaption(caption, at);
    placeNode(this, kAttribute.at(at.x + kAttributeOffset.x, at.y + kAttributeOffset.y), {}, attribute);
    addValueLabel(value, line);
}

}  // namespace velkor
