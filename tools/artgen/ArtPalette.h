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

// A raised round button of 96 x 96 in `c`.
inline Drawing RoundButton(const Colour& c) {
    Drawing d;
    d.Circle(48, 50, 44, Flat(c.Darker(0.2)));
    d.Circle(48, 46, 44, Filled(c, Tint::None, 4));
    d.Path("M22 34Q30 16 50 12", Stroked(kWhite, 6, Tint::None, 0.45));
    return d;
}

// A picture of w x h holding one drawing.
inline std::string PictureOf(double w, double h, const Drawing& d) {
    Svg svg(w, h);
    svg.Place(d);
    return svg.Text();
}

}  // namespace artgen
