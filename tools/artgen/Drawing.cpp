/*
 * Collects shapes as SVG element text with their styles, to be written later as the full picture
 * or as one of two tint layers. Each drawing call widens the shared extents through Cover and adds
 * an entry to the shape list, whose order is the paint order. Outlines given as points become path
 * text first, which is then parsed back for its extents. Gradients sit in a separate list, so
 * url(#id) fills resolve only if the output of Definitions goes into the same document as that of
 * Elements.
 */
#include "Drawing.h"

#include <algorithm>
#include <atomic>
#include <string_view>

namespace artgen {
namespace {

// Ids stay unique when drawings are combined in one document.
std::string NextGradientId() {
    // The counter is shared by the whole process and never restarts, so a gradient's number
    // depends on how many were made before it. The atomic keeps ids distinct when several threads
    // draw.
    static std::atomic<int> counter{0};
    return "g" + std::to_string(++counter);
}

std::string Stops(const std::vector<std::pair<double, Colour>>& stops) {
    std::string out;
    for (const auto& [offset, colour] : stops)
        out += "<stop offset=\"" + Num(offset) + "\" stop-color=\"" + colour.Css() + "\"/>";
    return out;
}

std::string Attributes(const Style& s, bool withFill, bool withStroke) {
    // SVG fills a shape black when the attribute is missing, so an absent fill is written as none;
    // a missing stroke already means no stroke.
    std::string out = " fill=\"" + (withFill ? s.fill : std::string("none")) + "\"";
    if (withStroke && s.stroke != "none" && s.width > 0)
        out += " stroke=\"" + s.stroke + "\" stroke-width=\"" + Num(s.width) +
               "\" stroke-linejoin=\"round\" stroke-linecap=\"round\"";
    if (s.opacity < 1) out += " opacity=\"" + Num(s.opacity) + "\"";
    return out;
}

// Every coordinate pair of a path made of absolute move, line and curve commands; empty when the
// path has other commands (arcs, relative moves), whose numbers are not all points.
std::vector<Pt> PathPoints(const std::string& d) {
    // Numbers are gathered flat and paired at the end, so "M1 2C3 4 5 6 7 8" gives (1,2), (3,4),
    // (5,6), (7,8). Control points count too: a Bézier curve stays within the hull of its points,
    // so the extents may be too wide but do not cut the curve.
    std::vector<Pt> points;
    std::vector<double> numbers;
    for (std::size_t i = 0; i < d.size();) {
        const char c = d[i];
        if (std::string_view("MLCQTZ ").find(c) != std::string_view::npos) {
            ++i;
            continue;
        }
        if (c != '-' && c != '.' && (c < '0' || c > '9')) return {};
        std::size_t used = 0;
        numbers.push_back(std::stod(d.substr(i), &used));
        i += used;
    }
    for (std::size_t i = 0; i + 1 < numbers.size(); i += 2) points.push_back({numbers[i], numbers[i + 1]});
    return points;
}

}  // namespace

Style Filled(const Colour& c, Tint tint, double width) { return {c.Css(), c.Outline().Css(), width, 1, tint}; }

Style Flat(const Colour& c, Tint tint, double opacity) { return {c.Css(), "none", 0, opacity, tint}; }

// Having no fill keeps these shapes out of the white mask, whatever their tint.
Style Stroked(const Colour& c, double width, Tint tint, double opacity) {
    return {"none", c.Css(), width, opacity, tint};
}

void Drawing::Cover(double x0, double y0, double x1, double y1, const Style& style) {
    // A stroke is centred on its edge, so half its width lies outside: a line from x 10 to 20 with
    // width 4 covers 8 to 22. Round joins and caps reach no further than that.
    const double pad = style.stroke == "none" ? 0 : style.width / 2;
    left_ = std::min(left_, x0 - pad);
    top_ = std::min(top_, y0 - pad);
    right_ = std::max(right_, x1 + pad);
    bottom_ = std::max(bottom_, y1 + pad);
}

Box Drawing::Bounds() const {
    // The extents start inverted, 1e9 against -1e9, and stay so until the first Cover call.
    if (left_ > right_) return {};
    return {left_, top_, right_ - left_, bottom_ - top_};
}

void Drawing::Path(const std::string& d, const Style& style) {
    for (const auto& p : PathPoints(d)) Cover(p.x, p.y, p.x, p.y, style);
    shapes_.push_back({"path", "d=\"" + d + "\"", style});
}

void Drawing::Ellipse(double cx, double cy, double rx, double ry, const Style& style, double rotate) {
    std::string g = "cx=\"" + Num(cx) + "\" cy=\"" + Num(cy) + "\" rx=\"" + Num(rx) + "\" ry=\"" + Num(ry) + "\"";
    const double ex = rotate != 0 ? std::max(rx, ry) : rx;  // a turned ellipse stays inside its circle
    const double ey = rotate != 0 ? std::max(rx, ry) : ry;
    Cover(cx - ex, cy - ey, cx + ex, cy + ey, style);
    if (rotate != 0) g += " transform=\"rotate(" + Num(rotate) + " " + Num(cx) + " " + Num(cy) + ")\"";
    shapes_.push_back({"ellipse", g, style});
}

void Drawing::Circle(double cx, double cy, double r, const Style& style) {
    Cover(cx - r, cy - r, cx + r, cy + r, style);
    shapes_.push_back({"circle", "cx=\"" + Num(cx) + "\" cy=\"" + Num(cy) + "\" r=\"" + Num(r) + "\"", style});
}

void Drawing::Rect(double x, double y, double w, double h, double radius, const Style& style) {
    Cover(x, y, x + w, y + h, style);
    std::string g = "x=\"" + Num(x) + "\" y=\"" + Num(y) + "\" width=\"" + Num(w) + "\" height=\"" + Num(h) + "\"";
    if (radius > 0) g += " rx=\"" + Num(radius) + "\" ry=\"" + Num(radius) + "\"";
    shapes_.push_back({"rect", g, style});
}

void Drawing::Line(double x1, double y1, double x2, double y2, const Style& style) {
    Cover(std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2), style);
    shapes_.push_back({"line",
                       "x1=\"" + Num(x1) + "\" y1=\"" + Num(y1) + "\" x2=\"" + Num(x2) + "\" y2=\"" + Num(y2) + "\"",
                       style});
}

void Drawing::Shape(const std::vector<Pt>& points, const Style& style) { Path(SmoothClosed(points), style); }

void Drawing::Polygon(const std::vector<Pt>& points, const Style& style) { Path(Polyline(points, true), style); }

std::string Drawing::LinearGradient(const std::vector<std::pair<double, Colour>>& stops, double x1, double y1,
                                    double x2, double y2) {
    const auto id = NextGradientId();
    gradients_.push_back("<linearGradient id=\"" + id + "\" x1=\"" + Num(x1) + "\" y1=\"" + Num(y1) + "\" x2=\"" +
                         Num(x2) + "\" y2=\"" + Num(y2) + "\">" + Stops(stops) + "</linearGradient>");
    return "url(#" + id + ")";
}

std::string Drawing::RadialGradient(const std::vector<std::pair<double, Colour>>& stops, double cx, double cy,
                                    double r) {
    const auto id = NextGradientId();
    gradients_.push_back("<radialGradient id=\"" + id + "\" cx=\"" + Num(cx) + "\" cy=\"" + Num(cy) + "\" r=\"" +
                         Num(r) + "\">" + Stops(stops) + "</radialGradient>");
    return "url(#" + id + ")";
}

void Drawing::Append(const Drawing& other) {
    if (!other.Empty()) {
        const auto b = other.Bounds();
        // The other box already includes its strokes; the default style has none, so no padding is
        // added a second time.
        Cover(b.x, b.y, b.x + b.w, b.y + b.h, Style{});
    }
    shapes_.insert(shapes_.end(), other.shapes_.begin(), other.shapes_.end());
    gradients_.insert(gradients_.end(), other.gradients_.begin(), other.gradients_.end());
}

std::string Drawing::Definitions() const {
    std::string out;
    for (const auto& g : gradients_) out += g;
    return out;
}

std::string Drawing::Elements(Layer layer) const {
    std::string out;
    for (const auto& s : shapes_) {
        const Tint t = s.style.tint;
        bool fill = true, stroke = true;
        Style style = s.style;
        if (layer == Layer::White) {
            // The mask takes only Base and Shade shapes that have a fill. Their colour or gradient
            // gives way to flat white or grey, while their opacity is kept.
            if (t == Tint::None || t == Tint::Shine || style.fill == "none") continue;
            style.fill = t == Tint::Shade ? "#d4d0d8" : "#ffffff";
            stroke = false;
        } else if (layer == Layer::Line && (t == Tint::Base || t == Tint::Shade)) {
            // A Base shape with a stroke leaves only its outline here; None and Shine shapes skip
            // this branch and are written in full.
            if (t == Tint::Shade || style.stroke == "none") continue;
            fill = false;
        }
        out += "<" + s.tag + " " + s.geometry + Attributes(style, fill, stroke) + "/>\n";
    }
    return out;
}

}  // namespace artgen
