#pragma once

#include "platform/core/Node.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace testsupport {

// Where a finger lands to tap a UI node: the centre of its rectangle, in screen pixels.
inline engine::Vec2 ScreenCentre(engine::Node* node) {
    auto* rect = node->GetComponent<engine::RectTransform>();
    engine::Vec3 corners[4];
    rect->GetWorldCorners(corners);
    const engine::Vec3 centre = (corners[0] + corners[2]) * 0.5f;
    engine::Canvas* canvas = engine::Canvas::LayerOf(node);
    const engine::Camera* camera = canvas ? canvas->EventCamera() : nullptr;
    if (camera == nullptr) return centre.xy();
    return camera->WorldToScreenPoint(centre).xy();
}

}  // namespace testsupport
