/*
 * Draws the picture set for the look slots and photo controls as SVG shapes. Small helpers each
 * fill a Drawing in fixed canvas coordinates, and Sprites pairs the results with a name and a
 * canvas size through PictureOf. Shapes paint in call order, so shadows and backs go in first and
 * marks last. Several pictures share a base: Card lies under the slots, CameraBody under the photo
 * buttons.
 */
#include "LooksPainter.h"

#include "ArtPalette.h"
#include "Geometry.h"
#include "Svg.h"

namespace artgen {
namespace {

// The canvas size in Sprites and the insets in Card both come from these two, so frame and picture
// resize together; the marks on the cards use some fixed coordinates.
constexpr double kCardW = 150, kCardH = 220;

// A slot card: a rounded frame whose middle stays open for the doll's miniature.
Drawing Card(const Colour& edge, double edgeWidth, const Colour& paper) {
    Drawing d;
    // The shadow is the same rectangle moved 4 down. It ends at 8 + 210 = 218, just inside the 220
    // canvas.
    d.Rect(4, 8, kCardW - 8, kCardH - 10, 22, Flat(Colour::Hex("e6cfe0")));
    d.Rect(4, 4, kCardW - 8, kCardH - 10, 22, Style{paper.Css(), edge.Css(), edgeWidth});
    return d;
}

Drawing Padlock(double cx, double cy, double s, bool open) {
    Drawing d;
    const auto shackle = Stroked(kInk.Mix(kWhite, 0.35), 7 * s);
    const double left = cx - 14 * s, right = cx + 14 * s, r = 14 * s;
    // Open: the right leg lifts out of the body.
    const double rightEnd = open ? cy - 26 * s : cy;
    // The legs stand 28 * s apart and the arc's radius is 14 * s, so the arc is an exact half
    // circle. When open, the path stops at the arc's right end and draws no right leg.
    d.Path("M" + Num(left) + " " + Num(cy) + "L" + Num(left) + " " + Num(cy - 16 * s) + "A" + Num(r) + " " + Num(r) +
               " 0 0 1 " + Num(right) + " " + Num(cy - 16 * s) + (open ? "" : "L" + Num(right) + " " + Num(rightEnd)),
           shackle);
    // Painted after the shackle and starting 4 * s above cy, the body hides the leg ends.
    d.Rect(cx - 24 * s, cy - 4 * s, 48 * s, 38 * s, 9 * s, Filled(kLilac, Tint::None, 3 * s));
    d.Circle(cx, cy + 12 * s, 5 * s, Flat(kWhite));
    return d;
}

// A film camera with a play mark: unlocked by watching a video.
Drawing VideoMark(double cx, double cy, double s) {
    Drawing d;
    d.Rect(cx - 26 * s, cy - 16 * s, 40 * s, 32 * s, 8 * s, Filled(kDeepPink, Tint::None, 2 * s));
    d.Polygon({{cx + 14 * s, cy - 4 * s}, {cx + 28 * s, cy - 14 * s}, {cx + 28 * s, cy + 14 * s}, {cx + 14 * s, cy + 4 * s}},
              Flat(kDeepPink));
    d.Polygon({{cx - 12 * s, cy - 8 * s}, {cx + 2 * s, cy}, {cx - 12 * s, cy + 8 * s}}, Flat(kWhite));
    return d;
}

Drawing LockedCard() {
    Drawing d = Card(Colour::Hex("d9cfe0"), 4, Colour::Hex("f4eff6"));
    // At scale 1.2 the lock body ends at y 136.8, and the camera below starts at 153.6, so the
    // marks stay apart.
    d.Append(Padlock(kCardW / 2, 96, 1.2, false));
    d.Append(VideoMark(kCardW / 2, 168, 0.9));
    return d;
}

Drawing NewCard() {
    Drawing d = Card(kMint.Darker(0.1), 7, Colour::Hex("f3fbf8"));
    d.Polygon(Star(kCardW - 26, 26, 14, 6, 5), Flat(kGold));
    return d;
}

// A heart in a frame: keep this look.
Drawing SaveButton() {
    Drawing d = RoundButton(kDeepPink);
    d.Rect(24, 22, 48, 50, 8, Stroked(kWhite, 6));
    d.Path(HeartPath(48, 50, 13), Flat(kWhite));
    return d;
}

Drawing CameraBody(const Colour& c) {
    Drawing d = RoundButton(c);
    d.Rect(18, 32, 60, 42, 10, Filled(kWhite, Tint::None, 2));
    d.Rect(30, 24, 18, 10, 4, Flat(kWhite));
    // The lens ring is a darker shade of the button colour, which keeps it visible on the white
    // body.
    d.Circle(48, 53, 14, Flat(c.Darker(0.1)));
    d.Circle(48, 53, 8, Flat(kWhite));
    return d;
}

// The camera with a little doll beside it (whole body) or a round face (head).
Drawing PhotoButton(bool head) {
    Drawing d = CameraBody(head ? kSky : kMint);
    if (head) {
        d.Circle(76, 24, 12, Filled(Colour::Hex("ffe3d3"), Tint::None, 2));
        d.Path("M64 22Q70 8 88 20", Stroked(Colour::Hex("a0705a"), 5));
    } else {
        d.Circle(78, 16, 6, Flat(Colour::Hex("ffe3d3")));
        d.Path("M78 22L78 36M72 28L84 28M78 36L73 44M78 36L83 44", Stroked(kInk, 3));
    }
    return d;
}

// The camera with a little house: a photo of the room.
Drawing RoomPhotoButton() {
    Drawing d = CameraBody(kGold);
    d.Polygon({{66, 22}, {78, 10}, {90, 22}}, Flat(kDeepPink));
    d.Rect(69, 22, 18, 14, 2, Flat(kWhite));
    return d;
}

// Three joined dots.
Drawing ShareButton() {
    Drawing d;
    d.Rect(4, 10, 312, 104, 52, Flat(kDeepPink.Darker(0.2)));
    d.Rect(4, 4, 312, 104, 52, Filled(kPink, Tint::None, 4));
    // The lines end just inside the dots, which are painted afterwards and cover the ends.
    d.Line(48, 56, 80, 36, Stroked(kWhite, 6));
    d.Line(48, 56, 80, 76, Stroked(kWhite, 6));
    for (auto [x, y] : {std::pair{48.0, 56.0}, {82, 34}, {82, 78}}) d.Circle(x, y, 11, Flat(kWhite));
    return d;
}

// The frame of a photo preview: a white mount with a soft shadow.
Drawing PhotoFrame() {
    Drawing d;
    d.Rect(6, 14, 588, 576, 30, Flat(Colour::Hex("e6cfe0")));
    d.Rect(6, 6, 588, 576, 30, Style{kWhite.Css(), kPink.Css(), 5});
    for (auto [x, y] : {std::pair{30.0, 30.0}, {570, 30}, {30, 558}, {570, 558}})
        d.Polygon(Star(x, y, 10, 4, 4), Flat(kGold));
    return d;
}

}  // namespace

std::vector<NamedSvg> LooksPainter::Sprites() const {
    // The canvas must fit the helper's coordinates, as nothing here rescales them: the unlock
    // padlock at scale 1.6 runs from about y 6 to 117 of 120.
    return {
        {"UI/Looks/lock", PictureOf(kCardW, kCardH, LockedCard())},
        {"UI/Looks/slot", PictureOf(kCardW, kCardH, Card(kPink.Lighter(0.2), 4, kWhite))},
        {"UI/Looks/slot_select", PictureOf(kCardW, kCardH, Card(kDeepPink, 9, Colour::Hex("fff3f8")))},
        {"UI/Looks/slot_new", PictureOf(kCardW, kCardH, NewCard())},
        {"UI/Looks/unlock", PictureOf(120, 120, Padlock(60, 60, 1.6, true))},
        {"UI/Looks/video", PictureOf(80, 60, VideoMark(42, 30, 1))},
        {"UI/Looks/save", PictureOf(96, 96, SaveButton())},
        {"UI/Looks/photo_body", PictureOf(96, 96, PhotoButton(false))},
        {"UI/Looks/photo_head", PictureOf(96, 96, PhotoButton(true))},
        {"UI/Looks/photo_room", PictureOf(96, 96, RoomPhotoButton())},
        {"UI/Looks/share", PictureOf(320, 120, ShareButton())},
        {"UI/Looks/photo_frame", PictureOf(600, 600, PhotoFrame())},
    };
}

}  // namespace artgen
