#pragma once

namespace engine {

class RectTransform;
class Node;

// The layout pass: places root canvases over the screen, follows parent size changes and runs
// the size fitters and layout groups, top-down. It runs before input and before drawing, and
// walks the tree only when something that shapes rectangles changed since it last settled
// (TreeVersion).
class LayoutRebuilder {
public:
    static void RebuildAll();
    // The next pass walks the tree even if nothing it can see changed (a layout field set
    // directly).
    static void MarkDirty();
    // Lays out `rect` and everything under it now.
    static void ForceRebuildLayoutImmediate(RectTransform* rect);

private:
    static void Walk(Node* node);
};

}  // namespace engine
