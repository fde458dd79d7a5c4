/*
 * Draws a tinted rectangle with a hole by building a mesh in local units, moving it to the target
 * and painting it under a clip. The hole is read from the material on each draw, so changing a
 * material value is enough to move or resize it.
 */
#include "platform/ui/CutoutImage.h"

#include <algorithm>
#include <cmath>

#include "platform/render/CutoutMesh.h"
#include "platform/render/Painter.h"

namespace engine {

void CutoutImage::Draw(Painter& painter, const Affine2D& localToScreen, float alpha) {
    const Color tint = DrawColor(alpha);
    if (tint.a <= 0) return;
    const Rect local = LocalRect();
    const Material& m = *material_;
    CutoutHole hole;
    hole.shape = m.GetInt(kMaskType) == 1 ? CutoutHole::Shape::Rectangle : CutoutHole::Shape::Circle;
    hole.center = m.GetVector(kCenter).xy();
    hole.radius = m.GetFloat(kRadius);
    hole.halfSize = {m.GetFloat(kHalfWidth), m.GetFloat(kHalfHeight)};
    hole.softEdge = softEdge;

    // Round enough at the size the circle has on the target.
    const Vec2 scale = localToScreen.Scale();
    const float pixels = (hole.radius + softEdge) * std::max(std::fabs(scale.x), std::fabs(scale.y));
    // About one segment per 6 pixels of outer radius: radius 100 with a soft edge of 20 at scale 1
    // gives 20. The limits keep tiny holes round and large ones cheap.
    const int segments = std::clamp(static_cast<int>(pixels / 6), 6, 48);
    std::vector<ColoredVertex> mesh = BuildCutoutMesh(local, hole, tint, segments);
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (const Vec2 corner : {Vec2{local.x, local.y}, Vec2{local.x + local.width, local.y},
                              Vec2{local.x, local.y + local.height}, Vec2{local.x + local.width, local.y + local.height}}) {
        const Vec2 p = localToScreen.Apply(corner);
        x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    }
    // Vertices are moved only now, because the mesh was built in the units of the rectangle and
    // hole.
    for (ColoredVertex& v : mesh) v.position = localToScreen.Apply(v.position);
    // The hole's surroundings may reach past the rectangle.
    painter.PushClip({x0, y0, x1 - x0, y1 - y0});
    painter.DrawTriangles(mesh, nullptr);
    painter.PopClip();
}

}  // namespace engine
