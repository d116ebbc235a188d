/*
 * Turns NodeRow specs into engine nodes. makeNode picks a factory by kind, and placeMadeNode sets
 * the anchor, position, scale and visibility before adding the node under the parent. placeNodes
 * runs placeNode over a whole table, taking label text from a callback when one is given, and
 * formatText fills a spec's format with one number.
 */
#include "framework/NodeRow.h"

#include <cstdio>

#include "CCLabelBMFont.h"
#include "CCLabelTTF.h"
#include "CCNode.h"
#include "CCSprite.h"
#include "framework/LabelMgr.h"
#include "framework/SpriteManage.h"
#include "framework/UIConstants.h"

using namespace cocos2d;

namespace velkor {

namespace {

CCNode* makeNode(const NodeRow& spec, const char* text) {
    switch (spec.kind) {
        // A frame spec with no name gives null, which placeMadeNode then leaves out.
        case NodeRow::kFrame: return spec.source ? CCSprite::createWithSpriteFrameName(spec.source) : nullptr;
        case NodeRow::kImage: return CSpriteManage::createSprite(spec.source);
        case NodeRow::kFontLabel: return CLAbelMgr::getInstance()->createLabel(text ? text : "", spec.font);
        case NodeRow::kTextLabel: {
            const char* typeface = spec.typeface ? spec.typeface : kDefaultFont;
            // A fitted label's size comes from adjustFontSize, asked with fitFor or else the
            // chosen typeface; an unfitted spec with font 22 simply gets a 22-point label.
            const int size = spec.fit ? adjustFontSize(spec.font, spec.fitFor ? spec.fitFor : typeface) : spec.font;
            CCLabelTTF* label = CCLabelTTF::create(text ? text : "", typeface, static_cast<float>(size));
            const ccColor3B white{255, 255, 255};
            const ccColor3B& c = spec.color;
            // The colour is set only when it differs from white, the spec's default.
            if (label && (c.r != white.r || c.g != white.g || c.b != white.b)) label->setColor(c);
            return label;
        }
        case NodeRow::kEmpty: return CCNode::create();
    }
    return nullptr;
}

}  // namespace

CCNode* placeNode(CCNode* parent, const NodeRow& spec, const CCPoint& offset, const char* text) {
    if (!parent) return nullptr;
    return placeMadeNode(parent, makeNode(spec, text ? text : spec.text), spec, offset);
}

CCNode* placeMadeNode(CCNode* parent, CCNode* node, const NodeRow& spec, const CCPoint& offset) {
    if (!parent || !node) return nullptr;
    node->setAnchorPoint(spec.anchor);
    const CCSize size = parent->getContentSize();
    // Example: pos (10, 20), within (0.5, 0), a 640×960 parent and offset (0, 40) give (10+320+0,
    // 20+0+40) = (330, 60).
    node->setPosition(CCPoint(spec.pos.x + size.width * spec.within.x + offset.x,
                              spec.pos.y + size.height * spec.within.y + offset.y));
    if (spec.scale != 1) node->setScale(spec.scale);
    if (!spec.visible) node->setVisible(false);
    // A spec without a tag leaves the node its own.
    parent->addChild(node, spec.z, spec.tag != kCCNodeTagInvalid ? spec.tag : node->getTag());
    return node;
}

void placeNodes(CCNode* parent, std::span<const NodeRow> specs, const CCPoint& offset, const NodeText& textOf) {
    for (const NodeRow& spec : specs) {
        const bool label = spec.kind == NodeRow::kFontLabel || spec.kind == NodeRow::kTextLabel;
        // Non-label kinds ignore textOf. The temporary string it returns lasts until placeNode
        // returns.
        if (label && textOf) {
            placeNode(parent, spec, offset, textOf(spec).c_str());
        } else {
            placeNode(parent, spec, offset);
        }
    }
}

std::string formatText(const NodeRow& spec, int value) {
    char text[64];
    // A null text falls back to "%d", and snprintf cuts off anything past 63 characters.
    std::snprintf(text, sizeof text, spec.text ? spec.text : "%d", value);
    return text;
}

}  // namespace velkor
