#pragma once

namespace engine {

class RectTransform;
class Node;

// The layout pass: places root canvases over the screen, follows parent size changes and runs
// the size fitters and layout groups, top-down. It runs before input and before drawing, and
// visits only the subtrees marked since the last pass (Node::MarkLayoutChanged): a changed
// rectangle, child list, component, text or activation marks its node, and the layout groups
// that place it.
class LayoutRebuilder {
public:
    static void RebuildAll();
    // The next pass walks the whole tree even if nothing it can see changed (a layout field set
    // directly).
    static void MarkDirty();
    // Lays out `rect` and everything under it now.
    static void ForceRebuildLayoutImmediate(RectTransform* rect);

private:
    // Visits the marked nodes under `node`; `whole` lays out every node of the subtree.
    static void Visit(Node* node, bool whole);
    static void LayOut(Node* node);
};

}  // namespace engine
