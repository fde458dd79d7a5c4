/*
 * Draws four guide sprites as untinted vector figures and returns them with their resource names.
 * Each helper builds its Drawing from back to front, with the shadow first where there is one, in
 * coordinates that must fit the canvas size passed beside it in Sprites.
 */
#include "GuidePainter.h"

#include "ArtPalette.h"
#include "Svg.h"

namespace artgen {
namespace {

const Colour kInk = Colour::Hex("6b4a3a");
const Colour kSkin = Colour::Hex("fff1e0");
const Colour kHoney = Colour::Hex("ffc872");

Style Inked(const Colour& fill, double width = 5) { return Style{fill.Css(), kInk.Css(), width}; }

// A cartoon hand above and to the right of its index finger, which points down to the left; the
// tip sits at (34, 175), so the hand stays on screen over controls at the bottom edge.
Drawing Finger() {
    Drawing d;
    d.Ellipse(122, 56, 52, 46, Flat(kInk, Tint::None, 0.2), 35);
    d.Ellipse(146, 20, 30, 18, Inked(kHoney), 35);
    d.Ellipse(112, 60, 48, 44, Inked(kSkin), 35);
    for (const auto& [x, y] : {std::pair{112.0, 98.0}, {132.0, 86.0}, {148.0, 70.0}})
        d.Ellipse(x, y, 15, 20, Inked(kSkin, 4), 35);
    d.Ellipse(76, 62, 15, 28, Inked(kSkin, 4), -40);
    // The half-length of 46 turned by 35 degrees puts the tip about 26 left of and 38 below the
    // centre, near (36, 172); half the outline width brings it close to the stated point.
    d.Ellipse(62, 134, 18, 46, Inked(kSkin), 35);
    d.Ellipse(46, 158, 7, 9, Flat(Colour::Hex("ffd9cf")), 35);
    return d;
}

// A cream card with a honey rim and a little cat looking at the words.
Drawing Dialog() {
    Drawing d;
    d.Rect(8, 18, 884, 276, 56, Flat(Colour::Hex("3d2a20"), Tint::None, 0.25));
    d.Rect(8, 8, 884, 276, 56, Style{d.LinearGradient({{0, Colour::Hex("fffaf0")}, {1, Colour::Hex("fff0d8")}}, 0, 0, 0, 1),
                                     kHoney.Css(), 8});
    d.Rect(40, 22, 820, 22, 11, Flat(kWhite, Tint::None, 0.6));
    const Colour fur = Colour::Hex("ffb35c");
    // The ears come before the head so that its circle covers their lower edges. With its outline
    // the head reaches x = 135.
    d.Polygon({{34, 118}, {44, 66}, {78, 100}}, Inked(fur, 4));
    d.Polygon({{128, 118}, {118, 66}, {84, 100}}, Inked(fur, 4));
    d.Circle(81, 150, 52, Inked(fur, 4));
    d.Ellipse(81, 170, 30, 20, Flat(Colour::Hex("fff1e0")));
    d.Circle(63, 144, 7, Flat(kInk));
    d.Circle(99, 144, 7, Flat(kInk));
    d.Polygon({{75, 160}, {87, 160}, {81, 167}}, Flat(Colour::Hex("ef8fa0")));
    d.Ellipse(52, 166, 9, 5, Flat(Colour::Hex("ff9aa8"), Tint::None, 0.6));
    d.Ellipse(110, 166, 9, 5, Flat(Colour::Hex("ff9aa8"), Tint::None, 0.6));
    return d;
}

Drawing SkipButton() {
    const Colour top = Colour::Hex("ff9f7a");
    const Colour bottom = Colour::Hex("ee6f4f");
    Drawing d;
    // The shadow sits 8 lower than the face, so a dark rim shows along the bottom. Radius 40 is
    // half the height and gives fully round ends.
    d.Rect(4, 12, 232, 80, 40, Flat(bottom.Darker(0.3)));
    d.Rect(4, 4, 232, 80, 40, Style{d.LinearGradient({{0, top}, {1, bottom}}, 0, 0, 0, 1), bottom.Outline().Css(), 4});
    d.Rect(36, 12, 168, 18, 9, Flat(kWhite, Tint::None, 0.4));
    return d;
}

Drawing TouchRing() {
    Drawing d;
    d.Circle(75, 75, 56, Flat(kWhite, Tint::None, 0.25));
    // The stroke covers radii 58 to 66, leaving a thin gap around the disc of 56 and a margin of 9
    // to the canvas edge.
    d.Circle(75, 75, 62, Stroked(kWhite, 8, Tint::None, 0.85));
    return d;
}

}  // namespace

std::vector<NamedSvg> GuidePainter::Sprites() const {
    return {{"UI/PUX/guidefinger", PictureOf(170, 190, Finger())},
            {"UI/PUX/guidedialog", PictureOf(900, 300, Dialog())},
            {"UI/PUX/guideskip", PictureOf(240, 96, SkipButton())},
            {"UI/PUX/guidetouch", PictureOf(150, 150, TouchRing())}};
}

}  // namespace artgen
