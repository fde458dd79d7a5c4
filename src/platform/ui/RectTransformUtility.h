#pragma once

#include "platform/core/Math.h"

namespace engine {

class Camera;
class RectTransform;

// Conversions between screen points and UI rectangles. `camera` is the canvas' camera (null for
// overlay canvases).
class RectTransformUtility {
public:
    // The point in the rectangle's local coordinates (origin at its pivot). False when the
    // rectangle's transform cannot be inverted.
    static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vec2 screen, const Camera* camera,
                                                   Vec2& local);
    // The world point on the rectangle's plane under a screen point.
    static bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vec2 screen, const Camera* camera,
                                                   Vec3& world);
    static Vec2 WorldToScreenPoint(const Camera* camera, Vec3 world);
    static bool RectangleContainsScreenPoint(const RectTransform& rect, Vec2 screen, const Camera* camera);
    // The axis-aligned box around `rect`'s four world corners mapped through `transform`.
    static Rect BoundsThrough(const RectTransform& rect, const Affine2D& transform);
    // The screen-space bounding box of the rectangle.
    static Rect ScreenRect(const RectTransform& rect, const Camera* camera);
    // The same, with the camera of the canvas the rectangle is drawn by (for clicking a node).
    static Rect ScreenRect(const RectTransform& rect);
};

}  // namespace engine
