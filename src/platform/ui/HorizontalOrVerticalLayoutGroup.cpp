/*
 * Lines the active children up along a main axis, x for a row and y for a column, and aligns them
 * on the cross axis. SetLayout measures the children along the main axis, shares out or aligns the
 * space left over, then walks a running position through them. ChildSize supplies the measurements
 * both there and in the preferred sizes.
 */
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "platform/core/Node.h"
#include "platform/ui/LayoutUtility.h"
#include "platform/ui/RectTransform.h"

namespace engine {
namespace {

// Axis 0 is horizontal and 1 is vertical, here and in the methods below.
float Leading(const LayoutPadding& p, int axis) { return axis == 0 ? p.left : p.top; }
float Padding(const LayoutPadding& p, int axis) { return axis == 0 ? p.left + p.right : p.top + p.bottom; }

}  // namespace

std::vector<RectTransform*> HorizontalOrVerticalLayoutGroup::Children() const {
    return LayoutUtility::ActiveChildRects(GetNode());
}

// A child whose axis is not controlled keeps its current size, which is then written back
// unchanged.
float HorizontalOrVerticalLayoutGroup::ChildSize(const RectTransform* child, int axis) const {
    const bool controlled = axis == 0 ? childControlWidth : childControlHeight;
    if (controlled) return LayoutUtility::GetPreferredSize(child->GetNode(), axis);
    return axis == 0 ? child->Size().x : child->Size().y;
}

// Sizes add up along the main axis, while the largest counts across it: a row of 50 x 20 and 100 x
// 30 with spacing 10 prefers 160 x 30 plus padding.
float HorizontalOrVerticalLayoutGroup::PreferredOnAxis(int axis) const {
    const auto children = Children();
    const int main = vertical_ ? 1 : 0;
    float total = 0;
    for (const RectTransform* c : children)
        total = axis == main ? total + ChildSize(c, axis) : std::max(total, ChildSize(c, axis));
    // The empty check matters: size() is unsigned, so 0 - 1 would wrap to a huge number.
    if (axis == main && !children.empty()) total += spacing * static_cast<float>(children.size() - 1);
    return total + Padding(padding, axis);
}

void HorizontalOrVerticalLayoutGroup::SetLayout() {
    const auto* self = GetNode()->GetComponent<RectTransform>();
    const auto children = Children();
    if (self == nullptr || children.empty()) return;
    const int main = vertical_ ? 1 : 0;
    const int cross = 1 - main;
    const Vec2 size = self->Size();
    const float mainSpace = (main == 0 ? size.x : size.y) - Padding(padding, main);
    const float crossSpace = (cross == 0 ? size.x : size.y) - Padding(padding, cross);
    const bool expandMain = main == 0 ? childForceExpandWidth : childForceExpandHeight;
    const bool controlMain = main == 0 ? childControlWidth : childControlHeight;
    const bool expandCross = cross == 0 ? childForceExpandWidth : childForceExpandHeight;
    const bool controlCross = cross == 0 ? childControlWidth : childControlHeight;
    const float alignMain = main == 0 ? AnchorColumn(childAlignment) : AnchorRow(childAlignment);
    const float alignCross = cross == 0 ? AnchorColumn(childAlignment) : AnchorRow(childAlignment);

    std::vector<float> sizes;
    float total = spacing * static_cast<float>(children.size() - 1);
    for (const RectTransform* c : children) {
        sizes.push_back(ChildSize(c, main));
        total += sizes.back();
    }
    const float extra = mainSpace - total;
    // Expanding gives each child an equal share of the spare space: controlled children grow
    // into it, the others sit in their share by the alignment.
    const float share = expandMain && extra > 0 ? extra / static_cast<float>(children.size()) : 0.0f;
    // With 300 of space, children of 50 and 100 and spacing 10, extra is 140. Expanding gives each
    // child a share of 70; otherwise a factor of 0.5 moves the start by 70. Negative extra is held
    // at 0, so children that do not fit start at the leading edge.
    float position = Leading(padding, main) + (expandMain ? 0.0f : std::max(0.0f, extra) * alignMain);
    const RectTransform::Edge mainEdge = main == 0 ? RectTransform::Edge::Left : RectTransform::Edge::Top;
    const RectTransform::Edge crossEdge = cross == 0 ? RectTransform::Edge::Left : RectTransform::Edge::Top;
    for (std::size_t i = 0; i < children.size(); ++i) {
        RectTransform* child = children[i];
        float crossSize = ChildSize(child, cross);
        // A controlled child fills the cross space or is capped to it; an uncontrolled one may
        // stick out.
        if (controlCross) crossSize = expandCross ? crossSpace : std::min(crossSize, crossSpace);
        const float mainSize = controlMain ? sizes[i] + share : sizes[i];
        const float offset = controlMain ? 0.0f : share * alignMain;
        child->SetInsetAndSizeFromParentEdge(mainEdge, position + offset, mainSize);
        child->SetInsetAndSizeFromParentEdge(crossEdge, Leading(padding, cross) + (crossSpace - crossSize) * alignCross, crossSize);
        // The share is stepped over even if the child did not grow into it.
        position += sizes[i] + share + spacing;
    }
}

}  // namespace engine
