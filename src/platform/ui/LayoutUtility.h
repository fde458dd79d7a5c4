#pragma once

#include <vector>

namespace engine {

class Node;
class RectTransform;

class LayoutUtility {
public:
    // The largest preferred size of the node's layout elements along an axis (0 = width); the
    // node's current size when it has none.
    static float GetPreferredSize(const Node* node, int axis);
    // The rectangles of the node's active children, in sibling order: what a layout group places.
    static std::vector<RectTransform*> ActiveChildRects(const Node* node);
};

}  // namespace engine
