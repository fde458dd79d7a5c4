#pragma once

#include <cstdint>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

namespace engine {

// The rectangle of a UI node, laid out in its parent's rectangle by anchors, offsets and pivot.
// It writes the node's local position: the anchored position is the local position measured
// from the anchor reference point. When the parent's rectangle changes the anchored position is
// kept; when the node moves to another parent its local position is kept.
class RectTransform : public Component {
public:
    RectTransform() { AddRoles(kRectTransform); }
    enum class Axis { Horizontal, Vertical };
    enum class Edge { Left, Right, Top, Bottom };

    // A new node carrying a RectTransform.
    static RectTransform* CreateNode(std::string name, Node* parent);
    // The node's RectTransform, or null; without a cast per component.
    static RectTransform* Of(const Node* node) {
        return static_cast<RectTransform*>(node->ComponentWithRole(kRectTransform));
    }

    Vec2 AnchorMin() const { return anchorMin_; }
    Vec2 AnchorMax() const { return anchorMax_; }
    Vec2 Pivot() const { return pivot_; }
    Vec2 SizeDelta() const { return sizeDelta_; }
    Vec2 AnchoredPosition() const;
    Vec2 OffsetMin() const;
    Vec2 OffsetMax() const;
    void SetAnchorMin(Vec2 value);
    void SetAnchorMax(Vec2 value);
    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 value);
    void SetSizeDelta(Vec2 value);
    void SetAnchoredPosition(Vec2 value);
    void SetOffsetMin(Vec2 value);
    void SetOffsetMax(Vec2 value);
    // Fills the parent: anchors 0..1 and zero offsets.
    void Stretch();

    // The rectangle in local coordinates (origin at the pivot).
    Rect GetRect() const;
    Vec2 Size() const;
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors to one parent edge, `inset` from it, with `size` along that axis.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);
    // World corners: bottom-left, top-left, top-right, bottom-right.
    void GetWorldCorners(Vec3 (&corners)[4]) const;
    // The parent's rectangle in the parent's local coordinates (empty when it has none).
    Rect ParentRect() const;
    // Follows a change of the parent's rectangle; the layout pass calls it on every node.
    void Refresh() const;

    void Awake() override;

private:
    // For the next layout pass and the size caches.
    void MarkChanged() const;
    Vec2 ComputeAnchorReference() const;
    float ParentSize(int axis) const;

    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
    Vec2 pivot_{0.5f, 0.5f};
    Vec2 sizeDelta_{100, 100};
    mutable Vec2 anchorReference_;
    mutable ObjectId parentId_;
    // Size() depends on the parents' rectangles; kept until the tree changes.
    mutable Vec2 cachedSize_;
    mutable std::uint64_t cachedVersion_ = 0;
    mutable bool placed_ = false;
};

}  // namespace engine
