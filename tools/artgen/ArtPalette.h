#pragma once

#include <string>

#include "Svg.h"

namespace artgen {

// The dress-up interface colours every painter shares, so buttons and panels match.
inline const Colour kWhite = Colour::Hex("ffffff");
inline const Colour kPink = Colour::Hex("f7a8c4");
inline const Colour kDeepPink = Colour::Hex("ee7fa6");
inline const Colour kMint = Colour::Hex("9fdcc8");
inline const Colour kLilac = Colour::Hex("c9b6ef");
inline const Colour kSky = Colour::Hex("add6f4");
inline const Colour kGold = Colour::Hex("f6cf6a");
inline const Colour kInk = Colour::Hex("5a4660");

// A picture of w x h holding one drawing.
inline std::string PictureOf(double w, double h, const Drawing& d) {
    Svg svg(w, h);
    svg.Place(d);
    return svg.Text();
}

}  // namespace artgen
