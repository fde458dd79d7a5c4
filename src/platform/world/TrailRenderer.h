/*
 * Holds the settings and points of a ribbon whose width and colour run from the start values at a
 * new point to the end values as it reaches its age limit.
 */
#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/render/Renderable.h"

namespace engine {

// A fading ribbon behind a moving object. Visual only.
class TrailRenderer : public Component, public Renderable {
public:
    // Seconds a point lives; at 0 or below nothing is drawn.
    float time = 0.5f;
    float startWidth = 0.2f;
    float endWidth = 0;
    Color startColor = Color::White();
    Color endColor = Color{1, 1, 1, 0};
    float minVertexDistance = 0.05f;
    bool emitting = true;
    int sortingOrder = 0;

    void Clear() { points_.clear(); }
    int PointCount() const { return static_cast<int>(points_.size()); }

    int SortingOrder() const override { return sortingOrder; }
    float WorldZ() const override;
    void Render(Painter& painter, const View& view) override;
    void LateUpdate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    struct Point {
        Vec2 position;
        float bornAt = 0;
    };
    // Oldest first, since new points are added at the back.
    std::vector<Point> points_;
};

}  // namespace engine
