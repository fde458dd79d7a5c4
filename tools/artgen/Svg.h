#pragma once

#include <string>

#include "Drawing.h"

namespace artgen {

// One SVG file: explicit pixel size and a view box, drawings placed with an optional transform.
class Svg {
public:
    Svg(double width, double height);
    Svg(double width, double height, double viewWidth, double viewHeight);

    // Adds the drawing's chosen layer; `transform` is an SVG transform list or empty.
    void Place(const Drawing& drawing, Layer layer = Layer::Picture, const std::string& transform = "");
    std::string Text() const;

private:
    double width_, height_, viewWidth_, viewHeight_;
    std::string defs_;
    std::string body_;
};

}  // namespace artgen
