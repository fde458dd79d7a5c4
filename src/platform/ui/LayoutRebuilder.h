#pragma once

namespace engine {

class RectTransform;
class Node;

// The layout pass: places root canvases over the screen, follows parent size changes and runs
// the size fitters and layout groups, top-down. It runs before drawing each frame.
class LayoutRebuilder {
public:
    static void RebuildAll();
    // Lays out `rect` and everything under it now.
    static void ForceRebuildLayoutImmediate(RectTransform* rect);

private:
    static void Walk(Node* node);
};

}  // namespace engine
