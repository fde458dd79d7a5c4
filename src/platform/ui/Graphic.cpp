/*
 * Gives subclasses what they draw with: the node's rectangle, its canvas and the tinted, faded
 * colour.
 */
#include "platform/ui/Graphic.h"

#include "platform/core/Node.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace engine {

// Called for its side effect: a node without a RectTransform gains one here.
void Graphic::Awake() { GetRectTransform(); }

RectTransform* Graphic::GetRectTransform() {
    if (auto* rt = RectTransform::Of(GetNode())) return rt;
    return GetNode()->AddComponent<RectTransform>();
}

Canvas* Graphic::GetCanvas() const { return GetNode()->GetComponentInParent<Canvas>(); }

Color Graphic::DrawColor(float alpha) const {
    return {color.r * transitionTint_.r, color.g * transitionTint_.g, color.b * transitionTint_.b,
            color.a * transitionTint_.a * alpha};
}

Rect Graphic::LocalRect() const {
    if (const auto* rt = RectTransform::Of(GetNode())) return rt->GetRect();
    // Spans -50 to 50 on both axes.
    return {-50, -50, 100, 100};
}

}  // namespace engine
