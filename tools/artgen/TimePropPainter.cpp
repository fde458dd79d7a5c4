/*
 * Draws four pictures of growing treasure on a 180 x 180 canvas, each with a clock badge in the
 * upper right corner. Each scene function starts an empty Drawing, lays the ground shadow first,
 * adds its container and coins so that nearer things come later, and puts the clock on last so
 * nothing covers it. Hiding part of a shape means painting something over it afterwards. Sprites
 * pairs the results with their names.
 */
#include "TimePropPainter.h"

#include <cmath>
#include <numbers>
#include <string>
#include <tuple>
#include <utility>

#include "ArtPalette.h"
#include "Geometry.h"

namespace artgen {
namespace {

constexpr double kSize = 180;
const Colour kCoinFace = Colour::Hex("f5bf4f");
const Colour kCoinEdge = Colour::Hex("c98f2e");
const Colour kWood = Colour::Hex("d9a06b");
const Colour kBrown = Colour::Hex("6b4a3a");

void Coin(Drawing& d, double cx, double cy, double r) {
    d.Circle(cx, cy + r * 0.12, r, Flat(kCoinEdge));
    d.Circle(cx, cy, r, Style{d.LinearGradient({{0, Colour::Hex("ffe58f")}, {1, kCoinFace}}, 0, 0, 0, 1), kCoinEdge.Css(), r * 0.1});
    d.Circle(cx, cy, r * 0.66, Stroked(Colour::Hex("e0a640"), r * 0.09));
    d.Ellipse(cx - r * 0.3, cy - r * 0.35, r * 0.22, r * 0.12, Flat(kWhite, Tint::None, 0.6), -30);
}

// A coin seen edge-on in a stack.
void StackedCoin(Drawing& d, double cx, double cy, double rx) {
    d.Ellipse(cx, cy + 4, rx, rx * 0.34, Flat(kCoinEdge));
    d.Ellipse(cx, cy, rx, rx * 0.34, Filled(Colour::Hex("ffd86a"), Tint::None, 2.5));
}

// The badge that makes each bundle a time prop: a small clock face, its hands at `hour`.
void Clock(Drawing& d, double hour) {
    const double cx = 142, cy = 38, r = 30;
    d.Circle(cx, cy + 3, r, Flat(Colour::Hex("5aa88a"), Tint::None, 0.5));
    d.Circle(cx, cy, r, Filled(Colour::Hex("a8e0c8"), Tint::None, 4));
    d.Circle(cx, cy, r * 0.72, Flat(kWhite));
    // One hour is 30 degrees clockwise from the top; y grows downwards, hence the minus before the
    // cosine. Hour 4 gives 120 degrees and a hand tip at about (152.4, 44). The long hand stays at
    // twelve, so pass whole hours.
    const double a = hour * std::numbers::pi / 6;
    d.Line(cx, cy, cx + r * 0.4 * std::sin(a), cy - r * 0.4 * std::cos(a), Stroked(kBrown, 5));
    d.Line(cx, cy, cx, cy - r * 0.56, Stroked(kBrown, 4));
    d.Circle(cx, cy, 4, Flat(kBrown));
}

void Shadow(Drawing& d, double rx) { d.Ellipse(90, 166, rx, 10, Flat(kBrown, Tint::None, 0.16)); }

Drawing Pouch() {
    Drawing d;
    Shadow(d, 56);
    const Colour cloth = Colour::Hex("f3c98b");
    d.Shape({{90, 58, true}, {128, 84}, {140, 128}, {120, 160}, {60, 160}, {40, 128}, {52, 84}},
            Style{d.LinearGradient({{0, cloth.Lighter(0.3)}, {1, cloth}}, 0, 0, 0, 1), cloth.Outline().Css(), 4});
    d.Shape({{66, 34}, {90, 46}, {114, 34}, {108, 62}, {72, 62}}, Filled(cloth.Lighter(0.15), Tint::None, 4));
    // The band covers the seam between the neck, ending at y 62, and the body, starting at 58.
    d.Rect(66, 56, 48, 12, 6, Filled(Colour::Hex("ee7fa6"), Tint::None, 3));
    Coin(d, 90, 116, 24);
    d.Ellipse(64, 96, 8, 14, Flat(kWhite, Tint::None, 0.4), 20);
    Coin(d, 46, 152, 13);
    Clock(d, 4);
    return d;
}

Drawing Chest() {
    Drawing d;
    Shadow(d, 66);
    // Coins come before the chest so that the lid hides their lower parts. Its curve peaks at y
    // 74, midway between 96 and the control point's 52, while the coin tops reach 59, 49 and 62.
    for (const auto& [x, y, r] : {std::tuple{66.0, 74.0, 15.0}, {92.0, 66.0, 17.0}, {116.0, 76.0, 14.0}}) Coin(d, x, y, r);
    d.Rect(28, 92, 124, 68, 12, Style{d.LinearGradient({{0, kWood.Lighter(0.2)}, {1, kWood}}, 0, 0, 0, 1), kWood.Outline().Css(), 4});
    d.Path("M28 96 Q90 52 152 96 Z", Filled(kWood.Lighter(0.35), Tint::None, 4));
    for (double x : {46.0, 134.0}) d.Rect(x - 6, 86, 12, 74, 4, Filled(kGold, Tint::None, 2.5));
    d.Rect(28, 100, 124, 10, 3, Flat(kGold));
    d.Rect(78, 104, 24, 28, 6, Filled(kGold, Tint::None, 3));
    d.Circle(90, 116, 4, Flat(kBrown));
    Clock(d, 8);
    return d;
}

Drawing Cart() {
    Drawing d;
    Shadow(d, 68);
    // The upper two come last to lie on the lower three, and the cart body then cuts the lower row
    // off at y 92.
    for (const auto& [x, y, r] : {std::tuple{54.0, 82.0, 16.0}, {82.0, 74.0, 18.0}, {110.0, 80.0, 17.0},
                                  {68.0, 62.0, 15.0}, {98.0, 58.0, 15.0}})
        Coin(d, x, y, r);
    const Colour body = Colour::Hex("f7a8b8");
    d.Polygon({{24, 92, true}, {144, 92, true}, {132, 140, true}, {36, 140, true}},
              Style{d.LinearGradient({{0, body.Lighter(0.25)}, {1, body}}, 0, 0, 0, 1), body.Outline().Css(), 4});
    d.Rect(30, 104, 108, 8, 4, Flat(kWhite, Tint::None, 0.45));
    d.Line(144, 96, 166, 76, Stroked(kBrown, 6));
    for (double x : {56.0, 114.0}) {
        d.Circle(x, 148, 16, Filled(Colour::Hex("8a6a58"), Tint::None, 3));
        d.Circle(x, 148, 6, Flat(kGold));
    }
    Clock(d, 12 - 2);
    return d;
}

Drawing Vault() {
    Drawing d;
    Shadow(d, 70);
    const Colour steel = Colour::Hex("b9c3d6");
    d.Rect(26, 52, 128, 110, 18, Style{d.LinearGradient({{0, steel.Lighter(0.3)}, {1, steel}}, 0, 0, 0, 1), steel.Outline().Css(), 4});
    d.Circle(84, 106, 38, Filled(steel.Lighter(0.15), Tint::None, 4));
    d.Circle(84, 106, 26, Filled(kGold, Tint::None, 3));
    for (int i = 0; i < 4; ++i) {
        // The extra 45 degrees turns the four spokes into a diagonal cross; the hub drawn next
        // covers where they meet.
        const double a = i * std::numbers::pi / 2 + std::numbers::pi / 4;
        d.Line(84, 106, 84 + 22 * std::cos(a), 106 + 22 * std::sin(a), Stroked(kCoinEdge, 5));
    }
    d.Circle(84, 106, 7, Flat(kBrown));
    d.Rect(134, 80, 10, 52, 4, Filled(steel.Darker(0.2), Tint::None, 2));
    // Bottom coin first, so each higher one overlaps the one below.
    for (double y : {156.0, 148.0, 140.0}) StackedCoin(d, 150, y, 20);
    StackedCoin(d, 30, 156, 18);
    Coin(d, 34, 136, 14);
    Clock(d, 2);
    return d;
}

}  // namespace

std::vector<NamedSvg> TimePropPainter::Sprites() const {
    return {{"UI/PUX/timeprop1", PictureOf(kSize, kSize, Pouch())},
            {"UI/PUX/timeprop2", PictureOf(kSize, kSize, Chest())},
            {"UI/PUX/timeprop3", PictureOf(kSize, kSize, Cart())},
            {"UI/PUX/timeprop4", PictureOf(kSize, kSize, Vault())}};
}

}  // namespace artgen
