#pragma once

namespace engine {

class Node;

class LayoutUtility {
public:
    // The largest preferred size of the node's layout elements along an axis (0 = width); the
    // node's current size when it has none.
    static float GetPreferredSize(const Node* node, int axis);
};

}  // namespace engine
