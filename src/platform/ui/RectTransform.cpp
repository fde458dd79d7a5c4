/*
 * Turns anchors, pivot and size delta into a rectangle and keeps the node's local position in step
 * with the parent's rectangle. Sizes are computed on demand up the parent chain and cached per
 * tree version, while the position lives in the node and is corrected by Refresh. anchorReference_
 * links the two, so code that changes anchors or pivot reads the anchored position first, then
 * recomputes the reference, and writes the position back last.
 */
#include "platform/ui/RectTransform.h"

#include "platform/core/Node.h"
#include "platform/core/TreeVersion.h"

namespace engine {
namespace {

float Get(Vec2 v, int axis) { return axis == 0 ? v.x : v.y; }

void Set(Vec2& v, int axis, float value) { (axis == 0 ? v.x : v.y) = value; }

Vec2 Scale(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }

}  // namespace

RectTransform* RectTransform::CreateNode(std::string name, Node* parent) {
    return Node::Create(std::move(name), parent)->AddComponent<RectTransform>();
}

void RectTransform::Awake() { Refresh(); }

void RectTransform::MarkChanged() const {
    // Without a node there is no layout to mark, but cached sizes must still expire, so the tree
    // version is bumped directly.
    if (Node* node = GetNode()) node->MarkLayoutChanged();
    else TreeVersion::Bump();
}

Rect RectTransform::ParentRect() const {
    Node* parent = GetNode()->Parent();
    if (parent == nullptr) return {};
    const auto* rt = Of(parent);
    return rt ? rt->GetRect() : Rect{};
}

float RectTransform::ParentSize(int axis) const {
    const Rect r = ParentRect();
    return axis == 0 ? r.width : r.height;
}

// The point lies between the two anchors at the pivot's fraction: with a parent from -100 to 100,
// anchors 0 and 1 and pivot 0.25, x is -50.
Vec2 RectTransform::ComputeAnchorReference() const {
    const Rect p = ParentRect();
    return {p.x + p.width * (anchorMin_.x + (anchorMax_.x - anchorMin_.x) * pivot_.x),
            p.y + p.height * (anchorMin_.y + (anchorMax_.y - anchorMin_.y) * pivot_.y)};
}

void RectTransform::Refresh() const {
    Node* node = GetNode();
    if (node == nullptr) return;
    const Node* parent = node->Parent();
    const ObjectId parentId = parent ? parent->Id() : ObjectId{};
    const Vec2 reference = ComputeAnchorReference();
    if (!placed_ || !(parentId == parentId_)) {
        // A first placement or a new parent: the local position stays where it is.
        placed_ = true;
        parentId_ = parentId;
        anchorReference_ = reference;
        return;
    }
    if (reference == anchorReference_) return;
    // Shifting by the change of reference is what keeps the anchored position: if the reference of
    // a right-anchored node goes from 100 to 150, its local x grows by 50.
    Vec3 local = node->LocalPosition();
    local.x += reference.x - anchorReference_.x;
    local.y += reference.y - anchorReference_.y;
    node->SetLocalPosition(local);
    anchorReference_ = reference;
}

Vec2 RectTransform::AnchoredPosition() const {
    Refresh();
    return GetNode()->LocalPosition().xy() - anchorReference_;
}

void RectTransform::SetAnchoredPosition(Vec2 value) {
    Refresh();
    const Vec3 local = GetNode()->LocalPosition();
    GetNode()->SetLocalPosition({anchorReference_.x + value.x, anchorReference_.y + value.y, local.z});
}

void RectTransform::SetAnchorMin(Vec2 value) { SetAnchors(value, anchorMax_); }

void RectTransform::SetAnchorMax(Vec2 value) { SetAnchors(anchorMin_, value); }

void RectTransform::SetSizeDelta(Vec2 value) {
    if (value == sizeDelta_) return;
    sizeDelta_ = value;
    MarkChanged();
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    if (min == anchorMin_ && max == anchorMax_) return;
    // Size() must not be called between here and the new anchors, or it would cache the old extent
    // under the new version.
    MarkChanged();
    const Vec2 anchored = AnchoredPosition();
    anchorMin_ = min;
    anchorMax_ = max;
    anchorReference_ = ComputeAnchorReference();
    SetAnchoredPosition(anchored);
}

void RectTransform::SetPivot(Vec2 value) {
    if (value == pivot_) return;
    MarkChanged();
    const Vec2 anchored = AnchoredPosition();
    pivot_ = value;
    anchorReference_ = ComputeAnchorReference();
    SetAnchoredPosition(anchored);
}

Vec2 RectTransform::OffsetMin() const { return AnchoredPosition() - Scale(sizeDelta_, pivot_); }

Vec2 RectTransform::OffsetMax() const { return AnchoredPosition() + Scale(sizeDelta_, Vec2{1, 1} - pivot_); }

// Moves the lower-left corner and leaves OffsetMax where it was. With pivot 0.5, size delta 100
// and anchored position 0, the offsets are -50 and 50; setting the minimum to -30 gives a delta of
// 80 and a position of 10, so the maximum is still 50.
void RectTransform::SetOffsetMin(Vec2 value) {
    const Vec2 offset = value - OffsetMin();
    const Vec2 anchored = AnchoredPosition();
    SetSizeDelta(sizeDelta_ - offset);
    SetAnchoredPosition(anchored + Scale(offset, Vec2{1, 1} - pivot_));
}

void RectTransform::SetOffsetMax(Vec2 value) {
    const Vec2 offset = value - OffsetMax();
    const Vec2 anchored = AnchoredPosition();
    SetSizeDelta(sizeDelta_ + offset);
    SetAnchoredPosition(anchored + Scale(offset, pivot_));
}

void RectTransform::Stretch() {
    SetAnchors({0, 0}, {1, 1});
    SetSizeDelta({});
    SetAnchoredPosition({});
}

Vec2 RectTransform::Size() const {
    if (cachedVersion_ == TreeVersion::value) return cachedSize_;
    const Rect p = ParentRect();
    cachedSize_ = {p.width * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x,
                   p.height * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y};
    cachedVersion_ = TreeVersion::value;
    return cachedSize_;
}

Rect RectTransform::GetRect() const {
    const Vec2 size = Size();
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const int a = axis == Axis::Horizontal ? 0 : 1;
    Vec2 delta = sizeDelta_;
    // The delta is what the anchors do not already supply: for size 300 in a parent of 400 with
    // anchors 0.25 and 0.75, it is 300 - 200 = 100.
    Set(delta, a, size - ParentSize(a) * (Get(anchorMax_, a) - Get(anchorMin_, a)));
    SetSizeDelta(delta);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    const int axis = edge == Edge::Top || edge == Edge::Bottom ? 1 : 0;
    const bool fromEnd = edge == Edge::Top || edge == Edge::Right;
    const float anchor = fromEnd ? 1.0f : 0.0f;
    Vec2 anchored = AnchoredPosition();
    Vec2 min = anchorMin_;
    Vec2 max = anchorMax_;
    Set(min, axis, anchor);
    Set(max, axis, anchor);
    // SetSizeDelta below marks nothing when the delta stays equal, so an anchor change has to be
    // marked here.
    if (!(min == anchorMin_ && max == anchorMax_)) MarkChanged();
    anchorMin_ = min;
    anchorMax_ = max;
    anchorReference_ = ComputeAnchorReference();
    Vec2 delta = sizeDelta_;
    Set(delta, axis, size);
    SetSizeDelta(delta);
    const float p = Get(pivot_, axis);
    // The inset is measured inwards, so it is negative from the top or right. Right edge, inset
    // 10, size 100 and pivot 0.5 give -60, which puts the right side 10 inside the parent. The
    // other axis keeps its anchored value.
    Set(anchored, axis, fromEnd ? -inset - size * (1 - p) : inset + size * p);
    SetAnchoredPosition(anchored);
}

void RectTransform::GetWorldCorners(Vec3 (&corners)[4]) const {
    const Rect r = GetRect();
    const Affine2D world = GetNode()->WorldMatrix();
    const Vec2 local[4] = {{r.x, r.y}, {r.x, r.y + r.height}, {r.x + r.width, r.y + r.height}, {r.x + r.width, r.y}};
    for (int i = 0; i < 4; ++i) {
        const Vec2 p = world.Apply(local[i]);
        corners[i] = {p.x, p.y, world.z};
    }
}

}  // namespace engine
