#pragma once

#include <vector>

#include "platform/core/Math.h"
#include "platform/render/Painter.h"

namespace engine {

// The hole left open in a filled area.
struct CutoutHole {
    enum class Shape { Circle, Rectangle };
    Shape shape = Shape::Circle;
    Vec2 center;
    // Circle: the radius; rectangle: the half width and half height.
    float radius = 0;
    Vec2 halfSize;
    // Width of the ring around the hole over which the fill fades in (0: a hard edge).
    float softEdge = 0;
};

// Triangles that fill `area` with `color` everywhere but inside `hole` (all in one space). A hole
// of no size fills the whole area; parts of the hole outside the area fill nothing, but triangles
// may reach past the area where the hole's surroundings do, so draw them clipped to it.
// `segmentsPerQuarter` sets how round a circle is.
std::vector<ColoredVertex> BuildCutoutMesh(const Rect& area, const CutoutHole& hole, Color color,
                                           int segmentsPerQuarter);

}  // namespace engine
