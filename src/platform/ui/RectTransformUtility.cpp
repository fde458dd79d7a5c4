/*
 * Maps points and boxes between screen, world and a rectangle's local space by combining the
 * camera's matrix with the node's world matrix and inverting where needed. The hit test compares
 * in local space, so a rotated rectangle is tested along its own axes, while the box functions
 * return an axis-aligned hull that can be larger than the rectangle.
 */
#include "platform/ui/RectTransformUtility.h"

#include <algorithm>

#include "platform/core/Node.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace engine {
namespace {

Affine2D ViewOf(const Camera* camera) { return camera ? camera->WorldToScreenMatrix() : Affine2D{}; }

// A zero determinant, such as that of a node scaled to 0 on one axis, has no inverse; the callers
// then return false and leave their output untouched.
bool Invertible(const Affine2D& m) { return m.a * m.d - m.b * m.c != 0; }

}  // namespace

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vec2 screen,
                                                              const Camera* camera, Vec2& local) {
    const Affine2D toScreen = ViewOf(camera) * rect.GetNode()->WorldMatrix();
    if (!Invertible(toScreen)) return false;
    local = toScreen.Inverse().Apply(screen);
    return true;
}

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vec2 screen,
                                                              const Camera* camera, Vec3& world) {
    const Affine2D view = ViewOf(camera);
    if (!Invertible(view)) return false;
    const Vec2 p = view.Inverse().Apply(screen);
    world = {p.x, p.y, rect.GetNode()->Position().z};
    return true;
}

Vec2 RectTransformUtility::WorldToScreenPoint(const Camera* camera, Vec3 world) {
    return ViewOf(camera).Apply(world.xy());
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect, Vec2 screen, const Camera* camera) {
    Vec2 local;
    return ScreenPointToLocalPointInRectangle(rect, screen, camera, local) && rect.GetRect().Contains(local);
}

Rect RectTransformUtility::BoundsThrough(const RectTransform& rect, const Affine2D& transform) {
    Vec3 corners[4];
    rect.GetWorldCorners(corners);
    // Starting from a real corner rather than zero keeps the origin out of the box. All four
    // corners are needed because rotation can make any of them the extreme: a square of side 2
    // turned by 45 degrees needs a box about 2.83 wide.
    Vec2 p = transform.Apply(corners[0].xy());
    float x0 = p.x, x1 = p.x, y0 = p.y, y1 = p.y;
    for (const Vec3& c : corners) {
        p = transform.Apply(c.xy());
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

Rect RectTransformUtility::ScreenRect(const RectTransform& rect, const Camera* camera) {
    return BoundsThrough(rect, ViewOf(camera));
}

Rect RectTransformUtility::ScreenRect(const RectTransform& rect) {
    const Canvas* canvas = Canvas::LayerOf(rect.GetNode());
    return ScreenRect(rect, canvas ? canvas->EventCamera() : nullptr);
}

}  // namespace engine
