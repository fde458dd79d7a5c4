/*
 * Draws the reward pictures: glow, numbered prize icons, wheel parts, twinkles and arrow. Coin,
 * Gem, GiftBox and Bolt add themselves to a Drawing passed by reference, so Sprites can pile
 * several into one icon, while Sun, Plate, Lights and Pointer return whole pictures. Around places
 * whatever sits on a circle. Later shapes cover earlier ones, so the order of calls decides what
 * stands in front.
 */
#include "RewardPainter.h"

#include <cmath>
#include <numbers>
#include <string>
#include <tuple>
#include <utility>

#include "ArtPalette.h"
#include "Geometry.h"

namespace artgen {
namespace {

constexpr double kIcon = 128;
const Colour kCoinFace = Colour::Hex("f5bf4f");
const Colour kCoinEdge = Colour::Hex("c98f2e");

// Angles run clockwise from the top, since x uses the sine and y, which grows downwards, subtracts
// the cosine. Around(320, 320, 304, 0) gives (320, 16) and 90 degrees gives (624, 320).
Pt Around(double cx, double cy, double r, double degrees) {
    const double a = degrees * std::numbers::pi / 180;
    return {cx + r * std::sin(a), cy - r * std::cos(a)};
}

void Coin(Drawing& d, double cx, double cy, double r) {
    // The edge disc lies 0.12 r lower, so a coin reaches 1.12 r below its centre; leave that room
    // at the canvas foot.
    d.Circle(cx, cy + r * 0.12, r, Flat(kCoinEdge));
    d.Circle(cx, cy, r, Style{d.LinearGradient({{0, Colour::Hex("ffe58f")}, {1, kCoinFace}}, 0, 0, 0, 1), kCoinEdge.Css(), r * 0.1});
    d.Circle(cx, cy, r * 0.68, Stroked(Colour::Hex("e0a640"), r * 0.08));
    d.Ellipse(cx - r * 0.3, cy - r * 0.35, r * 0.22, r * 0.12, Flat(kWhite, Tint::None, 0.6), -30);
}

void Gem(Drawing& d, double cx, double cy, double s) {
    // Corners are written for a gem of size 1 around its centre and scaled by s. At s = 64 the gem
    // is 0.84 * 64, about 54, wide.
    const auto at = [&](double x, double y) { return Pt{cx + x * s, cy + y * s}; };
    d.Polygon({at(-0.22, -0.3), at(0.22, -0.3), at(0.42, -0.1), at(0, 0.38), at(-0.42, -0.1)},
              Style{d.LinearGradient({{0, Colour::Hex("d7f1ff")}, {1, Colour::Hex("8ccaf5")}}, 0, 0, 0, 1),
                    Colour::Hex("6fa8dc").Css(), s * 0.035});
    d.Polygon({at(-0.42, -0.1), at(0.42, -0.1), at(0, 0.38)}, Flat(Colour::Hex("a9d9fa"), Tint::None, 0.7));
    d.Polygon({at(-0.22, -0.3), at(-0.1, -0.1), at(0, -0.3)}, Flat(kWhite, Tint::None, 0.7));
}

void GiftBox(Drawing& d, double x, double y, double w, const Colour& paper, const Colour& ribbon) {
    const double h = w * 0.72;
    d.Rect(x, y + h * 0.22, w, h * 0.78, w * 0.08, Style{d.LinearGradient({{0, paper.Lighter(0.25)}, {1, paper}}, 0, 0, 0, 1), paper.Outline().Css(), 3});
    // The lid ends at 0.28 h while the body starts at 0.22 h; the overlap hides the joint.
    d.Rect(x - w * 0.06, y, w * 1.12, h * 0.28, w * 0.08, Filled(paper.Lighter(0.3), Tint::None, 3));
    d.Rect(x + w * 0.42, y, w * 0.16, h, 2, Filled(ribbon, Tint::None, 2));
    d.Ellipse(x + w * 0.36, y - w * 0.06, w * 0.16, w * 0.1, Filled(ribbon, Tint::None, 2), -25);
    d.Ellipse(x + w * 0.64, y - w * 0.06, w * 0.16, w * 0.1, Filled(ribbon, Tint::None, 2), 25);
}

void Bolt(Drawing& d, double cx, double cy, double s, const Colour& c) {
    const auto at = [&](double x, double y) { return Pt{cx + x * s, cy + y * s}; };
    d.Polygon({at(0.08, -0.46), at(-0.26, 0.06), at(-0.02, 0.06), at(-0.1, 0.46), at(0.26, -0.08), at(0.02, -0.08)},
              Filled(c, Tint::None, s * 0.03));
}

// Soft rays turning around the centre, fading outwards.
Drawing Sun() {
    Drawing d;
    const double c = 200;
    for (int i = 0; i < 12; ++i) {
        // A bright ray covers 7 degrees either side of a, and a pale one covers a + 8 to a + 22.
        // The next bright ray starts at a + 23, so twelve steps of 30 fill the circle with
        // one-degree gaps.
        const double a = i * 30.0;
        d.Polygon({{c, c}, Around(c, c, 196, a - 7), Around(c, c, 196, a + 7)}, Flat(Colour::Hex("ffe27a"), Tint::None, 0.5));
        d.Polygon({{c, c}, Around(c, c, 150, a + 8), Around(c, c, 150, a + 22)}, Flat(Colour::Hex("fff3b0"), Tint::None, 0.4));
    }
    d.Circle(c, c, 96, Style{d.RadialGradient({{0, Colour::Hex("fffbe6")}, {1, Colour::Hex("ffe9a0")}}, 0.5, 0.5, 0.5), "none", 0, 0.7});
    return d;
}

// The wheel: six sectors in alternating pastels inside a golden rim with bulbs.
Drawing Plate() {
    Drawing d;
    const double c = 320, r = 292;
    // The loop below reads six entries. The three colours repeat in order, so neighbours differ,
    // also where the last sector meets the first.
    const Colour sectors[] = {Colour::Hex("fff1c9"), Colour::Hex("ffd1dc"), Colour::Hex("d6f0e6"),
                              Colour::Hex("fff1c9"), Colour::Hex("ffd1dc"), Colour::Hex("d6f0e6")};
    d.Circle(c, c + 8, 316, Flat(Colour::Hex("b9822e"), Tint::None, 0.6));
    d.Circle(c, c, 316, Style{d.LinearGradient({{0, Colour::Hex("ffd978")}, {1, Colour::Hex("f0a94a")}}, 0, 0, 0, 1), Colour::Hex("c98f2e").Css(), 5});
    for (int i = 0; i < 6; ++i) {
        // Sector i is centred on i * 60 degrees, which puts sector 0 squarely at the top under the
        // pointer. Sector 1 runs from 30 to 90 degrees, from about (466, 67) to (612, 320).
        const double from = i * 60.0 - 30, to = from + 60;
        const Pt a = Around(c, c, r, from), b = Around(c, c, r, to);
        d.Path("M" + Num(c) + " " + Num(c) + "L" + Num(a.x) + " " + Num(a.y) + "A" + Num(r) + " " + Num(r) + " 0 0 1 " +
                   Num(b.x) + " " + Num(b.y) + "Z",
               Style{sectors[i].Css(), Colour::Hex("f3c56a").Css(), 4});
    }
    // The hub covers the point where the sector tips meet.
    d.Circle(c, c, 62, Filled(Colour::Hex("ffc872"), Tint::None, 5));
    d.Circle(c, c, 40, Flat(Colour::Hex("fff3d6")));
    return d;
}

// The bulbs of the rim; `odd` lights every other one.
Drawing Lights(bool odd) {
    Drawing d;
    for (int i = 0; i < 24; ++i) {
        // Radius 304 is midway between the sectors' 292 and the rim's 316, so the bulbs sit in the
        // middle of the rim.
        const Pt p = Around(320, 320, 304, i * 15.0);
        // With odd false the even bulbs are lit, starting with the top one; with odd true the
        // others are. The two pictures are exact opposites, so swapping them makes the lights run.
        const bool lit = (i % 2 == 1) == odd;
        d.Circle(p.x, p.y, 9, lit ? Filled(Colour::Hex("fffbe0"), Tint::None, 2) : Flat(Colour::Hex("d9913a")));
        if (lit) d.Circle(p.x, p.y, 16, Flat(Colour::Hex("fff6b0"), Tint::None, 0.45));
    }
    return d;
}

// The pointer above the wheel: a round knob with a tip pointing down at the top sector.
Drawing Pointer() {
    Drawing d;
    // The knob is painted over the triangle's flat top, leaving the tip below y 114 in view.
    d.Polygon({{60, 150}, {30, 70}, {90, 70}}, Filled(Colour::Hex("ee7fa6"), Tint::None, 4));
    d.Circle(60, 64, 50, Filled(Colour::Hex("f7a8c4"), Tint::None, 5));
    d.Circle(60, 64, 30, Flat(Colour::Hex("fff3f7")));
    d.Ellipse(46, 44, 14, 8, Flat(kWhite, Tint::None, 0.7), -30);
    return d;
}

}  // namespace

std::vector<NamedSvg> RewardPainter::Sprites() const {
    std::vector<NamedSvg> out;
    out.push_back({"UI/Reward/sun", PictureOf(400, 400, Sun())});

    Drawing boxes;
    GiftBox(boxes, 14, 58, 56, Colour::Hex("f7a8c4"), kGold);
    GiftBox(boxes, 62, 62, 54, Colour::Hex("9fdcc8"), Colour::Hex("f7a8c4"));
    // Added last, so this box stands in front of the lids of the two lower ones.
    GiftBox(boxes, 36, 22, 58, Colour::Hex("c9b6ef"), kGold);
    out.push_back({"UI/Reward/2022", PictureOf(kIcon, kIcon, boxes)});

    Drawing gems;
    Gem(gems, 40, 80, 64);
    Gem(gems, 88, 80, 64);
    Gem(gems, 64, 48, 74);
    out.push_back({"UI/Reward/2023", PictureOf(kIcon, kIcon, gems)});

    Drawing five;
    // The explicit pair fixes the list's element type; the bare braces after it could not be
    // deduced alone. These small coins go in before the large one so that it covers them.
    for (const auto& [x, y] : {std::pair{30.0, 96.0}, {98.0, 96.0}, {64.0, 100.0}}) Coin(five, x, y, 20);
    Coin(five, 64, 56, 34);
    five.Polygon({{64, 6}, {84, 30}, {72, 30}, {72, 44}, {56, 44}, {56, 30}, {44, 30}}, Filled(Colour::Hex("7fcfae"), Tint::None, 3));
    for (const auto& [x, y, r] : {std::tuple{16.0, 30.0, 8.0}, {112.0, 40.0, 9.0}, {108.0, 8.0, 6.0}})
        five.Polygon(Star(x, y, r, r * 0.4), Flat(Colour::Hex("ffe27a")));
    out.push_back({"UI/Reward/2024", PictureOf(kIcon, kIcon, five)});

    Drawing speed;
    speed.Circle(64, 68, 56, Flat(Colour::Hex("6fa8dc"), Tint::None, 0.5));
    speed.Circle(64, 64, 56, Filled(Colour::Hex("add6f4"), Tint::None, 4));
    Bolt(speed, 64, 64, 86, Colour::Hex("ffd84d"));
    out.push_back({"UI/Reward/2025", PictureOf(kIcon, kIcon, speed)});

    Drawing pile;
    // Listed by rows from the bottom, three, two and one, so upper coins overlap lower ones.
    for (const auto& [x, y] : {std::pair{26.0, 100.0}, {60.0, 104.0}, {96.0, 100.0}, {42.0, 74.0}, {80.0, 74.0}, {62.0, 46.0}})
        Coin(pile, x, y, 22);
    pile.Polygon(Star(104, 30, 12, 5), Flat(Colour::Hex("fff3b0")));
    out.push_back({"UI/Reward/2026", PictureOf(kIcon, kIcon, pile)});

    out.push_back({"UI/Reward/plate", PictureOf(640, 640, Plate())});
    // Both light pictures share the plate's canvas and centre, so laid over it at the same size
    // their bulbs fall on its rim.
    out.push_back({"UI/Reward/light", PictureOf(640, 640, Lights(false))});
    out.push_back({"UI/Reward/light2", PictureOf(640, 640, Lights(true))});
    out.push_back({"UI/Reward/pointer", PictureOf(120, 160, Pointer())});

    // Twinkles around a prize, leaving its middle clear.
    Drawing blick;
    // The closest twinkle, at (40, 52), leaves about 54 units free around the centre (100, 100).
    for (const auto& [x, y, r] : {std::tuple{40.0, 52.0, 22.0}, {160.0, 36.0, 16.0}, {168.0, 150.0, 24.0},
                                  {30.0, 160.0, 14.0}, {104.0, 14.0, 10.0}, {100.0, 186.0, 12.0}}) {
        blick.Polygon(Star(x, y, r, r * 0.22, 4), Flat(Colour::Hex("fff6b0")));
        blick.Circle(x, y, r * 0.3, Flat(kWhite, Tint::None, 0.9));
    }
    out.push_back({"UI/Reward/blick", PictureOf(200, 200, blick)});

    Drawing arrow;
    arrow.Polygon({{8, 30}, {56, 30}, {56, 8}, {112, 48}, {56, 88}, {56, 66}, {8, 66}}, Filled(Colour::Hex("7fcfae"), Tint::None, 4));
    out.push_back({"UI/Reward/arrow", PictureOf(120, 96, arrow)});
    return out;
}

}  // namespace artgen
