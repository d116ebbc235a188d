#ifndef VELKOR_FRAMEWORK_NODESPEC_H
#define VELKOR_FRAMEWORK_NODESPEC_H

// Layout as data. A screen writes its nodes as a constexpr table of specs
// (what to draw, anchor, position, z, tag, font, text) and builds them with
// one call; what the nodes do stays one switch on the tag:
//
//   constexpr NodeSpec kNodes[] = {
//       frameNode("UI_box.png").at(320, 500),
//       fontLabel(2900, "提示").anchored(0.5f, 0).at(320, 565),
//       textLabel(22).at(320, 510).tagged(kTagMessage),
//   };
//   placeNodes(this, kNodes, {0, extra}, [&](const NodeSpec& n) { ... text by n.tag ... });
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

struct NodeSpec {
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

    constexpr NodeSpec at(float x, float y) const { NodeSpec s = *this; s.pos = {x, y}; return s; }
    constexpr NodeSpec anchored(float x, float y) const { NodeSpec s = *this; s.anchor = {x, y}; return s; }
    constexpr NodeSpec inParent(float fx, float fy) const { NodeSpec s = *this; s.within = {fx, fy}; return s; }
    constexpr NodeSpec zOrder(int order) const { NodeSpec s = *this; s.z = order; return s; }
    constexpr NodeSpec tagged(int t) const { NodeSpec s = *this; s.tag = t; return s; }
    constexpr NodeSpec scaled(float f) const { NodeSpec s = *this; s.scale = f; return s; }
    constexpr NodeSpec coloured(cocos2d::ccColor3B c) const { NodeSpec s = *this; s.color = c; return s; }
    constexpr NodeSpec hidden() const { NodeSpec s = *this; s.visible = false; return s; }
    // The same node drawn from another frame or file, or in another font.
    constexpr NodeSpec named(const char* name) const { NodeSpec s = *this; s.source = name; return s; }
    constexpr NodeSpec inFont(int id) const { NodeSpec s = *this; s.font = id; return s; }
    constexpr NodeSpec saying(const char* t) const { NodeSpec s = *this; s.text = t; return s; }
    constexpr NodeSpec sized(int points) const { NodeSpec s = *this; s.font = points; return s; }
    constexpr NodeSpec inTypeface(const char* name) const { NodeSpec s = *this; s.typeface = name; return s; }
    constexpr NodeSpec fitted() const { NodeSpec s = *this; s.fit = true; return s; }
    constexpr NodeSpec fittedFor(const char* name) const { NodeSpec s = fitted(); s.fitFor = name; return s; }
};

constexpr NodeSpec frameNode(const char* frame) { return NodeSpec{NodeSpec::kFrame, frame}; }
constexpr NodeSpec imageNode(const char* file) { return NodeSpec{NodeSpec::kImage, file}; }
constexpr NodeSpec fontLabel(int fontId, const char* text = "") {
    return NodeSpec{NodeSpec::kFontLabel, nullptr, text, fontId};
}
constexpr NodeSpec textLabel(int pointSize, const char* text = "") {
    return NodeSpec{NodeSpec::kTextLabel, nullptr, text, pointSize};
}
constexpr NodeSpec emptyNode() { return NodeSpec{}.anchored(0, 0); }  // a node's own anchor

// Builds one spec on the parent (text, when given, in place of the spec's);
// null when the art or font is missing.
cocos2d::CCNode* placeNode(cocos2d::CCNode* parent, const NodeSpec& spec, const cocos2d::CCPoint& offset = {},
                           const char* text = nullptr);

template <class Node>
Node* placeNode(cocos2d::CCNode* parent, const NodeSpec& spec, const cocos2d::CCPoint& offset = {},
                const char* text = nullptr) {
    return dynamic_cast<Node*>(placeNode(parent, spec, offset, text));
}

// Places a node made elsewhere (a widget, an effect) where the spec says; the
// spec's kind, source and text are not used. Null stays null.
template <class Node>
Node* placeMade(cocos2d::CCNode* parent, Node* node, const NodeSpec& spec, const cocos2d::CCPoint& offset = {}) {
    return dynamic_cast<Node*>(placeMadeNode(parent, node, spec, offset));
}
cocos2d::CCNode* placeMadeNode(cocos2d::CCNode* parent, cocos2d::CCNode* node, const NodeSpec& spec,
                               const cocos2d::CCPoint& offset = {});

// The text a label gets when its screen fills it in.
using NodeText = std::function<std::string(const NodeSpec&)>;

// Builds every spec in order. With `textOf`, each label takes its text from it.
void placeNodes(cocos2d::CCNode* parent, std::span<const NodeSpec> specs, const cocos2d::CCPoint& offset = {},
                const NodeText& textOf = {});

// A label text with one number put into the spec's format ("LV%d").
std::string formatText(const NodeSpec& spec, int value);

}  // namespace velkor

#endif
