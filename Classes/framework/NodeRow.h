#ifndef VELKOR_FRAMEWORK_NODEROW_H
#define VELKOR_FRAMEWORK_NODEROW_H

// Layout as data. A screen writes its nodes as a constexpr table of specs
// (what to draw, anchor, position, z, tag, font, text) and builds them with
// one call; what the nodes do stays one switch on the tag:
//
//   constexpr NodeRow kNodes[] = {
//       frameNode("UI_box.png").at(320, 500),
//       fontLabel(2900, "提示").anchored(0.5f, 0).at(320, 565),
//       textLabel(22).at(320, 510).tagged(kTagMessage),
//   };
//   placeNodes(this, kNodes, {0, extra}, [&](const NodeRow& n) { ... text by n.tag ... });
//
// A position is the spec's point plus a fraction of the parent's content
// size (`within`), plus the offset the call gives (a screen's extra height).
// Missing art gives what the engine gives; a node the engine or the sprite
// factory does not make (an image file that is not there) is left out.

#include <functional>
#include <span>
#include <string>

#include "CCGeometry.h"
#include "ccTypes.h"

namespace cocos2d {
class CCNode;
}

namespace velkor {

struct NodeRow {
    enum Kind : unsigned char {
        kFrame,      // a sprite of a sprite frame
        kImage,      // a sprite of an image file, through the sprite factory
        kFontLabel,  // a bitmap-font label by font id
        kTextLabel,  // a TrueType label, `font` its point size (see `typeface`)
        kEmpty,      // a plain node that holds others
    };

    Kind kind = kEmpty;
    const char* source = nullptr;  // the frame or image name
    const char* text = nullptr;    // a label's text, or the format its screen fills in
    int font = 0;
    cocos2d::CCPoint anchor{0.5f, 0.5f};
    cocos2d::CCPoint pos{0, 0};
    cocos2d::CCPoint within{0, 0};  // fraction of the parent's content size added to pos
    int z = 0;
    int tag = -1;  // the engine's "no tag"
    float scale = 1;
    cocos2d::ccColor3B color{255, 255, 255};
    bool visible = true;
    // A TrueType label's phone font; null is the default font.
    const char* typeface = nullptr;
    // Sized through adjustFontSize: `font` is the wanted size, asked of the
    // label's own typeface or of `fitFor` when set.
    bool fit = false;
    const char* fitFor = nullptr;

    constexpr NodeRow at(float x, float y) const { NodeRow s = *this; s.pos = {x, y}; return s; }
    constexpr NodeRow anchored(float x, float y) const { NodeRow s = *this; s.anchor = {x, y}; return s; }
    constexpr NodeRow inParent(float fx, float fy) const { NodeRow s = *this; s.within = {fx, fy}; return s; }
    constexpr NodeRow zOrder(int order) const { NodeRow s = *this; s.z = order; return s; }
    constexpr NodeRow tagged(int t) const { NodeRow s = *this; s.tag = t; return s; }
    constexpr NodeRow scaled(float f) const { NodeRow s = *this; s.scale = f; return s; }
    constexpr NodeRow coloured(cocos2d::ccColor3B c) const { NodeRow s = *this; s.color = c; return s; }
    constexpr NodeRow hidden() const { NodeRow s = *this; s.visible = false; return s; }
    // The same node drawn from another frame or file, or in another font.
    constexpr NodeRow named(const char* name) const { NodeRow s = *this; s.source = name; return s; }
    constexpr NodeRow inFont(int id) const { NodeRow s = *this; s.font = id; return s; }
    constexpr NodeRow saying(const char* t) const { NodeRow s = *this; s.text = t; return s; }
    constexpr NodeRow sized(int points) const { NodeRow s = *this; s.font = points; return s; }
    constexpr NodeRow inTypeface(const char* name) const { NodeRow s = *this; s.typeface = name; return s; }
    constexpr NodeRow fitted() const { NodeRow s = *this; s.fit = true; return s; }
    constexpr NodeRow fittedFor(const char* name) const { NodeRow s = fitted(); s.fitFor = name; return s; }
};

constexpr NodeRow frameNode(const char* frame) { return NodeRow{NodeRow::kFrame, frame}; }
constexpr NodeRow imageNode(const char* file) { return NodeRow{NodeRow::kImage, file}; }
constexpr NodeRow fontLabel(int fontId, const char* text = "") {
    return NodeRow{NodeRow::kFontLabel, nullptr, text, fontId};
}
constexpr NodeRow textLabel(int pointSize, const char* text = "") {
    return NodeRow{NodeRow::kTextLabel, nullptr, text, pointSize};
}
constexpr NodeRow emptyNode() { return NodeRow{}.anchored(0, 0); }  // a node's own anchor

// Builds one spec on the parent (text, when given, in place of the spec's);
// null when the art or font is missing.
cocos2d::CCNode* placeNode(cocos2d::CCNode* parent, const NodeRow& spec, const cocos2d::CCPoint& offset = {},
                           const char* text = nullptr);

template <class Node>
Node* placeNode(cocos2d::CCNode* parent, const NodeRow& spec, const cocos2d::CCPoint& offset = {},
                const char* text = nullptr) {
    return dynamic_cast<Node*>(placeNode(parent, spec, offset, text));
}

// Places a node made elsewhere (a widget, an effect) where the spec says; the
// spec's kind, source and text are not used. Null stays null.
template <class Node>
Node* placeMade(cocos2d::CCNode* parent, Node* node, const NodeRow& spec, const cocos2d::CCPoint& offset = {}) {
    return dynamic_cast<Node*>(placeMadeNode(parent, node, spec, offset));
}
cocos2d::CCNode* placeMadeNode(cocos2d::CCNode* parent, cocos2d::CCNode* node, const NodeRow& spec,
                               const cocos2d::CCPoint& offset = {});

// The text a label gets when its screen fills it in.
using NodeText = std::function<std::string(const NodeRow&)>;

// Builds every spec in order. With `textOf`, each label takes its text from it.
void placeNodes(cocos2d::CCNode* parent, std::span<const NodeRow> specs, const cocos2d::CCPoint& offset = {},
                const NodeText& textOf = {});

// A label text with one number put into the spec's format ("LV%d").
std::string formatText(const NodeRow& spec, int value);

}  // namespace velkor

#endif
