/*
 * Draws the small daily-reward pictures in code and returns them as named SVGs. Each helper builds
 * a fresh Drawing in its own fixed coordinates and paints from back to front, often a darker shape
 * set slightly lower, then the main shape, then a pale highlight. Sprites wraps each Drawing with
 * PictureOf at a canvas size and pairs it with a sprite path. The helpers share nothing but colour
 * constants, so one picture can change without touching another.
 */
#include "DailyPainter.h"

#include <cmath>
#include <numbers>
#include <string>

#include "ArtPalette.h"
#include "Geometry.h"
#include "Svg.h"

namespace artgen {
namespace {

const Colour kCream = Colour::Hex("fff8ee");
const Colour kSand = Colour::Hex("f3dfc4");
const Colour kHoney = Colour::Hex("ffc872");
const Colour kAmber = Colour::Hex("f2a93b");
const Colour kLeaf = Colour::Hex("7fcfae");

// A sign-in tile: a soft card, golden and glowing for the day to claim.
Drawing Tile(double w, double h, bool current) {
    Drawing d;
    const Colour top = current ? Colour::Hex("fff1c2") : kCream;
    const Colour bottom = current ? kHoney : kSand;
    // The lower rim is this same-sized rectangle sitting 6 units below the card, so it has to be
    // drawn first. With h = 270 it covers y 12 to 266 and the card y 6 to 260, which keeps both
    // inside the canvas.
    d.Rect(6, 12, w - 12, h - 16, 28, Flat(bottom.Darker(0.2), Tint::None, 0.5));
    d.Rect(6, 6, w - 12, h - 16, 28,
           Style{d.LinearGradient({{0, top}, {1, bottom}}, 0, 0, 0, 1), (current ? kAmber : bottom.Darker(0.15)).Css(),
                 current ? 7.0 : 4.0});
    d.Rect(24, 18, w - 48, 14, 7, Flat(kWhite, Tint::None, 0.5));
    return d;
}

Drawing Sun() {
    Drawing d;
    constexpr double c = 200;
    // Twelve rays stand 30 degrees apart and each spreads 10 degrees to either side, leaving
    // 10-degree gaps.
    for (int i = 0; i < 12; ++i) {
        const double a = i * std::numbers::pi / 6;
        const double b = a + std::numbers::pi / 18;
        const double e = a - std::numbers::pi / 18;
        d.Polygon({{c, c, true},
                   {c + 196 * std::cos(b), c + 196 * std::sin(b), true},
                   {c + 196 * std::cos(e), c + 196 * std::sin(e), true}},
                  Flat(Colour::Hex("fff3b0"), Tint::None, 0.55));
    }
    d.Circle(c, c, 110, Style{d.RadialGradient({{0, Colour::Hex("fffbe0")}, {1, Colour::Hex("fff3b0")}}, 0.5, 0.5, 0.5),
                              "none", 0, 0.8});
    return d;
}

Drawing Check() {
    Drawing d;
    d.Circle(60, 64, 52, Flat(kLeaf.Darker(0.25), Tint::None, 0.6));
    d.Circle(60, 60, 52, Filled(kLeaf, Tint::None, 4));
    d.Path("M34 60 L52 78 L86 42", Stroked(kWhite, 12));
    return d;
}

Drawing ClaimButton() {
    Drawing d;
    d.Rect(4, 14, 272, 92, 46, Flat(kLeaf.Darker(0.3)));
    // A corner radius of 46 is half the height of 92, which rounds the ends into half circles;
    // change the two together.
    d.Rect(4, 4, 272, 92, 46, Style{d.LinearGradient({{0, Colour::Hex("c4f0dc")}, {1, kLeaf}}, 0, 0, 0, 1),
                                     kLeaf.Outline().Css(), 4});
    d.Rect(40, 12, 200, 20, 10, Flat(kWhite, Tint::None, 0.45));
    return d;
}

Drawing Tab() {
    Drawing d;
    d.Rect(4, 10, 312, 100, 40, Flat(kAmber.Darker(0.2), Tint::None, 0.6));
    d.Rect(4, 4, 312, 100, 40, Style{d.LinearGradient({{0, Colour::Hex("ffe6a8")}, {1, kHoney}}, 0, 0, 0, 1),
                                      kAmber.Css(), 4});
    return d;
}

Drawing RedDot() {
    Drawing d;
    d.Circle(24, 24, 20, Filled(Colour::Hex("f0505a"), Tint::None, 4));
    d.Circle(18, 17, 6, Flat(kWhite, Tint::None, 0.6));
    return d;
}

// Two kittens' heads meeting in a heart: the daily merge goal.
Drawing MergeIcon() {
    Drawing d;
    d.Rect(8, 8, 144, 144, 36, Filled(Colour::Hex("fde3ec"), Tint::None, 4));
    // Ears come before the head so that its circle covers their bases. The heads are 52 apart with
    // a radius of 28, so they overlap by 4 units around x = 80, the line the heart is centred on.
    for (double cx : {54.0, 106.0}) {
        d.Polygon({{cx - 26, 78, true}, {cx - 22, 42, true}, {cx - 4, 62, true}}, Filled(kHoney, Tint::None, 3));
        d.Polygon({{cx + 26, 78, true}, {cx + 22, 42, true}, {cx + 4, 62, true}}, Filled(kHoney, Tint::None, 3));
        d.Circle(cx, 84, 28, Filled(kHoney, Tint::None, 3));
        d.Circle(cx - 9, 80, 3.5, Flat(kInk));
        d.Circle(cx + 9, 80, 3.5, Flat(kInk));
    }
    d.Path(HeartPath(80, 126, 24), Filled(Colour::Hex("ee7fa6"), Tint::None, 3));
    return d;
}

Drawing VideoIcon() {
    Drawing d;
    d.Rect(8, 8, 144, 144, 36, Filled(Colour::Hex("dcefff"), Tint::None, 4));
    d.Rect(28, 42, 104, 76, 16, Filled(Colour::Hex("f7a8b8"), Tint::None, 4));
    d.Polygon({{68, 60, true}, {68, 100, true}, {100, 80, true}}, Flat(kWhite));
    return d;
}

}  // namespace

std::vector<NamedSvg> DailyPainter::Sprites() const {
    std::vector<NamedSvg> out;
    // Tile insets its shapes from the width and height it is given, so both must match the canvas
    // passed to PictureOf.
    out.push_back({"UI/PUX/signin", PictureOf(220, 270, Tile(220, 270, false))});
    out.push_back({"UI/PUX/signincurrent", PictureOf(220, 270, Tile(220, 270, true))});
    out.push_back({"UI/PUX/signin7", PictureOf(700, 270, Tile(700, 270, false))});
    out.push_back({"UI/PUX/signincurrent7", PictureOf(700, 270, Tile(700, 270, true))});
    out.push_back({"UI/PUX/sun", PictureOf(400, 400, Sun())});
    out.push_back({"UI/PUX/yet", PictureOf(120, 124, Check())});
    out.push_back({"UI/PUX/lockButton", PictureOf(280, 110, ClaimButton())});
    out.push_back({"UI/PUX/tab", PictureOf(320, 114, Tab())});
    out.push_back({"UI/PUX/red", PictureOf(48, 48, RedDot())});
    out.push_back({"UI/PUX/task_merge", PictureOf(160, 160, MergeIcon())});
    out.push_back({"UI/PUX/task_video", PictureOf(160, 160, VideoIcon())});
    return out;
}

}  // namespace artgen
