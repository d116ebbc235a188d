#ifndef VELKOR_TESTS_LOGIN_NODEREADERS_H
#define VELKOR_TESTS_LOGIN_NODEREADERS_H

// What a screen shows, read from its node tree: label texts and button tags.

#include <functional>
#include <string>
#include <vector>

#include "CCLabelBMFont.h"
#include "CCLabelTTF.h"
#include "CCMenuItem.h"

// Visits a node and everything under it, in tree order.
inline void forEachNode(cocos2d::CCNode* node, const std::function<void(cocos2d::CCNode*)>& visit) {
    if (!node) return;
    visit(node);
    if (cocos2d::CCArray* children = node->getChildren())
        for (unsigned i = 0; i < children->count(); ++i)
            forEachNode(static_cast<cocos2d::CCNode*>(children->objectAtIndex(i)), visit);
}

// The texts of every TrueType label under a node; the stand-in that draws a
// bitmap-font label without its font is that label's, not one of these.
inline std::vector<std::string> labelsUnder(cocos2d::CCNode* node) {
    std::vector<std::string> texts;
    forEachNode(node, [&](cocos2d::CCNode* n) {
        auto* label = dynamic_cast<cocos2d::CCLabelTTF*>(n);
        if (label && !dynamic_cast<cocos2d::CCLabelBMFont*>(n->getParent())) texts.push_back(label->getString());
    });
    return texts;
}

inline bool shows(cocos2d::CCNode* node, const std::string& text) {
    for (const std::string& t : labelsUnder(node))
        if (t == text) return true;
    return false;
}

// The tags of the menu items under a node.
inline std::vector<int> buttonTags(cocos2d::CCNode* node) {
    std::vector<int> tags;
    forEachNode(node, [&](cocos2d::CCNode* n) {
        if (dynamic_cast<cocos2d::CCMenuItem*>(n)) tags.push_back(n->getTag());
    });
    return tags;
}

#endif
