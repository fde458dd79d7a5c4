#include "ToolPainter.h"

#include <cmath>

#include "ArtPalette.h"
#include "Svg.h"

namespace artgen {
namespace {

// A clothes hanger with a sparkle: take everything off.
Drawing ClearButton() {
    Drawing d = RoundButton(kLilac);
    const auto line = Stroked(kWhite, 6);
    d.Path("M42 32Q42 22 50 22Q58 22 58 30Q58 36 48 40", line);
    d.Path("M48 40L20 60Q16 66 24 66L72 66Q80 66 76 60L48 40", line);
    d.Polygon(Star(74, 28, 10, 4, 4), Flat(kGold));
    return d;
}

// Two arrows chasing each other round: put the doll back in her place.
Drawing ResetButton() {
    Drawing d = RoundButton(kMint);
    const auto line = Stroked(kWhite, 7);
    d.Path("M28 44A20 20 0 0 1 64 32", line);
    d.Polygon({{70, 20}, {72, 40}, {54, 36}}, Flat(kWhite));
    d.Path("M68 50A20 20 0 0 1 32 62", line);
    d.Polygon({{26, 74}, {24, 54}, {42, 58}}, Flat(kWhite));
    return d;
}

// The wardrobe toggle: a tab on the panel's top edge with a chevron down (fold) or up (unfold).
Drawing ToggleTab(bool fold) {
    Drawing d;
    d.Rect(4, 10, 132, 74, 28, Flat(kDeepPink.Darker(0.2)));
    d.Rect(4, 4, 132, 74, 28, Filled(kPink, Tint::None, 4));
    const auto line = Stroked(kWhite, 9);
    if (fold) d.Path("M46 30L70 52L94 30", line);
    else d.Path("M46 52L70 30L94 52", line);
    return d;
}

Drawing ColorPanel() {
    Drawing d;
    d.Rect(6, 12, 200, 588, 40, Flat(Colour::Hex("e6cfe0")));
    d.Rect(6, 6, 200, 588, 40,
           Style{d.LinearGradient({{0, Colour::Hex("fffaf4")}, {1, Colour::Hex("fff0f5")}}, 0, 0, 0, 1), kPink.Css(), 5});
    d.Rect(20, 20, 172, 560, 30, Stroked(kPink.Lighter(0.4), 3));
    return d;
}

// A swatch's frame: a white ring with a soft shadow; the colour shows through the middle.
Drawing SwatchRing() {
    Drawing d;
    d.Circle(40, 42, 36, Stroked(Colour::Hex("e6cfe0"), 8));
    d.Circle(40, 40, 36, Stroked(kWhite, 8));
    d.Circle(40, 40, 40, Stroked(kPink.Lighter(0.2), 2));
    return d;
}

Drawing SwatchFill() {
    Drawing d;
    d.Circle(30, 30, 30, Flat(kWhite));
    d.Path("M14 22Q20 10 34 8", Stroked(kWhite, 5, Tint::None, 0.5));
    return d;
}

// The default colour's swatch: the hair's own colour, shown as a striped disc with a sparkle.
Drawing SwatchDefault() {
    Drawing d;
    d.Circle(30, 30, 30, Flat(Colour::Hex("fff6fa")));
    const Colour stripes[] = {kPink, kLilac, kSky, kMint};
    for (int i = 0; i < 4; ++i) {
        const double x = 8 + i * 12;
        d.Polygon({{x, 56 - i * 2.0}, {x + 14, 4 + i * 2.0}, {x + 22, 8 + i * 2.0}, {x + 8, 58 - i * 2.0}},
                  Flat(stripes[i], Tint::None, 0.85));
    }
    d.Circle(30, 30, 29, Stroked(kPink, 2));
    d.Polygon(Star(44, 16, 9, 3.5, 4), Flat(kGold));
    return d;
}

Drawing StickerDelete() {
    Drawing d;
    d.Circle(32, 33, 28, Flat(kDeepPink.Darker(0.2)));
    d.Circle(32, 31, 28, Filled(kDeepPink, Tint::None, 3));
    d.Path("M22 21L42 41M42 21L22 41", Stroked(kWhite, 6));
    return d;
}

Drawing StickerRotate() {
    Drawing d;
    d.Circle(32, 33, 28, Flat(kMint.Darker(0.25)));
    d.Circle(32, 31, 28, Filled(kMint, Tint::None, 3));
    d.Path("M18 34A14 14 0 1 0 24 20", Stroked(kWhite, 5));
    d.Polygon({{16, 12}, {30, 16}, {20, 28}}, Flat(kWhite));
    return d;
}

// The sticker's frame while it is placed: a soft glassy card with a pink edge and corner dots.
Drawing StickerFrame() {
    Drawing d;
    d.Rect(6, 6, 648, 268, 36, Style{kWhite.Css(), kPink.Css(), 5, 0.55});
    d.Rect(18, 18, 624, 244, 28, Stroked(kPink.Lighter(0.3), 3));
    for (auto [x, y] : {std::pair{18.0, 140.0}, {642, 140}, {330, 18}, {330, 262}}) d.Circle(x, y, 7, Filled(kPink, Tint::None, 2));
    return d;
}

// The sticker tab: a speech bubble holding three lines of writing and a heart.
Drawing StickerTab() {
    Drawing d;
    d.Path("M14 18Q14 8 26 8L74 8Q86 8 86 18L86 52Q86 62 74 62L40 62L24 80L26 62Q14 62 14 52Z",
           Filled(Colour::Hex("fff3dc"), Tint::None, 4));
    for (double y : {22.0, 34.0, 46.0}) d.Line(26, y, y == 46 ? 52 : 66, y, Stroked(kInk.Mix(kWhite, 0.35), 5));
    d.Path(HeartPath(68, 46, 9), Flat(kDeepPink));
    return d;
}

}  // namespace

std::vector<NamedSvg> ToolPainter::Sprites() const {
    return {
        {"UI/Dress/color_panel", PictureOf(212, 606, ColorPanel())},
        {"UI/Dress/swatch", PictureOf(80, 84, SwatchRing())},
        {"UI/Dress/swatch_fill", PictureOf(60, 60, SwatchFill())},
        {"UI/Dress/swatch_default", PictureOf(60, 60, SwatchDefault())},
        {"UI/Dress/clear", PictureOf(96, 96, ClearButton())},
        {"UI/Dress/reset", PictureOf(96, 96, ResetButton())},
        {"UI/Dress/fold", PictureOf(140, 86, ToggleTab(true))},
        {"UI/Dress/unfold", PictureOf(140, 86, ToggleTab(false))},
        {"UI/Dress/sticker_delete", PictureOf(64, 64, StickerDelete())},
        {"UI/Dress/sticker_rotate", PictureOf(64, 64, StickerRotate())},
        {"UI/Dress/tab_sticker", PictureOf(100, 88, StickerTab())},
        {"UI/Dress/sticker_frame", PictureOf(660, 280, StickerFrame())},
    };
}

}  // namespace artgen
