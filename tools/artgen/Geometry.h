#pragma once

#include <string>
#include <utility>
#include <vector>

namespace artgen {

struct Pt {
    double x = 0, y = 0;
    bool sharp = false;  // a corner: the curve does not round it off
};

std::string Num(double value);  // shortest decimal with at most two places

// A closed curve through the points (Catmull-Rom turned into cubic Béziers).
std::string SmoothClosed(const std::vector<Pt>& points);
// An open curve through the points.
std::string SmoothOpen(const std::vector<Pt>& points);
// Straight segments through the points.
std::string Polyline(const std::vector<Pt>& points, bool closed);

// A symmetric outline from its left half, listed from the top on the axis down to the bottom on
// the axis: the right half is the mirror image, walked back up.
std::vector<Pt> Symmetric(const std::vector<Pt>& leftHalf, double axis = 300);
std::vector<Pt> Mirrored(const std::vector<Pt>& points, double axis = 300);
std::vector<Pt> Moved(const std::vector<Pt>& points, double dx, double dy);
std::vector<Pt> Scaled(const std::vector<Pt>& points, double cx, double cy, double factor);

bool Inside(const std::vector<Pt>& polygon, Pt p);
// Leftmost and rightmost crossing of the polygon with the horizontal line at y; {0, 0} if none.
std::pair<double, double> SpanAt(const std::vector<Pt>& polygon, double y);

// Point lists for common figures.
std::vector<Pt> Star(double cx, double cy, double outer, double inner, int spikes = 5, double turn = 0);
std::string HeartPath(double cx, double cy, double size);

}  // namespace artgen
