/*
 * Builds layered vector pictures of outdoor and indoor scenes and of walls and floors, and picks
 * pattern and colour words out of item names. Shapes are added back to front, so later calls cover
 * earlier ones and the order of drawing matters. A backdrop is chosen by the look's style, while
 * walls and floors take their colours, pattern and size from the caller; all three share one
 * helper for repeating prints. Positions that look scattered come from modular arithmetic instead
 * of random numbers, so the same input gives the same picture.
 */
#include "ScenePainter.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace artgen {
namespace {

constexpr double W = ScenePainter::kWidth, H = ScenePainter::kHeight;
const Colour kWhite = Colour::Hex("ffffff");
const Colour kGold = Colour::Hex("f6cf6a");

// The lambda takes unsigned char because std::tolower is undefined for negative values, which
// plain char can give for non-ASCII bytes.
std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// Returns the value of the first key found anywhere inside the lowercased name. The map iterates
// in sorted order, so with keys "blue" and "red" the name "Red Blue Rug" gives the value of
// "blue", whatever the word order in the name. Keys have to be lower case to match, and short keys
// also match inside longer words.
std::string WordOf(const std::map<std::string, std::string>& words, const std::string& name, const std::string& fallback) {
    const auto lower = Lower(name);
    for (const auto& [word, value] : words)
        if (lower.find(word) != std::string::npos) return value;
    return fallback;
}

// The point (x, y) is the centre of the flat base, and the two puffs rise from it to at most 80 *
// s above: 36 units at scale 0.45. With opacity below 1 the overlaps look denser, since each shape
// is blended separately.
void Cloud(Drawing& d, double x, double y, double s, double opacity = 1) {
    const auto st = Flat(kWhite, Tint::None, opacity);
    d.Ellipse(x, y, 90 * s, 38 * s, st);
    d.Circle(x - 40 * s, y - 20 * s, 36 * s, st);
    d.Circle(x + 20 * s, y - 34 * s, 46 * s, st);
}

void Sky(Drawing& d, const Colour& top, const Colour& bottom) {
    d.Rect(0, 0, W, H, 0, Style{d.LinearGradient({{0, top}, {1, bottom}}, 0, 0, 0, 1)});
}

// A repeating print over a rectangle.
void Tile(Drawing& d, const std::string& pattern, const Colour& ink, double x0, double y0, double w, double h) {
    const auto st = Flat(ink);
    if (pattern == "stripes") {
        // Loops test only where a shape starts, so the last one may reach past the right or bottom
        // edge of the rectangle.
        for (double x = x0 + 30; x < x0 + w; x += 120) d.Rect(x, y0, 50, h, 0, st);
    } else if (pattern == "planks") {
        for (double x = x0 + 134; x < x0 + w; x += 135) d.Rect(x, y0, 6, h, 0, st);
    } else if (pattern == "checks") {
        // Odd rows start 90 further right, which turns squares spaced 180 apart into a
        // checkerboard.
        for (double y = y0; y < y0 + h; y += 90)
            for (double x = x0 + (static_cast<int>((y - y0) / 90) % 2 ? 90 : 0); x < x0 + w; x += 180) d.Rect(x, y, 90, 90, 0, Flat(ink, Tint::None, 0.6));
    } else if (pattern == "bricks") {
        // Odd rows start half a brick to the left, so their first brick begins outside the
        // rectangle and the row still has no hole at its left edge. A 132 by 62 brick in a 140 by
        // 70 cell leaves 8 units of mortar.
        for (double y = y0; y < y0 + h; y += 70)
            for (double x = x0 - (static_cast<int>((y - y0) / 70) % 2 ? 70 : 0); x < x0 + w; x += 140) d.Rect(x + 4, y + 4, 132, 62, 8, st);
    } else if (pattern == "waves") {
        for (double y = y0 + 60; y < y0 + h; y += 110) {
            std::string path = "M" + Num(x0) + " " + Num(y);
            // Only whole waves of 120 are added, with 1 unit of slack for rounding. Q bends the
            // first half upwards and T mirrors its control point, so the second half dips and the
            // next wave joins smoothly.
            for (double x = x0; x + 120 <= x0 + w + 1; x += 120) path += "Q" + Num(x + 30) + " " + Num(y - 30) + " " + Num(x + 60) + " " + Num(y) + "T" + Num(x + 120) + " " + Num(y);
            d.Path(path, Stroked(ink, 14));
        }
    } else if (pattern == "rainbow") {
        const char* bands[] = {"f9b4c0", "fdd2a6", "fbeaa0", "c7ecbf", "b9dcf6", "d6c6f2"};
        // The bands have fixed colours and ignore `ink`; a width of 1080 takes each of the six
        // once.
        for (int i = 0; i * 180 < w; ++i) d.Rect(x0 + i * 180, y0, 180, h, 0, Flat(Colour::Hex(bands[i % 6])));
    } else if (pattern != "plain") {
        // Motifs sit on a grid of 180 by 150 with odd rows shifted by 90. Any name not handled
        // here or above ends up as plain dots, so an unknown pattern still draws something; only
        // "plain" leaves the base bare.
        int row = 0;
        for (double y = y0 + 60; y < y0 + h - 30; y += 150, ++row)
            for (double x = x0 + (row % 2 ? 135 : 45); x < x0 + w - 30; x += 180) {
                if (pattern == "hearts") d.Path(HeartPath(x, y, 26), st);
                else if (pattern == "stars") d.Polygon(Star(x, y, 28, 12), st);
                else if (pattern == "clouds") Cloud(d, x, y, 0.45);
                else if (pattern == "diamonds") d.Polygon({{x, y - 40}, {x + 26, y}, {x, y + 40}, {x - 26, y}}, st);
                else if (pattern == "flowers") {
                    // 1.2566 is a fifth of a full turn in radians, which spaces the five petals
                    // evenly around the centre.
                    for (int k = 0; k < 5; ++k) d.Circle(x + 18 * std::cos(k * 1.2566), y + 18 * std::sin(k * 1.2566), 16, st);
                    d.Circle(x, y, 10, Flat(kGold));
                } else d.Circle(x, y, 22, st);
            }
    }
}

}  // namespace

std::string PatternOfName(const ArtTables& tables, const std::string& name, const std::string& fallback) {
    return WordOf(tables.roomPatternWords, name, fallback);
}

std::string ColourOfName(const ArtTables& tables, const std::string& name, const std::string& fallback) {
    return WordOf(tables.roomColourWords, name, fallback);
}

ScenePainter::ScenePainter(const ArtTables& tables) : tables_(tables) {}

// Night, bedroom and candy paint everything themselves and return early. The other styles share
// the sky and clouds below, and city and beach leave before the hills are drawn. An empty or
// unknown style therefore gives plain green hills under a sunny sky. Many coordinates are literals
// for a 1080 by 1920 canvas, so they don't follow a change of W or H.
Drawing ScenePainter::Backdrop(const Look& look) const {
    Drawing d;
    const auto main = tables_.ColourNamed(look.colour.empty() ? "sky" : look.colour);
    const auto accent = tables_.ColourNamed(look.colour2.empty() ? "pink" : look.colour2);
    const std::string& style = look.style;
    if (style == "night") {
        Sky(d, Colour::Hex("4b4a86"), Colour::Hex("a996d6"));
        d.Circle(800, 330, 110, Flat(Colour::Hex("fff3c2")));
        // A sky-coloured disc laid over the moon leaves a crescent.
        d.Circle(850, 300, 100, Flat(Colour::Hex("5a5592")));
        // The multipliers share no factor with 29 and 31, so the 40 stars all land on different
        // points. Star 1 gets 97 % 29 = 10 and 61 % 31 = 30, that is (370, 1200), the lowest row
        // used and still above the hill.
        for (int i = 0; i < 40; ++i) d.Polygon(Star(37.0 * ((i * 97) % 29), 40.0 * ((i * 61) % 31), 10 + (i % 3) * 4, 4), Flat(Colour::Hex("fff6d0")));
        d.Path("M0 1560Q540 1380 1080 1560L1080 1920L0 1920Z", Flat(Colour::Hex("7c77b8")));
        return d;
    }
    if (style == "bedroom") {
        d.Rect(0, 0, W, H, 0, Flat(main.Lighter(0.5)));
        Tile(d, "stripes", main.Lighter(0.25), 0, 0, W, 1380);
        d.Rect(300, 360, 480, 520, 40, Filled(kWhite, Tint::None, 10));
        d.Rect(330, 390, 420, 460, 24, Style{d.LinearGradient({{0, Colour::Hex("bfe3fb")}, {1, Colour::Hex("fde3ee")}}, 0, 0, 0, 1)});
        d.Line(540, 390, 540, 850, Stroked(kWhite, 12));
        d.Line(330, 620, 750, 620, Stroked(kWhite, 12));
        d.Rect(0, 1380, W, 540, 0, Flat(Colour::Hex("e8c9a4")));
        Tile(d, "planks", Colour::Hex("d4b08a"), 0, 1380, W, 540);
        d.Ellipse(540, 1640, 380, 110, Flat(accent.Lighter(0.3)));
        return d;
    }
    if (style == "candy") {
        Sky(d, accent.Lighter(0.4), main.Lighter(0.4));
        Tile(d, "hearts", kWhite.Mix(accent, 0.25), 0, 0, W, H);
        for (int i = 0; i < 4; ++i) {
            const double x = 150 + i * 260, y = 1500 - (i % 2) * 120;
            // The stick goes in before the sweet, which then hides its upper end.
            d.Line(x, y, x, 1920, Stroked(kWhite, 18));
            d.Circle(x, y, 90, Filled(i % 2 ? main : accent, Tint::None, 6));
            d.Path("M" + Num(x - 50) + " " + Num(y) + "Q" + Num(x) + " " + Num(y - 70) + " " + Num(x + 50) + " " + Num(y), Stroked(kWhite, 14, Tint::None, 0.8));
        }
        return d;
    }
    const bool beach = style == "beach", snow = style == "snow", city = style == "city";
    Sky(d, snow ? Colour::Hex("cfe3f5") : Colour::Hex("a9d8f6"), snow ? Colour::Hex("f4f8ff") : Colour::Hex("fde4ec"));
    if (!snow) d.Circle(820, 300, 110, Flat(Colour::Hex("fff0a8")));
    Cloud(d, 250, 380, 1.2);
    Cloud(d, 760, 620, 0.9, 0.9);
    Cloud(d, 420, 820, 0.7, 0.8);
    if (city) {
        for (int i = 0; i < 6; ++i) {
            // Heights vary from 520 to 785: building 1 gets 520 + 173 = 693, building 2 gets 520 +
            // 346 % 300 = 566.
            const double x = 10 + i * 178, h = 520 + (i * 173) % 300;
            const auto c = (i % 2 ? main : accent).Lighter(0.2);
            // The wall runs 40 below the street line at 1500, and the ground drawn afterwards
            // hides that part together with the lower rounded corners.
            d.Rect(x, 1500 - h, 170, h + 40, 16, Filled(c, Tint::None, 5));
            for (double wy = 1540 - h; wy < 1440; wy += 90)
                for (double wx = x + 26; wx < x + 150; wx += 60) d.Rect(wx, wy, 34, 46, 8, Flat(Colour::Hex("fff6d8")));
        }
        d.Rect(0, 1500, W, 420, 0, Flat(Colour::Hex("d8d2e6")));
        return d;
    }
    if (beach) {
        d.Rect(0, 1100, W, 320, 0, Flat(Colour::Hex("8fd3ec")));
        Tile(d, "waves", Colour::Hex("c8eef8"), 0, 1100, W, 300);
        // The sand starts at 1380 or higher while the sea reaches down to 1420, so the overlap
        // leaves no gap along the curved shore.
        d.Path("M0 1380Q540 1300 1080 1380L1080 1920L0 1920Z", Flat(Colour::Hex("fbe3b8")));
        d.Path(HeartPath(240, 1700, 40), Flat(accent));
        d.Polygon(Star(820, 1640, 50, 22), Filled(Colour::Hex("f7b59a")));
        return d;
    }
    const auto ground = snow ? Colour::Hex("ffffff") : Colour::Hex("bfe6a8");
    d.Path("M0 1300Q300 1180 600 1280Q860 1360 1080 1240L1080 1920L0 1920Z", Flat(ground));
    if (snow) {
        for (double x : {160.0, 880.0}) {
            d.Polygon({{x, 900}, {x - 140, 1300}, {x + 140, 1300}}, Filled(Colour::Hex("9fd4b8")));
            // At 120 below the tip the tree is only 42 wide on either side (140 * 120 / 400), so
            // the 60 of the snow cap overhangs the branches.
            d.Polygon({{x, 900}, {x - 60, 1020}, {x + 60, 1020}}, Flat(kWhite));
        }
        for (int i = 0; i < 50; ++i) d.Circle(22.0 * ((i * 37) % 49), 30.0 * ((i * 53) % 61), 6 + i % 3 * 3, Flat(kWhite, Tint::None, 0.9));
        return d;
    }
    if (style == "garden") {
        for (double x = 40; x < W; x += 110) d.Rect(x, 1200, 60, 220, 24, Filled(kWhite));
        d.Rect(0, 1260, W, 30, 10, Filled(kWhite));
        for (int i = 0; i < 14; ++i) {
            // The factor 7 modulo 4 makes the rows run 1480, 1840, 1720, 1600 and repeat, which
            // keeps neighbouring flowers apart.
            const double x = 60 + 75.0 * i, y = 1480 + 120.0 * ((i * 7) % 4);
            for (int k = 0; k < 5; ++k) d.Circle(x + 20 * std::cos(k * 1.2566), y + 20 * std::sin(k * 1.2566), 18, Flat(i % 2 ? accent : main));
            d.Circle(x, y, 12, Flat(kGold));
        }
    }
    return d;
}

// The print keeps its size whatever the wall measures, so a larger wall shows more repeats. The
// top band and the rail come after it and cover it; only the rail's position follows the height,
// at 600 for a wall 1000 high.
Drawing ScenePainter::Wall(const Colour& base, const Colour& accent, const std::string& pattern, double w, double h) const {
    Drawing d;
    d.Rect(0, 0, w, h, 0, Flat(base));
    Tile(d, pattern, accent, 0, 0, w, h);
    d.Rect(0, 0, w, 40, 0, Flat(base.Darker(0.12)));
    d.Rect(0, h * 0.6, w, 36, 0, Flat(Colour::Hex("ffffff"), Tint::None, 0.8));
    return d;
}

// Planks and checks are handled here, before the shared print helper, and so look different on a
// floor: these planks lie crosswise, not upright. Names not listed here go to that helper.
Drawing ScenePainter::Floor(const Colour& base, const Colour& accent, const std::string& pattern, double w, double fh) const {
    Drawing d;
    d.Rect(0, 0, w, fh, 0, Flat(base));
    if (pattern == "planks") {
        for (double y = 0; y < fh; y += 95) {
            d.Rect(0, y, w, 5, 0, Flat(accent));
            // Joints are 420 apart and shifted by 210 between rows: 380, 800 on even rows and 170,
            // 590 on odd ones, so they never line up between neighbours.
            for (double x = (static_cast<int>(y / 95) % 2 ? 170 : 380); x < w; x += 420) d.Rect(x, y, 5, 95, 0, Flat(accent));
        }
    } else if (pattern == "tiles" || pattern == "checks") {
        for (double y = 0; y < fh; y += 120)
            for (double x = 0; x < w; x += 120) {
                const bool dark = (static_cast<int>(x / 120) + static_cast<int>(y / 120)) % 2 == 1;
                if (pattern == "checks" && dark) d.Rect(x, y, 120, 120, 0, Flat(accent));
                d.Rect(x + 3, y + 3, 114, 114, 10, Stroked(accent.Darker(0.1), 3, Tint::None, 0.5));
            }
    } else if (pattern == "grass") {
        for (int i = 0; i < 120; ++i) {
            // 71 and 37 share no factor with 120, so each of the 120 columns and heights is used
            // exactly once. The tufts span x 0 to 1071 and y 40 to 754, regardless of `w` and
            // `fh`.
            const double x = 9.0 * ((i * 71) % 120), y = 40 + 6.0 * ((i * 37) % 120);
            d.Path("M" + Num(x) + " " + Num(y) + "q6 -26 14 0", Stroked(accent, 5));
        }
    } else if (pattern == "marble") {
        for (int i = 0; i < 8; ++i) d.Path("M" + Num(i * 150.0) + " 0Q" + Num(i * 150.0 + 90) + " 380 " + Num(i * 150.0 - 40) + " 760", Stroked(accent, 4, Tint::None, 0.6));
    } else {
        Tile(d, pattern, accent, 0, 0, w, fh);
    }
    // Added last so that the dark strip along the top edge lies over the pattern too.
    d.Rect(0, 0, w, 26, 0, Flat(base.Darker(0.2), Tint::None, 0.6));
    return d;
}

}  // namespace artgen
