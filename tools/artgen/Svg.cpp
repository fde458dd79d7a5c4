/*
 * Gathers placed drawings into two strings, definitions and body, which Text wraps in a single svg
 * element without clearing them. Body order is placing order, so a later drawing covers an earlier
 * one.
 */
#include "Svg.h"

namespace artgen {

Svg::Svg(double width, double height) : Svg(width, height, width, height) {}

Svg::Svg(double width, double height, double viewWidth, double viewHeight)
    : width_(width), height_(height), viewWidth_(viewWidth), viewHeight_(viewHeight) {}

void Svg::Place(const Drawing& drawing, Layer layer, const std::string& transform) {
    defs_ += drawing.Definitions();
    const auto elements = drawing.Elements(layer);
    if (transform.empty()) {
        body_ += elements;
        return;
    }
    // The group confines the transform to this drawing's elements; its definitions stay outside
    // it.
    body_ += "<g transform=\"" + transform + "\">\n" + elements + "</g>\n";
}

std::string Svg::Text() const {
    std::string out = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + Num(width_) + "\" height=\"" +
                      Num(height_) + "\" viewBox=\"0 0 " + Num(viewWidth_) + " " + Num(viewHeight_) + "\">\n";
    if (!defs_.empty()) out += "<defs>" + defs_ + "</defs>\n";
    return out + body_ + "</svg>\n";
}

}  // namespace artgen
