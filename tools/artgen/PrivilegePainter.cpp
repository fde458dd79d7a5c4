/*
 * Draws two square store tiles, one with coins and a rising arrow, one with a price tag. Buff and
 * Discount both start from Tile and paint their symbol over it, and Sprites wraps them at the
 * tile's own size.
 */
#include "PrivilegePainter.h"

#include "ArtPalette.h"
#include "Geometry.h"
#include "Svg.h"

namespace artgen {
namespace {

constexpr double kSize = 164;
const Colour kCoin = Colour::Hex("ffc872");
const Colour kCoinEdge = Colour::Hex("e0a24a");

// The tile both pictures sit on, with the cream band the percentage is written on.
Drawing Tile(const Colour& top, const Colour& bottom) {
    Drawing d;
    d.Rect(6, 12, kSize - 12, kSize - 16, 32, Flat(bottom.Darker(0.25), Tint::None, 0.55));
    d.Rect(6, 6, kSize - 12, kSize - 16, 32, Style{d.LinearGradient({{0, top}, {1, bottom}}, 0, 0, 0, 1), bottom.Outline().Css(), 4});
    d.Rect(22, 14, kSize - 44, 14, 7, Flat(kWhite, Tint::None, 0.45));
    // The band covers y 108 to 148. Symbols are painted after it, so they must end above 108 to
    // leave it free: the lowest coin reaches 106 and the tag 104, before outlines.
    d.Rect(16, 108, kSize - 32, 40, 20, Flat(Colour::Hex("fff8ee"), Tint::None, 0.92));
    return d;
}

void CoinDisc(Drawing& d, double cx, double cy) {
    // The darker ellipse, 5 lower, shows beneath the face as the coin's thickness.
    d.Ellipse(cx, cy + 5, 26, 9, Filled(kCoinEdge, Tint::None, 2.5));
    d.Ellipse(cx, cy, 26, 9, Filled(kCoin, Tint::None, 2.5));
}

Drawing Buff() {
    Drawing d = Tile(Colour::Hex("d6f5e6"), Colour::Hex("8fd8b8"));
    // Centres run 92, 79, 66, from the bottom up, so a higher coin covers the one below. The
    // highlight that follows sits on the last centre, 66.
    for (int i = 0; i < 3; ++i) CoinDisc(d, 60, 92 - i * 13);
    d.Ellipse(60, 66, 14, 4, Flat(kWhite, Tint::None, 0.5));
    // The arrow going up beside the stack.
    d.Polygon({{112, 26}, {136, 54}, {122, 54}, {122, 96}, {102, 96}, {102, 54}, {88, 54}}, Filled(Colour::Hex("ff8fab"), Tint::None, 3));
    return d;
}

Drawing Discount() {
    Drawing d = Tile(Colour::Hex("ffe1ea"), Colour::Hex("f7a8c4"));
    // A tag on a string, tilted, with a percent sign.
    d.Path("M46 30Q60 18 72 34", Stroked(Colour::Hex("a08c7a"), 4));
    d.Polygon({{58, 36}, {122, 36}, {138, 70}, {122, 104}, {58, 104}, {42, 70}}, Filled(Colour::Hex("fff3b0"), Tint::None, 3.5));
    d.Circle(62, 70, 7, Filled(kWhite, Tint::None, 2.5));
    d.Circle(90, 56, 7, Stroked(Colour::Hex("e05a7e"), 5));
    d.Circle(112, 86, 7, Stroked(Colour::Hex("e05a7e"), 5));
    d.Line(114, 50, 88, 92, Stroked(Colour::Hex("e05a7e"), 6));
    return d;
}

}  // namespace

std::vector<NamedSvg> PrivilegePainter::Sprites() const {
    return {{"UI/PUX/buff", PictureOf(kSize, kSize, Buff())}, {"UI/PUX/discount", PictureOf(kSize, kSize, Discount())}};
}

}  // namespace artgen
