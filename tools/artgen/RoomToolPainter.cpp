#include "RoomToolPainter.h"

#include "ArtPalette.h"
#include "Svg.h"

namespace artgen {
namespace {

// A round corner button of 120 x 120 with a white rim, so it reads on any furniture.
Drawing CornerButton(const Colour& c) {
    Drawing d;
    d.Circle(60, 63, 50, Flat(c.Darker(0.25)));
    d.Circle(60, 60, 50, Style{c.Css(), kWhite.Css(), 7});
    return d;
}

Drawing DeleteButton() {
    Drawing d = CornerButton(kDeepPink);
    d.Path("M42 42L78 78M78 42L42 78", Stroked(kWhite, 11));
    return d;
}

// Two arrows pointing apart over a dashed axis: mirror left to right.
Drawing MirrorButton() {
    Drawing d = CornerButton(kSky.Darker(0.1));
    d.Line(60, 34, 60, 86, Stroked(kWhite, 5, Tint::None, 0.8));
    d.Polygon({{52, 40}, {52, 80}, {26, 60}}, Flat(kWhite));
    d.Polygon({{68, 40}, {68, 80}, {94, 60}}, Flat(kWhite));
    return d;
}

// Two stacked cards, the upper one bright: bring in front.
Drawing FrontButton() {
    Drawing d = CornerButton(kMint.Darker(0.15));
    d.Rect(30, 48, 40, 36, 6, Style{"none", kWhite.Css(), 6, 0.75});
    d.Rect(50, 32, 40, 36, 6, Flat(kWhite));
    return d;
}

// A diagonal double arrow: drag to resize.
Drawing ScaleButton() {
    Drawing d = CornerButton(kLilac.Darker(0.1));
    d.Line(42, 78, 78, 42, Stroked(kWhite, 9));
    d.Polygon({{30, 90}, {32, 62}, {58, 88}}, Flat(kWhite));
    d.Polygon({{90, 30}, {88, 58}, {62, 32}}, Flat(kWhite));
    return d;
}

// A raised round button of 120 x 120 in `c`, like the dressing view's tools.
Drawing ToolButton(const Colour& c) {
    Drawing d;
    d.Circle(60, 63, 55, Flat(c.Darker(0.2)));
    d.Circle(60, 58, 55, Filled(c, Tint::None, 4));
    d.Path("M28 42Q36 20 62 14", Stroked(kWhite, 7, Tint::None, 0.45));
    return d;
}

// A waste bin with its lid lifted: empty the room.
Drawing ClearButton() {
    Drawing d = ToolButton(kLilac);
    const auto line = Stroked(kWhite, 7);
    d.Path("M36 44L84 40", line);
    d.Path("M52 40Q52 30 60 30Q68 30 68 40", Stroked(kWhite, 6));
    d.Path("M40 52L46 92Q47 96 52 96L70 96Q75 96 76 92L82 52Z", Filled(kWhite, Tint::None, 2));
    for (double x : {52.0, 61.0, 70.0}) d.Line(x, 60, x, 88, Stroked(kLilac.Darker(0.15), 4));
    return d;
}

// A floppy-like card with a heart: keep this room.
Drawing SaveButton() {
    Drawing d = ToolButton(kDeepPink);
    d.Path("M32 30Q32 26 36 26L78 26L90 38L90 84Q90 88 86 88L36 88Q32 88 32 84Z", Filled(kWhite, Tint::None, 2));
    d.Rect(44, 26, 30, 18, 3, Flat(kDeepPink.Lighter(0.3)));
    d.Path(HeartPath(61, 72, 12), Flat(kDeepPink));
    return d;
}

// A slot's card of 150 x 150: `fill` inside a rounded frame; a locked slot adds a padlock.
Drawing SlotCard(const Colour& fill, const Colour& rim, double rimWidth) {
    Drawing d;
    d.Rect(6, 10, 138, 134, 26, Flat(rim.Darker(0.2), Tint::None, 0.5));
    d.Rect(6, 6, 138, 134, 26, Style{fill.Css(), rim.Css(), rimWidth});
    return d;
}

Drawing LockedSlot() {
    Drawing d = SlotCard(Colour::Hex("efe6ee"), kLilac, 5);
    const Colour metal = kInk.Mix(kWhite, 0.45);
    d.Path("M60 68L60 56Q60 40 75 40Q90 40 90 56L90 68", Stroked(metal, 8));
    d.Rect(50, 66, 50, 40, 8, Flat(metal));
    d.Circle(75, 82, 6, Flat(kWhite));
    d.Line(75, 84, 75, 96, Stroked(kWhite, 4));
    return d;
}

// A framed little doll: the saved looks.
Drawing LooksTab() {
    Drawing d;
    d.Rect(10, 8, 84, 88, 16, Style{kWhite.Css(), kDeepPink.Css(), 5});
    d.Circle(52, 34, 12, Flat(Colour::Hex("f9dcc8")));
    d.Path("M38 30Q40 16 52 16Q64 16 66 30Q60 22 52 22Q44 22 38 30Z", Flat(kInk.Mix(kPink, 0.3)));
    d.Polygon({{52, 46}, {72, 84}, {32, 84}}, Filled(kPink, Tint::None, 3));
    d.Polygon(Star(78, 22, 9, 3.5, 4), Flat(kGold));
    return d;
}

}  // namespace

std::vector<NamedSvg> RoomToolPainter::Sprites() const {
    return {
        {"UI/Room/delete", PictureOf(120, 120, DeleteButton())},
        {"UI/Room/mirror", PictureOf(120, 120, MirrorButton())},
        {"UI/Room/front", PictureOf(120, 120, FrontButton())},
        {"UI/Room/scale", PictureOf(120, 120, ScaleButton())},
        {"UI/Room/clear", PictureOf(120, 120, ClearButton())},
        {"UI/Room/save", PictureOf(120, 120, SaveButton())},
        {"UI/Room/looks_tab", PictureOf(104, 104, LooksTab())},
        {"UI/Room/Slot/lock", PictureOf(150, 150, LockedSlot())},
        {"UI/Room/Slot/bg", PictureOf(150, 150, SlotCard(kWhite, kPink.Lighter(0.2), 5))},
        {"UI/Room/Slot/pressdown", PictureOf(150, 150, SlotCard(Colour::Hex("fff3f8"), kDeepPink, 10))},
    };
}

}  // namespace artgen
