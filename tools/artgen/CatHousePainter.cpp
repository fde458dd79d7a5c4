/*
 * Draws the interface pictures of the cat-house board from fixed coordinates and colours, and
 * returns them as a list of resource path and SVG. Sprites builds each picture in its own Drawing,
 * and the four gift boxes share GiftBox. Shapes are laid down from back to front, so the order of
 * calls decides what covers what. Many pieces start with a translucent copy of their outline a few
 * units lower, which shows as a shadow under the face.
 */
#include "CatHousePainter.h"

#include <string>
#include <tuple>

#include "Geometry.h"
#include "ArtPalette.h"
#include "Svg.h"

namespace artgen {
namespace {

// Built at program start by Colour::Hex, which reads no other global, so the order in which source
// files are initialised does not matter.
const Colour kCatInk = Colour::Hex("6b4a3a");

// A wrapped box with a ribbon and a bow; grander boxes get a star and sparkles.
Drawing GiftBox(const Colour& paper, const Colour& ribbon, bool grand) {
    Drawing d;
    // The ground shadow goes first so that the box covers its upper part.
    d.Ellipse(100, 186, 70, 10, Flat(kCatInk, Tint::None, 0.18));
    d.Rect(32, 84, 136, 98, 14, Style{d.LinearGradient({{0, paper.Lighter(0.25)}, {1, paper}}, 0, 0, 0, 1),
                                      paper.Outline().Css(), 4});
    // The lid runs from x 22 to 178 and the body from 32 to 168, so it overhangs by 10 on both
    // sides. It also overlaps the body's top edge by 12, which leaves no gap between them.
    d.Rect(22, 62, 156, 34, 12, Style{d.LinearGradient({{0, paper.Lighter(0.4)}, {1, paper.Lighter(0.1)}}, 0, 0, 0, 1),
                                      paper.Outline().Css(), 4});
    // Centred on x 100 and 120 high, the ribbon reaches from the lid's top at 62 to the body's
    // bottom at 182.
    d.Rect(88, 62, 24, 120, 4, Filled(ribbon, Tint::None, 3));
    // The two loops mirror each other around x 100, 24 to either side. The knot comes after them
    // and covers the place where they meet.
    d.Ellipse(76, 50, 26, 16, Filled(ribbon, Tint::None, 3), -25);
    d.Ellipse(124, 50, 26, 16, Filled(ribbon, Tint::None, 3), 25);
    d.Circle(100, 58, 11, Filled(ribbon.Darker(0.1), Tint::None, 3));
    d.Rect(40, 96, 40, 10, 5, Flat(kWhite, Tint::None, 0.45));
    if (grand) {
        d.Polygon(Star(100, 134, 24, 11), Filled(Colour::Hex("ffe27a"), Tint::None, 3));
        // The first entry fixes the element type, so the others can be plain brace lists. The
        // values are x, y and size; the inner size follows as 0.4 of it, so 9 gives 3.6.
        for (const auto& [x, y, r] : {std::tuple{30.0, 40.0, 9.0}, {172.0, 36.0, 11.0}, {176.0, 120.0, 7.0}})
            d.Polygon(Star(x, y, r, r * 0.4), Flat(Colour::Hex("fff3b0")));
    }
    return d;
}

}  // namespace

std::vector<NamedSvg> CatHousePainter::Sprites() const {
    std::vector<NamedSvg> out;
    // Store box, ordinary gift, high-value gift, gift of a high airdrop.
    out.push_back({"UI/PUX/surprise1", PictureOf(200, 200, GiftBox(Colour::Hex("9fdcc8"), Colour::Hex("f7a8c4"), false))});
    out.push_back({"UI/PUX/surprise2", PictureOf(200, 200, GiftBox(Colour::Hex("f7a8c4"), Colour::Hex("f6cf6a"), false))});
    out.push_back({"UI/PUX/surprise3", PictureOf(200, 200, GiftBox(Colour::Hex("b99cf0"), Colour::Hex("f6cf6a"), true))});
    out.push_back({"UI/PUX/surprise4", PictureOf(200, 200, GiftBox(Colour::Hex("ffb35c"), Colour::Hex("ee7fa6"), true))});

    Drawing cell;
    // The shadow is the cell's own rectangle moved down by 6. It ends at y 214, inside the 220
    // high canvas; a larger offset needs a taller canvas.
    cell.Rect(8, 14, 224, 200, 36, Flat(Colour::Hex("c7a98f"), Tint::None, 0.5));
    cell.Rect(8, 8, 224, 200, 36, Style{cell.LinearGradient({{0, Colour::Hex("fff8ee")}, {1, Colour::Hex("f9e6cf")}}, 0, 0, 0, 1),
                                        Colour::Hex("e5c9a8").Css(), 4});
    cell.Ellipse(120, 168, 70, 16, Flat(Colour::Hex("ecd3b4"), Tint::None, 0.8));
    out.push_back({"UI/PUX/cell", PictureOf(240, 220, cell)});

    Drawing locked;
    // Same rectangle and canvas as the cell above, so the two pictures line up when one takes the
    // other's place. Change their sizes together.
    locked.Rect(8, 8, 224, 200, 36, Style{Colour::Hex("e7ddd3").Css(), Colour::Hex("cbbcad").Css(), 4});
    // The arc of radius 22 spans 44 units, a half circle from x 98 to 142. Both legs end at y 98,
    // just below the top of the lock body at 96, so the body drawn next hides their ends.
    locked.Path("M98 98V80a22 22 0 0 1 44 0v18", Stroked(Colour::Hex("a08c7a"), 10));
    locked.Rect(88, 96, 64, 52, 10, Filled(Colour::Hex("bba796"), Tint::None, 3));
    locked.Circle(120, 120, 7, Flat(Colour::Hex("8a7666")));
    out.push_back({"UI/PUX/lock", PictureOf(240, 220, locked)});

    Drawing glow;
    // The frame is 4 units larger than the cell on the left, right and top. Its 8 wide line
    // reaches 4 units beyond the rectangle, from 0 to 240 across and 0 to 220 down, which is
    // exactly the canvas. A thicker line would be cut off.
    glow.Rect(4, 4, 232, 212, 38, Style{"none", Colour::Hex("ffd84d").Css(), 8});
    // Kept translucent so that what lies under the highlight still shows through.
    glow.Rect(14, 14, 212, 192, 30, Flat(Colour::Hex("fff2a8"), Tint::None, 0.35));
    out.push_back({"UI/PUX/highlight", PictureOf(240, 220, glow)});

    Drawing trash;
    trash.Circle(80, 84, 74, Flat(Colour::Hex("d98a8a"), Tint::None, 0.5));
    trash.Circle(80, 80, 74, Filled(Colour::Hex("f7a8b8"), Tint::None, 4));
    trash.Rect(48, 58, 64, 12, 6, Filled(kWhite, Tint::None, 2));
    trash.Rect(70, 48, 20, 12, 5, Filled(kWhite, Tint::None, 2));
    trash.Polygon({{52, 74}, {108, 74}, {102, 124}, {58, 124}}, Filled(kWhite, Tint::None, 2));
    // The slats use the pink of the round face, so they look like slits cut through the white can.
    // Change both colours together.
    for (double x : {68.0, 80.0, 92.0}) trash.Line(x, 84, x, 114, Stroked(Colour::Hex("f7a8b8"), 5));
    out.push_back({"UI/PUX/trash", PictureOf(160, 160, trash)});

    // The store's buy buttons: open and locked.
    for (const auto& [name, top, bottom] : {std::tuple{"UI/PUX/storeLock", Colour::Hex("c4f0dc"), Colour::Hex("7fcfae")},
                                            std::tuple{"UI/PUX/storeUnlock", Colour::Hex("e9e4df"), Colour::Hex("c9c0b7")}}) {
        Drawing pill;
        pill.Rect(4, 12, 232, 84, 40, Flat(bottom.Darker(0.25)));
        // The border is derived from the lower gradient colour, and the shadow above from the same
        // colour darkened, so a new button needs just its two gradient colours.
        pill.Rect(4, 4, 232, 84, 40, Style{pill.LinearGradient({{0, top}, {1, bottom}}, 0, 0, 0, 1), bottom.Outline().Css(), 4});
        pill.Rect(36, 12, 168, 20, 10, Flat(kWhite, Tint::None, 0.45));
        out.push_back({name, PictureOf(240, 100, pill)});
    }
    Drawing video;
    video.Rect(4, 6, 112, 76, 16, Filled(Colour::Hex("f7a8b8"), Tint::None, 4));
    // The tip at y 44 is level with the middle of the panel, which runs from 6 to 82.
    video.Polygon({{46, 24}, {46, 64}, {80, 44}}, Flat(kWhite));
    out.push_back({"UI/PUX/ads", PictureOf(120, 88, video)});

    Drawing badge;
    badge.Circle(40, 42, 34, Flat(Colour::Hex("c98f2e"), Tint::None, 0.6));
    badge.Circle(40, 38, 34, Filled(Colour::Hex("ffc872"), Tint::None, 4));
    out.push_back({"UI/PUX/badge", PictureOf(80, 80, badge)});

    // The toast: a soft dark pill that reads over the sky and the board alike.
    Drawing tip;
    tip.Rect(4, 8, 852, 112, 56, Flat(Colour::Hex("3d2a20"), Tint::None, 0.25));
    // The corner radius of 56 is half the height of 112, which makes both ends full half circles.
    // Change the two together to keep the pill shape.
    tip.Rect(4, 4, 852, 112, 56, Style{Colour::Hex("6b4a3a").Css(), Colour::Hex("4e3427").Css(), 4});
    tip.Rect(60, 14, 740, 18, 9, Flat(kWhite, Tint::None, 0.12));
    out.push_back({"UI/PUX/tip", PictureOf(860, 124, tip)});

    Drawing energy;
    energy.Circle(50, 53, 44, Flat(Colour::Hex("5aa88a"), Tint::None, 0.5));
    energy.Circle(50, 50, 44, Filled(Colour::Hex("a8e0c8"), Tint::None, 4));
    energy.Polygon({{56, 14}, {28, 56}, {48, 56}, {42, 88}, {72, 42}, {52, 42}}, Filled(Colour::Hex("ffd84d"), Tint::None, 3));
    out.push_back({"UI/PUX/energy", PictureOf(100, 100, energy)});

    // The main panel's small pieces: a red dot, the "free" tag, round buttons and the airdrop carrier.
    Drawing dot;
    dot.Circle(24, 24, 19, Filled(Colour::Hex("ef5b5b"), Tint::None, 4));
    dot.Circle(18, 17, 5, Flat(kWhite, Tint::None, 0.6));
    out.push_back({"UI/PUX/reddot", PictureOf(48, 48, dot)});

    Drawing tag;
    tag.Rect(4, 8, 132, 52, 24, Flat(Colour::Hex("c94f6d"), Tint::None, 0.5));
    tag.Rect(4, 4, 132, 52, 24, Filled(Colour::Hex("ff7a9c"), Tint::None, 3));
    out.push_back({"UI/PUX/freetag", PictureOf(140, 62, tag)});

    for (const auto& [name, face] : {std::tuple{"UI/PUX/round", Colour::Hex("fff6e6")},
                                     std::tuple{"UI/PUX/roundmint", Colour::Hex("a8e0c8")}}) {
        Drawing round;
        // Deriving the shadow from the face colour lets one value describe a button. At 74 + 62
        // the shadow ends at y 136 of 140.
        round.Circle(70, 74, 62, Flat(face.Darker(0.3), Tint::None, 0.6));
        round.Circle(70, 70, 62, Filled(face, Tint::None, 4));
        round.Ellipse(70, 36, 36, 12, Flat(kWhite, Tint::None, 0.5));
        out.push_back({name, PictureOf(140, 140, round)});
    }
    Drawing menu;
    menu.Circle(70, 74, 62, Flat(Colour::Hex("c98f2e"), Tint::None, 0.6));
    menu.Circle(70, 70, 62, Filled(Colour::Hex("ffc872"), Tint::None, 4));
    // The bars are 22 apart around the centre at y 70, on the same disc geometry as the round
    // buttons above.
    for (double y : {48.0, 70.0, 92.0}) menu.Line(42, y, 98, y, Stroked(kCatInk, 9));
    out.push_back({"UI/PUX/menu", PictureOf(140, 140, menu)});

    Drawing plus;
    plus.Circle(40, 43, 34, Flat(Colour::Hex("3f9c78"), Tint::None, 0.6));
    plus.Circle(40, 40, 34, Filled(Colour::Hex("7fcfae"), Tint::None, 4));
    plus.Line(40, 22, 40, 58, Stroked(kWhite, 9));
    plus.Line(22, 40, 58, 40, Stroked(kWhite, 9));
    out.push_back({"UI/PUX/plus", PictureOf(80, 80, plus)});

    // The settings switches' badges: a music note and a buzzing phone.
    for (const auto& [name, face] : {std::tuple{"UI/PUX/setmusic", Colour::Hex("b99cf0")},
                                     std::tuple{"UI/PUX/setshake", Colour::Hex("7fcfae")}}) {
        Drawing icon;
        icon.Circle(60, 64, 54, Flat(face.Darker(0.3), Tint::None, 0.6));
        icon.Circle(60, 60, 54, Filled(face, Tint::None, 4));
        // The name is a plain character pointer here, so it is wrapped in a string to compare the
        // text and not the addresses.
        if (std::string(name) == "UI/PUX/setmusic") {
            // The beam rises 8 units from left to right. The right stem and note head are also 8
            // higher than the left ones, so a change to the slope has to move all three.
            icon.Polygon({{48, 34}, {86, 26}, {86, 36}, {48, 44}}, Flat(kWhite));
            icon.Line(50, 38, 50, 80, Stroked(kWhite, 7));
            icon.Line(84, 30, 84, 72, Stroked(kWhite, 7));
            icon.Ellipse(41, 82, 12, 9, Flat(kWhite), -20);
            icon.Ellipse(75, 74, 12, 9, Flat(kWhite), -20);
        } else {
            icon.Rect(44, 26, 32, 64, 8, Filled(kWhite, Tint::None, 3));
            icon.Rect(49, 33, 22, 44, 3, Flat(face.Darker(0.15)));
            // The waves come in pairs mirrored around x 60, the phone's centre: 36 pairs with 84,
            // and 27 with 93.
            for (const char* wave : {"M36 46Q30 58 36 70", "M27 38Q17 58 27 78", "M84 46Q90 58 84 70", "M93 38Q103 58 93 78"})
                icon.Path(wave, Stroked(kWhite, 5));
        }
        out.push_back({name, PictureOf(120, 120, icon)});
    }

    // A balloon carrying a gift crate on two ropes, facing left.
    Drawing air;
    air.Ellipse(120, 78, 74, 70, Style{air.LinearGradient({{0, Colour::Hex("ffd0dc")}, {1, Colour::Hex("f7a8b8")}}, 0, 0, 0, 1),
                                       Colour::Hex("d98a9a").Css(), 4});
    // The light stripe starts at y 8 and ends at 148, the top and bottom of the balloon (78 minus
    // and plus 70).
    air.Path("M120 8C96 40 96 116 120 148C144 116 144 40 120 8Z", Flat(Colour::Hex("fff3b0"), Tint::None, 0.8));
    air.Ellipse(92, 48, 16, 24, Flat(kWhite, Tint::None, 0.45), -20);
    // The ropes end at y 182 while the crate starts at 178, so the crate, drawn after them, covers
    // their lower ends.
    air.Line(84, 136, 98, 182, Stroked(Colour::Hex("a08c7a"), 4));
    air.Line(156, 136, 142, 182, Stroked(Colour::Hex("a08c7a"), 4));
    air.Rect(88, 178, 64, 54, 10, Filled(Colour::Hex("ffc872"), Tint::None, 4));
    air.Rect(114, 178, 12, 54, 2, Flat(Colour::Hex("ee7fa6")));
    air.Rect(88, 198, 64, 12, 2, Flat(Colour::Hex("ee7fa6")));
    out.push_back({"UI/PUX/catair", PictureOf(240, 240, air)});

    // The house behind the board: a sky fading into a warm wall, clouds up top, paw prints below.
    Drawing house;
    house.Rect(0, 0, 540, 960, 0, Flat(Colour::Hex("fdeee2")));
    // On a height of 960 the stops fall at about y 403 for the pale sky and y 672 for the wall
    // colour, so the blend between them lies in the middle of the picture.
    house.Rect(0, 0, 540, 960, 0, Style{house.LinearGradient({{0, Colour::Hex("bfe3f7")}, {0.42, Colour::Hex("dcf0f7")},
                                                               {0.7, Colour::Hex("fdeee2")}, {1, Colour::Hex("f9dfcc")}},
                                                              0, 0, 0, 1),
                                          "none", 0});
    // Two clouds of three overlapping circles. Where two overlap, the cover rises from 0.55 to
    // about 0.8 (1 - 0.45 * 0.45), which gives the clouds a denser core.
    for (const auto& [x, y, r] : {std::tuple{70.0, 250.0, 34.0}, {120.0, 240.0, 44.0}, {170.0, 252.0, 30.0},
                                  {400.0, 120.0, 28.0}, {440.0, 110.0, 38.0}, {482.0, 122.0, 26.0}})
        house.Circle(x, y, r, Flat(kWhite, Tint::None, 0.55));
    for (const auto& [x, y] : {std::pair{60.0, 880.0}, {150.0, 920.0}, {400.0, 890.0}, {480.0, 930.0}, {270.0, 940.0}}) {
        house.Ellipse(x, y, 11, 9, Flat(Colour::Hex("e8c4a8"), Tint::None, 0.5));
        // Toe offsets are relative to the pad, so a whole paw moves with its one position: the pad
        // at 60, 880 gets its first toe at 49, 868.
        for (const auto& [dx, dy] : {std::pair{-11.0, -12.0}, {-4.0, -17.0}, {4.0, -17.0}, {11.0, -12.0}})
            house.Circle(x + dx, y + dy, 4, Flat(Colour::Hex("e8c4a8"), Tint::None, 0.5));
    }
    out.push_back({"UI/PUX/housebg", PictureOf(540, 960, house)});

    // The mat the cells sit on.
    Drawing mat;
    mat.Rect(6, 12, 1048, 668, 48, Flat(Colour::Hex("c7a98f"), Tint::None, 0.45));
    mat.Rect(6, 6, 1048, 668, 48, Style{mat.LinearGradient({{0, Colour::Hex("fbe3c6")}, {1, Colour::Hex("f3cfa6")}}, 0, 0, 0, 1),
                                        Colour::Hex("e0b58a").Css(), 6});
    // The inner line is inset 24 at the sides and 20 at the top and bottom, and has no fill, so
    // the gradient stays visible.
    mat.Rect(30, 26, 1000, 628, 36, Style{"none", Colour::Hex("fff3e0").Css(), 4});
    out.push_back({"UI/PUX/boardmat", PictureOf(1060, 690, mat)});
    return out;
}

}  // namespace artgen
