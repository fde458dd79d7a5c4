/*
 * Draws one cat for a level on a 200 by 200 canvas. The level picks a fur and a collar colour from
 * the tables by wrapping around their lists, and Wears compares it with each ornament's first
 * level. Everything is painted from back to front: aura, wings, tail, cape, body, ears, head, face
 * and then the finery. Moving a step changes what it hides.
 */
#include "CatPainter.h"

#include <cmath>

namespace artgen {
namespace {

const Colour kInk = Colour::Hex("4e3c56");
const Colour kWhite = Colour::Hex("ffffff");
const Colour kPink = Colour::Hex("f7a7b6");
const Colour kGold = Colour::Hex("f6cf6a");

}  // namespace

// Keeps a reference and no copy, so the tables must outlive the painter.
CatPainter::CatPainter(const ArtTables& tables) : tables_(tables) {}

// An ornament stays on from its first level upwards. One that is absent from the table is not worn
// at any level, so removing its entry switches it off.
bool CatPainter::Wears(const std::string& ornament, int level) const {
    const auto it = tables_.catTiers.find(ornament);
    return it != tables_.catTiers.end() && level >= it->second;
}

Drawing CatPainter::Cat(int level) const {
    Drawing d;
    const CatFur fallback{"f6c48e", "e8995a", "fff3e4", "tabby"};
    // Levels count from 1. With six furs, level 1 takes the first and level 7 starts again at the
    // first. The built-in fur keeps the remainder from dividing by zero when the list is empty.
    const CatFur& fur = tables_.catFurs.empty() ? fallback : tables_.catFurs[static_cast<std::size_t>(level - 1) % tables_.catFurs.size()];
    const auto base = tables_.ColourNamed(fur.base);
    const auto patch = tables_.ColourNamed(fur.patch);
    const auto belly = tables_.ColourNamed(fur.belly);
    const auto s = Filled(base, Tint::None, 3);
    // No 1 is subtracted here, so level 1 takes the second collar of a longer list. With six furs
    // and five collars the same pairing returns after 30 levels.
    const auto collar = tables_.ColourNamed(tables_.catCollars.empty() ? "pink"
                                            : tables_.catCollars[static_cast<std::size_t>(level) % tables_.catCollars.size()]);

    if (Wears("aura", level)) {
        const auto glow = d.RadialGradient({{0, Colour::Hex("fff6c8")}, {0.6, Colour::Hex("ffd6f0")}, {1, Colour::Hex("ffffff")}}, 0.5, 0.5, 0.5);
        d.Circle(100, 104, 96, Style{glow, "none", 0, 0.9});
    }
    if (Wears("wings", level)) {
        const auto wing = Filled(Colour::Hex("f4f0ff"));
        d.Shape({{62, 120}, {18, 70}, {8, 110}, {20, 140}, {50, 150}}, wing);
        d.Shape({{138, 120}, {182, 70}, {192, 110}, {180, 140}, {150, 150}}, wing);
    }
    const auto tailOutline = Stroked(base.Outline(), 20);
    const auto tailFur = Stroked(fur.marking == "points" ? patch : base, 14);
    // The same curve is drawn twice, 20 wide in the outline colour and then 14 wide in fur, which
    // leaves a rim of 3 on both sides. Edit both paths together.
    d.Path("M140 170Q182 168 176 128Q172 104 186 96", tailOutline);
    d.Path("M140 170Q182 168 176 128Q172 104 186 96", tailFur);
    // The cape comes before the body, so only the parts beside it show.
    if (Wears("cape", level)) d.Shape({{60, 112}, {40, 176, true}, {160, 176, true}, {140, 112}, {100, 124}}, Filled(Colour::Hex("e2627e")));
    d.Ellipse(100, 146, 52, 42, s);
    d.Ellipse(100, 154, 30, 28, Flat(belly));
    if (fur.marking == "tabby")
        for (double k : {-1.0, 1.0}) {
            d.Path("M" + Num(100 + k * 50) + " 140Q" + Num(100 + k * 38) + " 144 " + Num(100 + k * 34) + " 150", Stroked(patch, 4));
            d.Path("M" + Num(100 + k * 48) + " 158Q" + Num(100 + k * 38) + " 160 " + Num(100 + k * 34) + " 166", Stroked(patch, 4));
        }
    if (fur.marking == "patches") d.Ellipse(126, 140, 18, 14, Flat(patch));
    // The "points" marking puts the patch colour on paws, ears, tail and muzzle; the other
    // markings leave paws in the belly colour. A marking that matches no branch adds no pattern.
    const auto pawColour = fur.marking == "points" ? patch : belly;
    d.Ellipse(80, 184, 15, 9, Filled(pawColour));
    d.Ellipse(120, 184, 15, 9, Filled(pawColour));

    const auto ear = fur.marking == "points" ? Filled(patch) : s;
    // Ears precede the head, whose ellipse hides their lower edges.
    d.Polygon({{54, 74}, {58, 26}, {92, 50}}, ear);
    d.Polygon({{146, 74}, {142, 26}, {108, 50}}, ear);
    d.Polygon({{62, 62}, {64, 38}, {82, 52}}, Flat(kPink));
    d.Polygon({{138, 62}, {136, 38}, {118, 52}}, Flat(kPink));
    d.Ellipse(100, 88, 56, 46, s);
    if (fur.marking == "tabby")
        for (double x : {90.0, 100.0, 110.0}) d.Line(x, 46, x, 60, Stroked(patch, 4));
    if (fur.marking == "patches") d.Ellipse(76, 76, 20, 16, Flat(patch));
    if (fur.marking == "points") d.Ellipse(100, 104, 24, 16, Flat(patch));

    const bool sparkle = Wears("sparkle", level);
    for (double ex : {78.0, 122.0}) {
        // With sparkle the eye is a larger blue ellipse with a separate dark pupil; without it the
        // whole eye is dark.
        d.Ellipse(ex, 90, sparkle ? 11 : 9, sparkle ? 13 : 11, Flat(sparkle ? Colour::Hex("6a8fd6") : kInk));
        if (sparkle) d.Ellipse(ex, 92, 6, 8, Flat(kInk));
        // The offset is +3 for both eyes and not mirrored, so the light seems to come from one
        // side.
        d.Circle(ex + 3, 86, sparkle ? 4.5 : 3.5, Flat(kWhite));
        d.Circle(ex - 3, 96, 1.8, Flat(kWhite));
    }
    d.Polygon({{95, 101}, {105, 101}, {100, 107}}, Flat(Colour::Hex("e88a9a")));
    d.Path("M90 110Q95 116 100 110Q105 116 110 110", Stroked(kInk, 2.5));
    for (double k : {-1.0, 1.0}) {
        d.Line(100 + k * 30, 104, 100 + k * 56, 98, Stroked(kInk, 2, Tint::None, 0.6));
        d.Line(100 + k * 30, 110, 100 + k * 56, 112, Stroked(kInk, 2, Tint::None, 0.6));
    }
    if (Wears("blush", level)) {
        d.Ellipse(68, 106, 10, 6, Flat(kPink, Tint::None, 0.7));
        d.Ellipse(132, 106, 10, 6, Flat(kPink, Tint::None, 0.7));
    }
    // The strap's middle dips to y 132, so the bell centred at 136 hangs from it. The two have
    // separate levels, and the bell can appear without a collar.
    if (Wears("collar", level)) d.Path("M64 122Q100 142 136 122", Stroked(collar, 8));
    if (Wears("bell", level)) {
        d.Circle(100, 136, 8, Filled(kGold, Tint::None, 2));
        d.Line(95, 138, 105, 138, Stroked(kGold.Outline(), 1.5));
    }
    if (Wears("bow", level)) {
        const auto bow = Filled(collar, Tint::None, 2);
        d.Shape({{62, 50}, {46, 38}, {48, 62}}, bow);
        d.Shape({{62, 50}, {78, 38}, {76, 62}}, bow);
        d.Circle(62, 50, 5, bow);
    }
    // The crown replaces the flower, so higher levels do not wear both.
    if (Wears("flower", level) && !Wears("crown", level)) {
        for (int i = 0; i < 5; ++i)
            d.Circle(134 + 8 * std::cos(i * 1.2566), 50 + 8 * std::sin(i * 1.2566), 6.5, Filled(Colour::Hex("fbd3e0"), Tint::None, 1.5));
        d.Circle(134, 50, 4.5, Flat(kGold));
    }
    if (Wears("crown", level)) {
        d.Polygon({{76, 46}, {72, 18}, {88, 32}, {100, 12}, {112, 32}, {128, 18}, {124, 46}}, Filled(kGold, Tint::None, 2.5));
        d.Circle(100, 34, 4.5, Flat(Colour::Hex("e2627e")));
    }
    if (Wears("halo", level)) {
        // The halo's line reaches up to y 0.5 (10 - 7 - 2.5), so it cannot move higher without
        // being cut off.
        d.Ellipse(100, 10, 30, 7, Stroked(kGold, 5));
        d.Polygon(Star(26, 40, 10, 4), Flat(kGold));
        d.Polygon(Star(176, 44, 8, 3.5), Flat(kGold));
        d.Polygon(Star(22, 170, 7, 3), Flat(Colour::Hex("f7b6d2")));
    }
    return d;
}

}  // namespace artgen
