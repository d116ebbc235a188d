#ifndef VELKOR_FRAMEWORK_CREATENODE_H
#define VELKOR_FRAMEWORK_CREATENODE_H

// The create idiom of every node class: a static `create(...)` makes the
// node, runs the class's own `init(...)` with the create's arguments and
// hands back the node autoreleased, or null (the node freed) when init
// fails; callers test the result.
//
//   CMyDialog* CMyDialog::create(int page) { return createNode<CMyDialog>(page); }
//
// Where the initialiser carries the engine's name (initWithSize,
// initWithText, ...), createNodeWith takes it first: a member pointer, or a
// callable taking the node and the arguments when the name is overloaded.
// A class without arguments may use the engine's CREATE_FUNC, the same idiom.

#include <functional>
#include <utility>

#include "CCObject.h"

namespace velkor {

template <class Node, class... Args>
Node* createNode(Args&&... args) {
    return cocos2d::ccCreate<Node>([&](Node* node) { return node->init(std::forward<Args>(args)...); });
}

template <class Node, class Init, class... Args>
Node* createNodeWith(Init&& init, Args&&... args) {
    return cocos2d::ccCreate<Node>(
        [&](Node* node) { return std::invoke(std::forward<Init>(init), node, std::forward<Args>(args)...); });
}

}  // namespace velkor

#endif
