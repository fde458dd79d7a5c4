#include "platform/render/CutoutMesh.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

class MeshWriter {
public:
    MeshWriter(Color color) : solid_(color), clear_{color.r, color.g, color.b, 0} {}

    void Triangle(Vec2 a, Color ca, Vec2 b, Color cb, Vec2 c, Color cc) {
        out_.push_back({a, ca, {}});
        out_.push_back({b, cb, {}});
        out_.push_back({c, cc, {}});
    }
    void SolidTriangle(Vec2 a, Vec2 b, Vec2 c) { Triangle(a, solid_, b, solid_, c, solid_); }
    // A quad whose inner edge (a, b) is clear and outer edge (c, d) solid; b-c and d-a are its sides.
    void FadeQuad(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
        Triangle(a, clear_, b, clear_, c, solid_);
        Triangle(a, clear_, c, solid_, d, solid_);
    }
    void SolidRect(float x0, float y0, float x1, float y1) {
        if (x1 <= x0 || y1 <= y0) return;
        SolidTriangle({x0, y0}, {x1, y0}, {x1, y1});
        SolidTriangle({x0, y0}, {x1, y1}, {x0, y1});
    }
    std::vector<ColoredVertex> Take() { return std::move(out_); }

private:
    Color solid_, clear_;
    std::vector<ColoredVertex> out_;
};

// Fills `area` outside the box [x0, x1] x [y0, y1] with four bands.
void FillAround(MeshWriter& mesh, const Rect& area, float x0, float y0, float x1, float y1) {
    const float left = area.x, bottom = area.y, right = area.x + area.width, top = area.y + area.height;
    const float boxBottom = std::clamp(y0, bottom, top), boxTop = std::clamp(y1, bottom, top);
    mesh.SolidRect(left, bottom, right, boxBottom);
    mesh.SolidRect(left, boxTop, right, top);
    mesh.SolidRect(left, boxBottom, std::clamp(x0, left, right), boxTop);
    mesh.SolidRect(std::clamp(x1, left, right), boxBottom, right, boxTop);
}

void CircleHole(MeshWriter& mesh, const Rect& area, const CutoutHole& hole, int segments) {
    const Vec2 c = hole.center;
    const float inner = hole.radius;
    const float outer = hole.radius + std::max(0.0f, hole.softEdge);
    FillAround(mesh, area, c.x - outer, c.y - outer, c.x + outer, c.y + outer);
    const float step = std::numbers::pi_v<float> / 2 / static_cast<float>(segments);
    const auto along = [](float angle) { return Vec2{std::cos(angle), std::sin(angle)}; };
    // The ring's corners sit half a step off the axes: a fade edge running straight up through
    // the centre would lie on a column of pixel centres, which the renderer fills twice.
    for (int k = 0; k < 4 * segments; ++k) {
        const Vec2 d0 = along((static_cast<float>(k) + 0.5f) * step), d1 = along((static_cast<float>(k) + 1.5f) * step);
        if (outer > inner) mesh.FadeQuad(c + d0 * inner, c + d1 * inner, c + d1 * outer, c + d0 * outer);
    }
    const Vec2 corners[4] = {{c.x + outer, c.y + outer}, {c.x - outer, c.y + outer}, {c.x - outer, c.y - outer},
                             {c.x + outer, c.y - outer}};
    for (int quarter = 0; quarter < 4; ++quarter) {
        const float start = static_cast<float>(quarter * segments) * step;
        // The space between the circle and the corner of its box, from one axis to the next.
        Vec2 last = c + along(start) * outer;
        for (int k = 0; k <= segments; ++k) {
            const float angle = k < segments ? start + (static_cast<float>(k) + 0.5f) * step : start + static_cast<float>(k) * step;
            const Vec2 next = c + along(angle) * outer;
            mesh.SolidTriangle(corners[quarter], last, next);
            last = next;
        }
        // Where the ring crosses the axis, its straight edge leaves a sliver below the axis point.
        mesh.SolidTriangle(c + along(start - 0.5f * step) * outer, c + along(start) * outer,
                           c + along(start + 0.5f * step) * outer);
    }
}

void RectangleHole(MeshWriter& mesh, const Rect& area, const CutoutHole& hole) {
    const Vec2 c = hole.center;
    const float edge = std::max(0.0f, hole.softEdge);
    const float ix0 = c.x - hole.halfSize.x, ix1 = c.x + hole.halfSize.x;
    const float iy0 = c.y - hole.halfSize.y, iy1 = c.y + hole.halfSize.y;
    const float ox0 = ix0 - edge, ox1 = ix1 + edge, oy0 = iy0 - edge, oy1 = iy1 + edge;
    FillAround(mesh, area, ox0, oy0, ox1, oy1);
    if (edge <= 0) return;
    mesh.FadeQuad({ix0, iy0}, {ix1, iy0}, {ox1, oy0}, {ox0, oy0});
    mesh.FadeQuad({ix1, iy0}, {ix1, iy1}, {ox1, oy1}, {ox1, oy0});
    mesh.FadeQuad({ix1, iy1}, {ix0, iy1}, {ox0, oy1}, {ox1, oy1});
    mesh.FadeQuad({ix0, iy1}, {ix0, iy0}, {ox0, oy0}, {ox0, oy1});
}

}  // namespace

std::vector<ColoredVertex> BuildCutoutMesh(const Rect& area, const CutoutHole& hole, Color color,
                                           int segmentsPerQuarter) {
    MeshWriter mesh(color);
    const bool open = hole.shape == CutoutHole::Shape::Circle ? hole.radius > 0
                                                              : hole.halfSize.x > 0 && hole.halfSize.y > 0;
    if (!open) {
        mesh.SolidRect(area.x, area.y, area.x + area.width, area.y + area.height);
    } else if (hole.shape == CutoutHole::Shape::Circle) {
        CircleHole(mesh, area, hole, std::max(1, segmentsPerQuarter));
    } else {
        RectangleHole(mesh, area, hole);
    }
    return mesh.Take();
}

}  // namespace engine
