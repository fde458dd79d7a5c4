/*
 * Turns point lists into SVG path text and supplies the point arithmetic around it: transforms,
 * hit tests and ready figures. The transforms return new lists and carry the sharp flag along, so
 * they can be chained before a path is made. Paths use only absolute M, L, C and Z commands with
 * space-separated numbers, the form Drawing can read back for its extents.
 */
#include "Geometry.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

namespace artgen {
namespace {

std::string P(const Pt& p) { return Num(p.x) + " " + Num(p.y); }

// Bézier control points of the segment a→b with neighbours before and after.
std::pair<Pt, Pt> Controls(const Pt& before, const Pt& a, const Pt& b, const Pt& after) {
    constexpr double k = 1.0 / 6.0;
    // The tangent at a point follows the line between its two neighbours. With before (0,0), a
    // (6,0), b (12,6) and after (12,12), c1 is (8,1) and c2 is (11,4). A sharp point is its own
    // control point, so the curve can turn abruptly there; two sharp ends give a straight segment.
    Pt c1 = a.sharp ? a : Pt{a.x + (b.x - before.x) * k, a.y + (b.y - before.y) * k};
    Pt c2 = b.sharp ? b : Pt{b.x - (after.x - a.x) * k, b.y - (after.y - a.y) * k};
    return {c1, c2};
}

}  // namespace

std::string Num(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", value);
    std::string s = text;
    while (!s.empty() && s.back() == '0') s.pop_back();
    // The decimal point stops the zero stripping above, so 100.00 becomes 100 and not 1.
    if (!s.empty() && s.back() == '.') s.pop_back();
    if (s == "-0") s = "0";
    return s;
}

std::string SmoothClosed(const std::vector<Pt>& points) {
    const std::size_t n = points.size();
    if (n < 3) return Polyline(points, true);
    std::string d = "M" + P(points[0]);
    for (std::size_t i = 0; i < n; ++i) {
        // Adding n first keeps the unsigned index from wrapping at i = 0, where the previous point
        // is the last one.
        const auto& before = points[(i + n - 1) % n];
        const auto& a = points[i];
        const auto& b = points[(i + 1) % n];
        const auto& after = points[(i + 2) % n];
        const auto [c1, c2] = Controls(before, a, b, after);
        d += "C" + P(c1) + " " + P(c2) + " " + P(b);
    }
    return d + "Z";
}

std::string SmoothOpen(const std::vector<Pt>& points) {
    const std::size_t n = points.size();
    if (n < 3) return Polyline(points, false);
    std::string d = "M" + P(points[0]);
    for (std::size_t i = 0; i + 1 < n; ++i) {
        // At either end the missing neighbour is replaced by the end point itself.
        const auto& before = points[i == 0 ? 0 : i - 1];
        const auto& after = points[std::min(i + 2, n - 1)];
        const auto [c1, c2] = Controls(before, points[i], points[i + 1], after);
        d += "C" + P(c1) + " " + P(c2) + " " + P(points[i + 1]);
    }
    return d;
}

std::string Polyline(const std::vector<Pt>& points, bool closed) {
    std::string d;
    for (std::size_t i = 0; i < points.size(); ++i) d += (i == 0 ? "M" : "L") + P(points[i]);
    return closed && !d.empty() ? d + "Z" : d;
}

std::vector<Pt> Symmetric(const std::vector<Pt>& leftHalf, double axis) {
    std::vector<Pt> out = leftHalf;
    for (std::size_t i = leftHalf.size(); i-- > 0;) {
        const auto& p = leftHalf[i];
        const bool onAxis = std::abs(p.x - axis) < 0.01;
        // A point on the axis is its own mirror image and would appear twice. The half (300,0),
        // (200,50), (300,100) gains only (400,50).
        if (onAxis) continue;
        out.push_back({2 * axis - p.x, p.y, p.sharp});
    }
    return out;
}

std::vector<Pt> Mirrored(const std::vector<Pt>& points, double axis) {
    std::vector<Pt> out;
    out.reserve(points.size());
    for (auto p : points) out.push_back({2 * axis - p.x, p.y, p.sharp});
    return out;
}

std::vector<Pt> Moved(const std::vector<Pt>& points, double dx, double dy) {
    std::vector<Pt> out;
    out.reserve(points.size());
    for (auto p : points) out.push_back({p.x + dx, p.y + dy, p.sharp});
    return out;
}

std::vector<Pt> Scaled(const std::vector<Pt>& points, double cx, double cy, double factor) {
    std::vector<Pt> out;
    out.reserve(points.size());
    for (auto p : points) out.push_back({cx + (p.x - cx) * factor, cy + (p.y - cy) * factor, p.sharp});
    return out;
}

bool Inside(const std::vector<Pt>& polygon, Pt p) {
    bool inside = false;
    for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const auto& a = polygon[i];
        const auto& b = polygon[j];
        // Counts the edges crossed by a ray going right from p; an odd count means inside. The
        // first test passes only for edges that span p.y, so a horizontal edge never reaches the
        // division.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
    }
    return inside;
}

std::pair<double, double> SpanAt(const std::vector<Pt>& polygon, double y) {
    double lo = 1e9, hi = -1e9;
    for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const auto& a = polygon[i];
        const auto& b = polygon[j];
        // Skipping edges that do not cross y also keeps the divisor below from being zero. For a
        // concave outline the result runs from the first to the last crossing, gaps included.
        if ((a.y > y) == (b.y > y)) continue;
        const double x = a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y);
        lo = std::min(lo, x);
        hi = std::max(hi, x);
    }
    if (lo > hi) return {0, 0};
    return {lo, hi};
}

std::vector<Pt> Star(double cx, double cy, double outer, double inner, int spikes, double turn) {
    std::vector<Pt> out;
    for (int i = 0; i < spikes * 2; ++i) {
        // Starts straight up, as y grows downwards, and alternates outer and inner points; five
        // spikes give ten points 36 degrees apart.
        const double angle = turn - std::numbers::pi / 2 + i * std::numbers::pi / spikes;
        const double r = i % 2 == 0 ? outer : inner;
        out.push_back({cx + r * std::cos(angle), cy + r * std::sin(angle), true});
    }
    return out;
}

std::string HeartPath(double cx, double cy, double s) {
    // Coordinates are in units of s around the centre: with cx = cy = 100 and s = 10 the lower tip
    // is at (100,109) and the notch at (100,95.5).
    auto p = [&](double x, double y) { return Num(cx + x * s) + " " + Num(cy + y * s); };
    return "M" + p(0, 0.9) + "C" + p(-0.3, 0.62) + " " + p(-1, 0.25) + " " + p(-1, -0.25) + "C" + p(-1, -0.75) + " " +
           p(-0.35, -0.95) + " " + p(0, -0.45) + "C" + p(0.35, -0.95) + " " + p(1, -0.75) + " " + p(1, -0.25) + "C" +
           p(1, 0.25) + " " + p(0.3, 0.62) + " " + p(0, 0.9) + "Z";
}

}  // namespace artgen
