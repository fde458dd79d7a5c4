/*
 * Records where the node has been and draws those points as a ribbon of triangles. LateUpdate
 * drops old points and adds new ones; Render reads the same list, oldest first, and works out
 * width and colour from each point's age. Points keep their recorded positions, so the ribbon
 * stays behind when the node moves.
 */
#include "platform/world/TrailRenderer.h"

#include <algorithm>

#include "platform/core/Node.h"
#include "platform/core/Time.h"
#include "platform/render/Painter.h"

namespace engine {

float TrailRenderer::WorldZ() const { return GetNode()->Position().z; }

void TrailRenderer::LateUpdate() {
    const float now = Time::time;
    // Ageing runs even when not emitting, so a stopped trail still drains away.
    std::erase_if(points_, [&](const Point& p) { return now - p.bornAt > time; });
    if (!emitting) return;
    const Vec2 here = GetNode()->Position().xy();
    // With the default 0.05, straight steps of 0.02 a frame add a point every third frame.
    if (points_.empty() || (points_.back().position - here).Length() >= minVertexDistance) points_.push_back({here, now});
}

void TrailRenderer::Render(Painter& painter, const View& view) {
    if (points_.size() < 2 || time <= 0) return;
    const float now = Time::time;
    std::vector<ColoredVertex> triangles;
    const auto edge = [&](std::size_t i, Vec2& left, Vec2& right, Color& color) {
        const Vec2 p = points_[i].position;
        const Vec2 next = points_[std::min(i + 1, points_.size() - 1)].position;
        const Vec2 prev = points_[i == 0 ? 0 : i - 1].position;
        Vec2 dir = next - prev;
        const float len = dir.Length();
        dir = len > 0 ? dir / len : Vec2{1, 0};
        const float t = std::clamp((now - points_[i].bornAt) / time, 0.0f, 1.0f);
        // At half its life (t is 0.5) with widths 0.2 and 0, the ribbon is 0.1 wide, so half is
        // 0.05.
        const float half = (endWidth + (startWidth - endWidth) * (1 - t)) * 0.5f;
        const Vec2 normal{-dir.y * half, dir.x * half};
        left = view.worldToScreen.Apply(p + normal);
        right = view.worldToScreen.Apply(p - normal);
        color = Color::Lerp(startColor, endColor, t);
    };
    for (std::size_t i = 0; i + 1 < points_.size(); ++i) {
        Vec2 l0, r0, l1, r1;
        Color c0, c1;
        edge(i, l0, r0, c0);
        edge(i + 1, l1, r1, c1);
        for (const auto& v : {ColoredVertex{l0, c0, {}}, ColoredVertex{r0, c0, {}}, ColoredVertex{l1, c1, {}},
                              ColoredVertex{r0, c0, {}}, ColoredVertex{r1, c1, {}}, ColoredVertex{l1, c1, {}}})
            triangles.push_back(v);
    }
    painter.DrawTriangles(triangles, nullptr);
}

void TrailRenderer::OnEnable() { Show(); }

void TrailRenderer::OnDisable() {
    Hide();
    // Without this, enabling the trail again elsewhere could join leftover points to the new
    // place.
    Clear();
}

void TrailRenderer::OnDestroy() { Hide(); }

}  // namespace engine
