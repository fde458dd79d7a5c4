#pragma once

#include <string>
#include <vector>

#include "Colour.h"
#include "Geometry.h"

namespace artgen {

struct Box {
    double x = 0, y = 0, w = 0, h = 0;
};

// How a shape shows in the tint layers of a tintable item: the "white" mask that the game colours
// and the "line" layer drawn above it.
enum class Tint {
    None,   // not tinted: drawn as is in the picture and in the line layer
    Base,   // the tinted fabric or hair: white in the mask, only its outline in the line layer
    Shade,  // a fold or shadow of the tinted area: light grey in the mask
    Shine,  // a highlight: left out of the mask, drawn in the line layer
};

enum class Layer { Picture, White, Line };

struct Style {
    std::string fill = "none";    // "#rrggbb", "url(#id)" or "none"
    std::string stroke = "none";
    double width = 0;
    double opacity = 1;
    Tint tint = Tint::None;
};

// Filled with a soft outline of its own colour.
Style Filled(const Colour& c, Tint tint = Tint::None, double width = 3);
// Filled, no outline.
Style Flat(const Colour& c, Tint tint = Tint::None, double opacity = 1);
// Only a stroke.
Style Stroked(const Colour& c, double width, Tint tint = Tint::None, double opacity = 1);

// A list of shapes drawn in order, which can be written as the item picture or as either tint layer.
class Drawing {
public:
    void Path(const std::string& d, const Style& style);
    void Ellipse(double cx, double cy, double rx, double ry, const Style& style, double rotate = 0);
    void Circle(double cx, double cy, double r, const Style& style);
    void Rect(double x, double y, double w, double h, double radius, const Style& style);
    void Line(double x1, double y1, double x2, double y2, const Style& style);
    void Shape(const std::vector<Pt>& points, const Style& style);    // smooth closed curve
    void Polygon(const std::vector<Pt>& points, const Style& style);  // straight edges
    // Gradients referenced by "url(#id)" fills; returns that reference.
    std::string LinearGradient(const std::vector<std::pair<double, Colour>>& stops, double x1, double y1, double x2,
                               double y2);
    std::string RadialGradient(const std::vector<std::pair<double, Colour>>& stops, double cx, double cy, double r);
    void Append(const Drawing& other);

    bool Empty() const { return shapes_.empty(); }
    // The area the shapes cover, strokes included (an empty box for an empty drawing).
    Box Bounds() const;
    std::string Definitions() const;
    std::string Elements(Layer layer) const;

private:
    struct Item {
        std::string tag;
        std::string geometry;
        Style style;
    };
    std::vector<Item> shapes_;
    std::vector<std::string> gradients_;
    double left_ = 1e9, top_ = 1e9, right_ = -1e9, bottom_ = -1e9;

    void Cover(double x0, double y0, double x1, double y1, const Style& style);
};

}  // namespace artgen
