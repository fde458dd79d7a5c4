/*
 * Turns a wardrobe item into a vector drawing of the piece as it sits on a fixed doll. LookOf
 * first settles style, colour and pattern names from the tables, then Item hands that look to the
 * painter for the item's category, which adds shapes to one Drawing from back to front. The
 * painters work in the same full-figure coordinates with the mirror axis at x = 300, so separate
 * pieces line up when laid over each other, and Frame gives the region set aside for a category.
 * No drawing state is kept between calls.
 */
#include "DollPainter.h"

#include <algorithm>
#include <cmath>

namespace artgen {
namespace {

// An item's category is compared with these numbers in LookOf, Item, Frame and ShownOnHead, so
// they must match the values in the wardrobe data. The skipped numbers 3 and 4 have no painter and
// give an empty drawing.
enum Category {
    kBody = 0, kFace = 1, kFrontHair = 2, kSkirt = 5, kBackHair = 6, kFaceDecoration = 7, kTop = 8,
    kTrousers = 9, kCoat = 10, kSocks = 11, kShoes = 12, kBag = 13, kAccessory = 14,
};

// A left-hand x becomes a right-hand one as 600 - x, twice this axis. Several painters below write
// the 600 out, so moving the axis means changing those too.
constexpr double kAxis = 300;
const Colour kInk = Colour::Hex("5a4660");
const Colour kWhite = Colour::Hex("ffffff");
const Colour kBlush = Colour::Hex("f59aa6");
const Colour kLip = Colour::Hex("d46a7e");
const Colour kGold = Colour::Hex("f6cf6a");

// The doll's outline, shared by the body and everything worn over it.
const std::vector<Pt> kHead = Symmetric({{300, 110}, {240, 118}, {196, 152}, {178, 210}, {180, 262}, {194, 306},
                                         {222, 343}, {260, 364}, {300, 370}});
// Only the left half is listed, from the top of the axis round to the bottom, and Symmetric
// supplies the other side. The half begins and ends at x = 300 so that the two sides meet.
const std::vector<Pt> kTorso = Symmetric({{300, 392}, {276, 394}, {250, 402}, {236, 414}, {234, 440}, {240, 480},
                                          {250, 530}, {250, 560}, {242, 600}, {268, 612}, {300, 616}});
const std::vector<Pt> kLeftArm = {{240, 410}, {222, 428}, {210, 470}, {204, 530}, {200, 590}, {198, 628},
                                  {224, 630}, {228, 590}, {232, 530}, {238, 480}, {246, 440}};
// The third value marks a point as sharp. The leg's open top at y = 590 lies above the torso's
// lower edge at 616, and Body hides it by painting the torso later.
const std::vector<Pt> kLeftLeg = {{246, 590, true}, {242, 660}, {246, 740}, {252, 820}, {256, 880}, {258, 906},
                                  {292, 906}, {294, 860}, {296, 780}, {298, 700}, {300, 620}, {300, 590, true}};
// Outer and inner edge of the left leg by height, for socks, boots and trousers.
const std::vector<Pt> kLegOuter = {{246, 590}, {242, 660}, {246, 740}, {252, 820}, {256, 880}, {258, 906}};
// These two lists repeat the points of kLeftLeg, the inner edge reversed so that both run
// downwards. A change to the leg has to be made in both places, or socks, boots and trousers will
// no longer follow it.
const std::vector<Pt> kLegInner = {{300, 590}, {300, 620}, {298, 700}, {296, 780}, {294, 860}, {292, 906}};

// Finds x on an edge at height y by straight-line interpolation and holds the end values above and
// below the edge. The list must not be empty and its y values must increase. On kLegOuter, y = 700
// falls between (242, 660) and (246, 740), giving 242 + 4 * 40 / 80 = 244.
double EdgeAt(const std::vector<Pt>& edge, double y) {
    if (y <= edge.front().y) return edge.front().x;
    for (std::size_t i = 1; i < edge.size(); ++i) {
        if (y > edge[i].y) continue;
        const auto& a = edge[i - 1];
        const auto& b = edge[i];
        // Reaching this line means y is greater than a.y and no greater than b.y, so the divisor
        // cannot be zero.
        return a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y);
    }
    return edge.back().x;
}

// Wraps the index round the list, so index 9 in a list of 4 gives entry 1. The result is a
// reference into the list or to the fallback itself, so whichever it is must outlive the use of
// the result.
template <typename T>
const T& Pick(const std::vector<T>& list, int index, const T& fallback) {
    if (list.empty()) return fallback;
    return list[static_cast<std::size_t>(std::abs(index)) % list.size()];
}

// Takes points in left-side coordinates only. The mirrored copy is painted second and so lies on
// top where the two overlap.
void Both(Drawing& d, const std::vector<Pt>& left, const Style& s) {
    d.Shape(left, s);
    d.Shape(Mirrored(left), s);
}

// Each wing is a three-point loop starting at the knot, and the knot's circle comes last to hide
// the join. The wings reach 1.1 * size to each side, so size is a little under half the full
// width.
void Bow(Drawing& d, double x, double y, double size, const Colour& c, Tint tint = Tint::None) {
    const auto s = Filled(c, tint, 2.5);
    d.Shape({{x, y}, {x - size, y - size * 0.7}, {x - size * 1.1, y + size * 0.6}}, s);
    d.Shape({{x, y}, {x + size, y - size * 0.7}, {x + size * 1.1, y + size * 0.6}}, s);
    d.Circle(x, y, size * 0.32, s);
}

// Bumpy lower edge from (x0, y) to (x1, y): a row of round scallops.
std::vector<Pt> Scallops(double x0, double x1, double y, int count, double depth) {
    // Gives 2 * count + 1 points from left to right: sharp ones on the line and a smooth one,
    // depth lower, in the middle of each step. From 174 to 426 with count 8 the step is 31.5. This
    // is an open edge, so callers that need a closed shape add the upper corners themselves. count
    // must be at least 1.
    std::vector<Pt> out;
    const double step = (x1 - x0) / count;
    for (int i = 0; i <= count; ++i) {
        out.push_back({x0 + i * step, y, true});
        if (i < count) out.push_back({x0 + (i + 0.5) * step, y + depth});
    }
    return out;
}

// Outlines the left leg between two heights: down the outer edge, across the bottom, up the inner
// edge. widen moves the outer side in full and the inner side by half. Both sides get equally many
// points, so the middle of the list falls between the two bottom corners, where Socks and Shoes
// insert the foot. For 830 to 904 the heights are 830, 870, 904 and then 904, 864, 830.
std::vector<Pt> LegPiece(double top, double bottom, double widen) {
    std::vector<Pt> out;
    for (double y = top; y < bottom; y += 40) out.push_back({EdgeAt(kLegOuter, y) - widen, y});
    out.push_back({EdgeAt(kLegOuter, bottom) - widen, bottom, true});
    out.push_back({EdgeAt(kLegInner, bottom) + widen * 0.5, bottom, true});
    for (double y = bottom - 40; y > top; y -= 40) out.push_back({EdgeAt(kLegInner, y) + widen * 0.5, y});
    out.push_back({EdgeAt(kLegInner, top) + widen * 0.5, top, true});
    // The loop added the first point without the flag; setting it makes the outer top corner sharp
    // like the inner one.
    out.front().sharp = true;
    return out;
}

}  // namespace

// Builds the item-to-suit lookup that LookOf reads. Only suits with dressType 0 count, and emplace
// leaves an existing entry alone, so an item listed in several such suits keeps the first one in
// table order.
DollPainter::DollPainter(const ArtTables& tables) : tables_(tables) {
    for (const auto& suit : tables.suits)
        if (suit.dressType == 0)
            for (int id : suit.members) suitOfItem_.emplace(id, suit.id);
}

// Settles the look in layers, each overriding the one before: category defaults spread by item id,
// the theme of the item's suit, the item's own entry, and last a coat's palette colour. Nothing is
// random, so an item keeps its look from run to run while the tables stay the same. A field that
// no layer sets stays empty, and the painters put their own default in place of an empty colour.
Look DollPainter::LookOf(const WardrobeItem& item) const {
    Look look;
    const std::string none;
    if (const auto it = tables_.categoryLooks.find(item.category); it != tables_.categoryLooks.end()) {
        const auto& c = it->second;
        const int k = item.id;
        // At least 1, because k is divided by it below even when the style list is empty.
        const int styles = std::max<int>(1, static_cast<int>(c.styles.size()));
        look.style = Pick(c.styles, k, none);
        // Items that share a style have ids a multiple of styles apart, and k / styles shifts
        // their colours against each other. With 4 styles and 4 colours, ids 10 and 14 both take
        // style 2, and k * 7 alone would give both colour 2; adding 2 and 3 gives colours 0 and 1.
        look.colour = Pick(c.colours, k * 7 + k / styles, none);
        look.colour2 = Pick(c.colours, k * 3 + 5, none);
        look.pattern = Pick(c.patterns, k / 2 + k / 5, none);
    }
    // Copies only the fields that are filled in, so a table entry can name just what it changes
    // and an empty field cannot erase an earlier choice.
    auto apply = [&look](const Look& over) {
        if (!over.style.empty()) look.style = over.style;
        if (!over.colour.empty()) look.colour = over.colour;
        if (!over.colour2.empty()) look.colour2 = over.colour2;
        if (!over.pattern.empty()) look.pattern = over.pattern;
    };
    if (const auto s = suitOfItem_.find(item.id); s != suitOfItem_.end())
        if (const auto theme = tables_.suitThemes.find(s->second); theme != tables_.suitThemes.end()) {
            // The theme is copied so that the edits below leave the table alone. Clearing the
            // style lets a suit recolour and pattern its pieces without changing their shape.
            Look t = theme->second;
            t.style.clear();
            if (item.category == kFrontHair || item.category == kBackHair) t = {};  // hair keeps hair colours
            apply(t);
        }
    if (const auto it = tables_.itemLooks.find(item.id); it != tables_.itemLooks.end()) apply(it->second);
    // The game tints a coat's mask with its palette colour, so the picture and thumbnail show that colour.
    constexpr int kDefaultColour = 18, kClearColour = 19;
    // Runs last so that it wins over the tables. The two excluded ids, and ids missing from the
    // palette, leave the colour as it was. From here look.colour may hold CSS text instead of a
    // palette name, so C is handed both kinds.
    if (item.category == kCoat && item.colorId != kDefaultColour && item.colorId != kClearColour)
        if (const auto tint = tables_.tintPalette.find(item.colorId); tint != tables_.tintPalette.end())
            look.colour = tint->second.Css();
    return look;
}

// A category without a case gives an empty drawing, not an error. Skirt is the one painter that
// also receives the id, because it picks its length from it.
Drawing DollPainter::Item(const WardrobeItem& item) const {
    Drawing d;
    const Look look = LookOf(item);
    switch (item.category) {
        case kBody: Body(d, look); break;
        case kFace: Face(d, look); break;
        case kFrontHair: FrontHair(d, look); break;
        case kBackHair: BackHair(d, look); break;
        case kTop: Top(d, look); break;
        case kSkirt: Skirt(d, look, item.id); break;
        case kTrousers: Trousers(d, look); break;
        case kCoat: Coat(d, look); break;
        case kSocks: Socks(d, look); break;
        case kShoes: Shoes(d, look); break;
        case kBag: Bag(d, look); break;
        case kFaceDecoration: FaceDecoration(d, look); break;
        case kAccessory: Accessory(d, look); break;
        default: break;
    }
    return d;
}

// Repeats the neck, ears and head of Body at the same coordinates, so a change to those parts
// there has to be copied here. The head comes last to cover the inner ends of the neck and ears.
Drawing DollPainter::Mannequin() const {
    Drawing d;
    const auto skin = C("skin1");
    d.Rect(283, 340, 34, 70, 12, Filled(skin));
    d.Ellipse(182, 252, 15, 22, Filled(skin));
    d.Ellipse(418, 252, 15, 22, Filled(skin));
    d.Shape(kHead, Filled(skin));
    return d;
}

// Boxes are x, y, width and height in doll coordinates, and those of the listed categories are
// centred on the axis: the face runs from x = 140 to 460. Other categories get the whole canvas.
Box DollPainter::Frame(int category) {
    switch (category) {
        case kBody: return {100, 90, 400, 860};
        case kFace: return {140, 90, 320, 300};
        case kFrontHair: return {130, 40, 340, 340};
        case kBackHair: return {100, 50, 400, 660};
        case kTop: return {170, 380, 260, 340};
        case kSkirt: return {180, 520, 240, 300};
        case kTrousers: return {170, 520, 260, 400};
        case kCoat: return {170, 380, 260, 400};
        case kSocks: return {220, 630, 160, 310};
        case kShoes: return {220, 700, 160, 250};
        case kBag: return {170, 380, 260, 340};
        case kFaceDecoration: return {140, 90, 320, 300};
        case kAccessory: return {110, 20, 380, 420};
        default: return {0, 0, kWidth, kHeight};
    }
}

// Decided by category alone, so a necklace counts as worn on the head just like the hats that
// share its category.
bool DollPainter::ShownOnHead(int category) {
    return category == kFace || category == kFrontHair || category == kBackHair || category == kFaceDecoration ||
           category == kAccessory;
}

// ------------------------------------------------------------------------------------------ body

void DollPainter::Body(Drawing& d, const Look& look) const {
    const auto skin = C(look.colour.empty() ? "skin1" : look.colour);
    const auto shade = skin.Mix(Colour::Hex("e59a8c"), 0.35);
    const auto s = Filled(skin);
    // Layers go from back to front: legs, arms, torso, undergarment, neck, ears, head. Each later
    // shape hides the open end or inner edge of the one it joins, so the order is what makes the
    // parts look like one figure.
    Both(d, kLeftLeg, s);
    d.Ellipse(270, 914, 24, 13, s);
    d.Ellipse(330, 914, 24, 13, s);
    Both(d, kLeftArm, s);
    d.Circle(211, 642, 17, s);
    d.Circle(389, 642, 17, s);
    d.Shape(kTorso, s);
    const auto wear = C("cream");
    d.Shape(Symmetric({{300, 444}, {262, 436, true}, {248, 446}, {248, 490}, {254, 540}, {246, 596}, {264, 612},
                       {292, 612}, {300, 600, true}}),
            Filled(wear));
    d.Line(262, 438, 268, 400, Stroked(wear.Outline(), 5));
    d.Line(338, 438, 332, 400, Stroked(wear.Outline(), 5));
    d.Rect(283, 340, 34, 70, 12, s);
    // The chin shadow spans y 366 to 376 while the head ends at 370. The head is painted
    // afterwards and covers the upper part, leaving a thin crescent on the neck.
    d.Ellipse(300, 371, 17, 5, Flat(shade, Tint::None, 0.6));
    d.Ellipse(182, 252, 15, 22, s);
    d.Ellipse(418, 252, 15, 22, s);
    d.Ellipse(184, 254, 7, 11, Flat(shade));
    d.Ellipse(416, 254, 7, 11, Flat(shade));
    d.Shape(kHead, s);
}

// ------------------------------------------------------------------------------------------ face

void DollPainter::Face(Drawing& d, const Look& look) const {
    const auto iris = C(look.colour.empty() ? "eyebrown" : look.colour);
    const auto lash = Stroked(kInk, 7);
    // An open eye is stacked from white, iris, lighter lower glow, pupil and highlights; another
    // order would bury the smaller shapes. Positions are measured from ex, so the same code serves
    // both eyes.
    auto roundEye = [&](double ex, bool sparkle) {
        d.Ellipse(ex, 264, 24, 29, Flat(kWhite));
        d.Ellipse(ex, 268, 19, 25, Flat(iris));
        d.Ellipse(ex, 280, 14, 11, Flat(iris.Lighter(0.4)));
        d.Ellipse(ex, 266, 9, 12, Flat(iris.Darker(0.65)));
        if (sparkle) {
            d.Polygon(Star(ex + 7, 254, 10, 4, 4), Flat(kWhite));
        } else {
            d.Circle(ex + 7, 254, 7, Flat(kWhite));
        }
        d.Circle(ex - 7, 281, 3.5, Flat(kWhite));
        // Points away from the nose so that the lash flick mirrors: it runs from x = 226 to 216 on
        // the left eye and from 374 to 384 on the right.
        const double out = ex < kAxis ? -1 : 1;
        d.Path("M" + Num(ex - 28) + " 258Q" + Num(ex) + " 226 " + Num(ex + 27) + " 256", lash);
        d.Path("M" + Num(ex + out * 26) + " 256L" + Num(ex + out * 36) + " 247", Stroked(kInk, 5));
        d.Path("M" + Num(ex - 14) + " 294Q" + Num(ex) + " 298 " + Num(ex + 14) + " 294", Stroked(kInk, 2, Tint::None, 0.5));
    };
    auto happyEye = [&](double ex) {
        d.Path("M" + Num(ex - 22) + " 272Q" + Num(ex) + " 242 " + Num(ex + 22) + " 272", lash);
    };
    const std::string& style = look.style;
    for (double ex : {252.0, 348.0}) {
        const bool right = ex > kAxis;
        // A closed eye is a single lash arc, so the iris colour has no effect on it. happy closes
        // both eyes and wink only the one at x = 348; other names leave both open.
        if (style == "happy") happyEye(ex);
        else if (style == "wink" && right) happyEye(ex);
        else roundEye(ex, style == "sparkle");
        d.Path("M" + Num(ex - 20) + " 214Q" + Num(ex) + " 202 " + Num(ex + 20) + " 212",
               Stroked(Colour::Hex("9a7060"), 5));
    }
    d.Path("M296 301Q300 305 304 301", Stroked(Colour::Hex("d49a8a"), 3));
    // Faces carry the mouth's name in the pattern field, so a suit theme or item entry that sets a
    // pattern also changes the mouth. A name not listed here ends in the plain smile.
    const auto& mouth = look.pattern;
    if (mouth == "open" || mouth == "tongue") {
        d.Path("M284 318Q300 346 316 318Z", Filled(kLip, Tint::None, 2));
        if (mouth == "tongue") d.Ellipse(300, 331, 8, 5, Flat(Colour::Hex("f7a1ae")));
    } else if (mouth == "cat") {
        d.Path("M282 318Q291 330 300 320Q309 330 318 318", Stroked(kLip, 4));
    } else if (mouth == "o") {
        d.Ellipse(300, 324, 7, 8, Filled(kLip, Tint::None, 2));
    } else {
        d.Path("M284 320Q300 334 316 320", Stroked(kLip, 4));
    }
    d.Ellipse(220, 306, 22, 11, Flat(kBlush, Tint::None, 0.5));
    d.Ellipse(380, 306, 22, 11, Flat(kBlush, Tint::None, 0.5));
}

// ------------------------------------------------------------------------------------------ hair

void DollPainter::FrontHair(Drawing& d, const Look& look) const {
    const auto hair = C(look.colour.empty() ? "brown" : look.colour);
    // Hair shapes and strands are tagged Tint::Base and the highlights below Tint::Shine. New
    // strokes need the tag that fits their role, or they will be grouped with the wrong layer.
    const auto s = Filled(hair, Tint::Base, 3.5);
    const std::string& style = look.style;
    const double lock = style == "short" || style == "curly" ? 300 : 352;
    // Runs from the crown down the outside of the left lock to its tip and back up the inner edge
    // to (202, 214), where the fringe takes over. lock is the height of the tip.
    std::vector<Pt> side = {{300, 90}, {238, 96}, {190, 126}, {164, 180}, {158, 240}, {162, 300},
                            {170, lock, true}, {190, lock - 40}, {198, 262}, {202, 214}};
    std::vector<Pt> outline;
    // A swept fringe is not symmetrical, so this outline is assembled by hand: left lock, fringe
    // across the forehead, then the right lock from its inner edge back to the crown.
    if (style == "side") {
        outline = side;
        for (Pt p : {Pt{214, 240, true}, Pt{262, 206}, Pt{320, 178}, Pt{374, 176}, Pt{398, 214, true}}) outline.push_back(p);
        auto right = Mirrored(side);
        // The mirrored copy starts at the crown and must be reversed to carry on from the fringe.
        // Its first point is then (398, 214), which the fringe already ends on, and its last is
        // (300, 90), where the outline began. Both are left out so that no point is doubled.
        std::reverse(right.begin(), right.end());
        outline.insert(outline.end(), right.begin() + 1, right.end() - 1);
    } else {
        // Each fringe below has to finish at x = 300, where Symmetric joins the mirrored half.
        auto half = side;
        if (style == "parted") {
            for (Pt p : {Pt{214, 240, true}, Pt{236, 200}, Pt{262, 160}, Pt{300, 128, true}}) half.push_back(p);
        } else if (style == "zigzag") {
            // Even entries hang to y = 236 and odd ones rise to 202, so the last of the five, on
            // the axis, is a hanging spike shared by both halves.
            const double tips[] = {204, 228, 252, 276, 300};
            for (int i = 0; i < 5; ++i) half.push_back({tips[i], i % 2 == 0 ? 236.0 : 202.0, true});
        } else if (style == "curly") {
            // x takes the values 206, 230, 254 and 278. Each gives a sharp notch at y = 206 and a
            // round curl 12 units further on, and the point on the axis closes the last curl.
            for (double x = 206; x < 300; x += 24) {
                half.push_back({x, 206, true});
                half.push_back({x + 12, 226});
            }
            half.push_back({300, 206, true});
        } else {
            half.push_back({208, 222, true});
            half.push_back({250, 226});
            half.push_back({300, 228, true});
        }
        outline = Symmetric(half);
    }
    d.Shape(outline, s);
    const auto strand = Stroked(hair.Outline(), 2.5, Tint::Base, 0.8);
    d.Path("M300 100Q262 150 246 216", strand);
    d.Path("M300 100Q338 150 354 216", strand);
    d.Path("M232 116Q200 170 186 260", strand);
    d.Path("M368 116Q400 170 414 260", strand);
    d.Path("M226 142Q248 124 272 118", Stroked(kWhite, 9, Tint::Shine, 0.45));
    d.Path("M328 118Q352 124 374 142", Stroked(kWhite, 9, Tint::Shine, 0.45));
    // Painted last so that the tuft covers the crown's outline. zigzag gets it in addition to its
    // own fringe.
    if (style == "ahoge" || style == "zigzag") d.Path("M292 92Q312 46 330 62Q312 66 306 92Z", s);
}

void DollPainter::BackHair(Drawing& d, const Look& look) const {
    const auto hair = C(look.colour.empty() ? "brown" : look.colour);
    const auto s = Filled(hair, Tint::Base, 3.5);
    const auto shade = Flat(hair.Darker(0.18), Tint::Shade);
    const std::string& style = look.style;
    // Left half of the hair from the crown to (150, 270). withEnd copies it and appends a style's
    // lower edge, whose last point must lie on the axis for the two halves to join.
    const std::vector<Pt> cap = {{300, 84}, {226, 92}, {174, 128}, {152, 196}, {150, 270}};
    auto withEnd = [&](std::vector<Pt> end) {
        auto half = cap;
        half.insert(half.end(), end.begin(), end.end());
        return Symmetric(half);
    };
    if (style == "bob") {
        d.Shape(withEnd({{152, 330}, {166, 376, true}, {220, 388}, {300, 392}}), s);
    } else if (style == "short") {
        d.Shape(withEnd({{160, 300, true}, {220, 320}, {300, 330}}), s);
    } else if (style == "twintails" || style == "buns") {
        // The same cap as short, with tails or buns added in front of it. The ties follow, in a
        // fixed colour and without the hair's tint tag.
        d.Shape(withEnd({{160, 300, true}, {220, 320}, {300, 330}}), s);
        const auto tie = C("berry");
        if (style == "twintails") {
            const std::vector<Pt> tail = {{176, 186}, {128, 226}, {104, 330}, {106, 450}, {120, 570},
                                          {142, 650, true}, {156, 560}, {164, 440}, {178, 330}, {196, 240}};
            Both(d, tail, s);
            d.Path("M134 300Q126 420 140 560", Stroked(hair.Outline(), 2.5, Tint::Base, 0.7));
            d.Path("M466 300Q474 420 460 560", Stroked(hair.Outline(), 2.5, Tint::Base, 0.7));
            d.Circle(170, 196, 14, Filled(tie));
            d.Circle(430, 196, 14, Filled(tie));
        } else {
            d.Circle(204, 98, 46, s);
            d.Circle(396, 98, 46, s);
            d.Path("M180 90Q204 70 228 90", Stroked(kWhite, 6, Tint::Shine, 0.45));
            d.Path("M372 90Q396 70 420 90", Stroked(kWhite, 6, Tint::Shine, 0.45));
            d.Ellipse(222, 136, 18, 9, Filled(tie), -30);
            d.Ellipse(378, 136, 18, 9, Filled(tie), 30);
        }
    } else {
        const bool wavy = style == "wavy";
        const double end = style == "long" ? 700 : 600;
        std::vector<Pt> tail;
        // For wavy, the side points alternate between x = 134 and 146: y = 340, 460 and 580 leave
        // 100 when divided by 120, while 400 and 520 leave 40. This depends on starting at 340 and
        // stepping by 60, so change those values together.
        for (double y = 340; y < end; y += 60) tail.push_back({(wavy && static_cast<int>(y) % 120 == 100) ? 134.0 : 146.0, y});
        for (Pt p : {Pt{154, end, true}, Pt{196, end - 16}, Pt{240, end + 4}, Pt{300, end - 6}}) tail.push_back(p);
        d.Shape(withEnd(tail), s);
        d.Path("M176 320Q168 480 186 " + Num(end - 30), Stroked(hair.Outline(), 2.5, Tint::Base, 0.7));
        d.Path("M424 320Q432 480 414 " + Num(end - 30), Stroked(hair.Outline(), 2.5, Tint::Base, 0.7));
    }
    // Added for every style. It spans x 188 to 412 and y 190 to 310, inside the head's outline, so
    // it shows only where no head is laid over the hair.
    d.Ellipse(300, 250, 112, 60, shade);
}

// ------------------------------------------------------------------------------------------ clothes

void DollPainter::Print(Drawing& d, const std::vector<Pt>& area, const Look& look, Tint tint) const {
    const auto& p = look.pattern;
    if (p.empty() || p == "plain") return;
    // Untinted cloth is patterned in its second colour. Tinted cloth uses a darker version of its
    // own colour, tagged Tint::Shade, so the pattern belongs with the cloth when that is
    // recoloured.
    const auto ink = tint == Tint::None ? C(look.colour2.empty() ? "white" : look.colour2) : C(look.colour).Darker(0.2);
    const auto style = Flat(ink, tint == Tint::None ? Tint::None : Tint::Shade, tint == Tint::None ? 0.9 : 1);
    // Starts inverted so that the first point sets both limits. With an empty area top stays above
    // bottom in value and neither loop below runs.
    double top = 1e9, bottom = -1e9;
    for (const auto& q : area) {
        top = std::min(top, q.y);
        bottom = std::max(bottom, q.y);
    }
    if (p == "stripes") {
        // Bands are 10 high and repeat every 26. The upper and lower edges are measured separately
        // so that the ends follow the garment's slant, with 3 units kept free at each side. Spans
        // under 10 are skipped, since the margins would leave less than 4.
        for (double y = top + 16; y + 10 < bottom - 4; y += 26) {
            const auto [a0, a1] = SpanAt(area, y);
            const auto [b0, b1] = SpanAt(area, y + 10);
            if (a1 - a0 < 10 || b1 - b0 < 10) continue;
            d.Polygon({{a0 + 3, y}, {a1 - 3, y}, {b1 - 3, y + 10}, {b0 + 3, y + 10}}, style);
        }
        return;
    }
    int row = 0;
    // Rows are 28 apart and motifs 30 apart. Odd rows start 26 from the left edge instead of 12,
    // close to half a step, which staggers them. x0 is measured anew for each row, so the columns
    // shift with the garment's edge.
    for (double y = top + 18; y < bottom - 8; y += 28, ++row) {
        const auto [x0, x1] = SpanAt(area, y);
        for (double x = x0 + (row % 2 ? 26 : 12); x < x1; x += 30) {
            const double r = 6;
            bool inside = true;
            // A motif is drawn whole or not at all: four probes 9 units from its centre must all
            // lie inside the area. That leaves 3 units round a dot of radius 6. Pattern names
            // other than hearts and stars end up as dots.
            for (Pt probe : {Pt{x - r - 3, y}, Pt{x + r + 3, y}, Pt{x, y - r - 3}, Pt{x, y + r + 3}})
                inside = inside && Inside(area, probe);
            if (!inside) continue;
            if (p == "hearts") d.Path(HeartPath(x, y, 7), style);
            else if (p == "stars") d.Polygon(Star(x, y, 8, 3.5), style);
            else d.Circle(x, y, r, style);
        }
    }
}

void DollPainter::Top(Drawing& d, const Look& look) const {
    const auto cloth = C(look.colour.empty() ? "pink" : look.colour);
    const auto accent = C(look.colour2.empty() ? "white" : look.colour2);
    const auto s = Filled(cloth);
    const std::string& style = look.style;
    const bool longSleeves = style == "sweater" || style == "hoodie";
    const double hem = style == "crop" ? 524 : 574;
    // Height of the neckline at centre front, where a larger value is a lower cut. hem above does
    // not reach the dress, which sets its own lower edge.
    const double neck = style == "sailor" ? 452 : (style == "camisole" ? 442 : 414);

    // Sleeves go down before the body, which then covers their inner edge at the shoulder. The
    // right cuff's x mirrors the left one's far side: 600 - 192 - 38 = 370.
    if (longSleeves) {
        const std::vector<Pt> sleeve = {{238, 406}, {218, 422}, {204, 470}, {196, 540}, {192, 610}, {194, 626},
                                        {228, 628}, {230, 600}, {234, 540}, {240, 480}, {246, 440}};
        Both(d, sleeve, s);
        d.Rect(192, 606, 38, 22, 8, Filled(cloth.Darker(0.12)));
        d.Rect(370, 606, 38, 22, 8, Filled(cloth.Darker(0.12)));
    } else if (style != "camisole") {
        const bool puff = style == "blouse";
        const std::vector<Pt> sleeve = puff ? std::vector<Pt>{{240, 404}, {212, 416}, {198, 452}, {204, 482}, {230, 486}, {244, 446}}
                                            : std::vector<Pt>{{238, 406}, {218, 422}, {204, 456}, {198, 486}, {230, 494}, {236, 472}, {244, 444}};
        Both(d, sleeve, s);
    }
    // The third value makes the centre point sharp for the sailor's V and smooth for the other
    // necklines. The camisole then goes straight to (248, 440), leaving the shoulders bare for the
    // straps added later.
    std::vector<Pt> half = {{300, neck, style == "sailor"}};
    if (style == "camisole") {
        half.push_back({248, 440, true});
    } else {
        half.push_back({276, 396});
        half.push_back({248, 404});
        half.push_back({236, 416});
    }
    for (Pt p : {Pt{236, 446}, Pt{242, 480}, Pt{250, 526}}) half.push_back(p);
    if (style == "dress") {
        for (Pt p : {Pt{240, 580}, Pt{222, 650}, Pt{208, 700, true}, Pt{250, 712}, Pt{300, 716}}) half.push_back(p);
    } else {
        for (Pt p : {Pt{250, hem - 16}, Pt{246, hem, true}, Pt{272, hem + 4}, Pt{300, hem + 6}}) half.push_back(p);
    }
    const auto body = Symmetric(half);
    d.Shape(body, s);
    // Printed before the trims so that collars, straps, buttons and pockets lie on top of the
    // pattern. The sleeves stay plain because only the body outline is passed.
    Print(d, body, look, Tint::None);
    if (style == "camisole") {
        d.Line(262, 442, 270, 398, Stroked(cloth.Outline(), 6));
        d.Line(338, 442, 330, 398, Stroked(cloth.Outline(), 6));
    }
    if (style == "blouse") {
        Both(d, {{300, 416}, {284, 402}, {264, 404}, {258, 422}, {274, 438}, {298, 432}}, Filled(accent));
        d.Circle(300, 470, 5, Filled(accent));
        d.Circle(300, 510, 5, Filled(accent));
    } else if (style == "sailor") {
        Both(d, {{300, 452, true}, {272, 398}, {244, 410, true}, {250, 446}, {294, 470, true}}, Filled(accent));
        Bow(d, 300, 464, 18, C("red"));
    } else if (style == "hoodie") {
        d.Ellipse(300, 404, 50, 14, Filled(cloth.Darker(0.12)));
        d.Line(290, 410, 286, 450, Stroked(accent, 3));
        d.Line(310, 410, 314, 450, Stroked(accent, 3));
        d.Rect(262, 508, 76, 40, 14, Filled(cloth.Darker(0.08)));
    } else if (style == "sweater") {
        d.Rect(246, 552, 108, 24, 8, Filled(cloth.Darker(0.12)));
        for (double x = 256; x < 350; x += 12) d.Line(x, 556, x, 572, Stroked(cloth.Darker(0.3), 2));
    } else if (style == "tee") {
        d.Path(HeartPath(300, 478, 18), Filled(accent));
    } else if (style == "dress") {
        d.Rect(250, 522, 100, 16, 6, Filled(accent));
        Bow(d, 300, 530, 14, accent);
    } else if (style == "crop") {
        d.Path("M256 " + Num(hem - 8) + "Q300 " + Num(hem + 2) + " 344 " + Num(hem - 8), Stroked(accent, 4));
    }
}

void DollPainter::Skirt(Drawing& d, const Look& look, int id) const {
    const auto cloth = C(look.colour.empty() ? "lilac" : look.colour);
    const auto s = Filled(cloth);
    const double lengths[] = {636, 700, 780};
    // Consecutive ids cycle through the lengths: 6, 7 and 8 give 636, 700 and 780. The tutu uses
    // its own layer heights instead.
    const double hem = lengths[id % 3];
    const std::string& style = look.style;
    std::vector<Pt> half;
    if (style == "pencil") {
        half = {{300, 538}, {254, 538, true}, {246, 580}, {248, hem - 20}, {252, hem, true}, {300, hem + 4}};
    } else if (style == "tutu") {
        for (int layer = 2; layer >= 0; --layer) {
            const double h = 632 - layer * 18;
            const double w = 126 - layer * 14;
            auto edge = Scallops(kAxis - w, kAxis + w, h, 8, 14);
            // The order is right waist, left waist, then the scallops from left to right, which
            // leads back to the start without the outline crossing itself.
            std::vector<Pt> shape = {{kAxis + 48, 538, true}, {kAxis - 48, 538, true}};
            shape.insert(shape.end(), edge.begin(), edge.end());
            d.Shape(shape, Filled(cloth.Lighter(0.12 * layer)));
        }
        d.Rect(250, 532, 100, 18, 8, Filled(cloth.Darker(0.15)));
        // Leaves before the shared code, so a tutu gets no printed pattern.
        return;
    } else {
        const double flare = style == "tiered" ? 64 : 76;
        // The hem widens with length. At 700 with a flare of 76 its left corner sits at 300 - 76 -
        // 80 * 0.22 = 206.4.
        half = {{300, 538}, {254, 538, true}, {244, 580}, {kAxis - flare - (hem - 620) * 0.22, hem, true}};
        if (style == "pleated") {
            // Steps of 18 against a cycle of 36 alternate the hem between 8 and 0 units lower.
            // With the corner at 206.4, x starts at 224.4 and the remainders run 8, 26, 8, 26, 8.
            for (double x = kAxis - flare - (hem - 620) * 0.22 + 18; x < kAxis; x += 18)
                half.push_back({x, hem + (static_cast<int>(x) % 36 < 18 ? 8.0 : 0.0), true});
        } else {
            half.push_back({260, hem + 8});
        }
        half.push_back({300, hem + 10});
    }
    const auto body = Symmetric(half);
    d.Shape(body, s);
    Print(d, body, look, Tint::None);
    // Seven fold lines fan out from 12 units apart under the waistband to 26 apart at the hem,
    // matching the skirt's flare.
    if (style == "pleated")
        for (double k = -3; k <= 3; ++k)
            d.Line(kAxis + k * 12, 556, kAxis + k * 26, hem, Stroked(cloth.Outline(), 2, Tint::None, 0.6));
    // Ruffles divide the height from 580 to the hem into thirds; for a hem of 700 they lie at 620
    // and 660. SpanAt fits each to the skirt's width at its height, less 2 units per side.
    if (style == "tiered")
        for (double y = 580 + (hem - 580) / 3; y < hem; y += (hem - 580) / 3) {
            const auto [x0, x1] = SpanAt(body, y);
            d.Path(Polyline(Scallops(x0 + 2, x1 - 2, y, 6, 8), false), Stroked(cloth.Outline(), 2.5));
        }
    // The waistband is last so that it covers the upper edge and the start of anything drawn on
    // the cloth.
    d.Rect(250, 532, 100, 20, 8, Filled(cloth.Darker(0.15)));
}

void DollPainter::Trousers(Drawing& d, const Look& look) const {
    const auto cloth = C(look.colour.empty() ? "denim" : look.colour);
    const auto s = Filled(cloth);
    const std::string& style = look.style;
    const double hem = style == "shorts" ? 640 : (style == "capri" ? 790 : 896);
    const double wide = style == "wide" ? 34 : 8;
    // The hem corners are read from the leg's own edges, so each length follows the leg: the outer
    // side is set out by wide and the inner one by 4. At 896 the outer edge is about 257.2, which
    // puts a regular trouser corner near 249.2.
    const std::vector<Pt> half = {{300, 538}, {254, 538, true}, {244, 600}, {EdgeAt(kLegOuter, hem) - wide, hem, true},
                                  {EdgeAt(kLegInner, hem) + 4, hem, true}, {301, 636, true}};
    const auto body = Symmetric(half);
    d.Shape(body, s);
    Print(d, body, look, Tint::None);
    d.Rect(250, 532, 100, 18, 6, Filled(cloth.Darker(0.12)));
    const auto seam = Stroked(cloth.Outline(), 2, Tint::None, 0.7);
    if (style == "jeans" || style == "capri") {
        d.Path("M258 556Q270 578 290 560", seam);
        d.Path("M342 556Q330 578 310 560", seam);
        d.Line(EdgeAt(kLegOuter, 700) + 4, 640, EdgeAt(kLegOuter, hem) + 2, hem - 6, seam);
        d.Line(600 - EdgeAt(kLegOuter, 700) - 4, 640, 600 - EdgeAt(kLegOuter, hem) - 2, hem - 6, seam);
    }
    if (style == "shorts" || style == "capri" || style == "joggers") {
        // Cuff width from the outer hem corner to the inner one. Rect takes a left edge, so the
        // right cuff starts at the mirror of the left cuff's right end. For shorts the left cuff
        // runs from about 235.1 to 303.5 and the right one starts at 296.5.
        const double w = EdgeAt(kLegInner, hem) + 4 - (EdgeAt(kLegOuter, hem) - wide);
        d.Rect(EdgeAt(kLegOuter, hem) - wide, hem - 16, w, 18, 6, Filled(cloth.Darker(0.12)));
        d.Rect(600 - EdgeAt(kLegInner, hem) - 4, hem - 16, w, 18, 6, Filled(cloth.Darker(0.12)));
    }
    if (style == "overalls") {
        // The bib reaches down to y = 540 and overlaps the waistband that starts at 532, so no gap
        // shows between them.
        d.Rect(262, 470, 76, 70, 10, Filled(cloth));
        d.Line(266, 474, 262, 404, Stroked(cloth.Outline(), 8));
        d.Line(334, 474, 338, 404, Stroked(cloth.Outline(), 8));
        d.Circle(270, 482, 5, Filled(kGold));
        d.Circle(330, 482, 5, Filled(kGold));
    }
}

void DollPainter::Coat(Drawing& d, const Look& look) const {
    const std::string& style = look.style;
    // A style that draws nothing, leaving the item's drawing empty.
    if (style == "none") return;
    const auto cloth = C(look.colour.empty() ? "sky" : look.colour);
    const auto accent = C(look.colour2.empty() ? "cream" : look.colour2);
    const auto s = Filled(cloth, Tint::Base, 3.5);
    // Darker parts are tagged Tint::Shade beside the Tint::Base cloth, while buttons, bow and
    // buckle carry no tag. The width of 0 leaves these parts without an outline of their own.
    const auto shade = Filled(cloth.Darker(0.12), Tint::Shade, 0);
    const double hem = style == "trench" ? 740 : (style == "cardigan" ? 590 : (style == "cape" ? 620 : 640));
    if (style == "cape") {
        const std::vector<Pt> half = {{296, 398, true}, {262, 400}, {224, 420}, {198, 480}, {184, 560}, {178, hem, true},
                                      {236, hem + 14}, {292, hem + 10, true}, {294, 440}};
        // The cape hangs over the arms, so this branch returns before sleeves, panels, print and
        // buttons.
        Both(d, half, s);
        d.Ellipse(300, 402, 52, 14, Filled(cloth.Darker(0.1), Tint::Shade));
        Bow(d, 300, 410, 18, accent);
        return;
    }
    const std::vector<Pt> sleeve = {{238, 402}, {214, 418}, {200, 470}, {192, 540}, {188, 612}, {190, 632},
                                    {230, 634}, {232, 600}, {236, 540}, {242, 480}, {248, 440}};
    Both(d, sleeve, s);
    Both(d, {{188, 612, true}, {230, 612, true}, {230, 634, true}, {190, 634, true}}, shade);
    // The panel stops at x = 290, which leaves a 20-unit opening between it and its mirror image
    // for the clothes beneath to show through.
    const std::vector<Pt> panel = {{282, 396, true}, {248, 402}, {234, 414}, {232, 450}, {238, 500}, {236, 560},
                                   {230, hem, true}, {290, hem + 4, true}, {290, 470}, {286, 430}};
    Both(d, panel, s);
    // Each panel is printed separately so that no stripe or motif crosses the opening. Rows are
    // measured from each panel's own left edge, so the right side is not a mirror image of the
    // left.
    Print(d, panel, look, Tint::Base);
    Print(d, Mirrored(panel), look, Tint::Base);
    if (style == "blazer" || style == "trench") {
        Both(d, {{282, 398, true}, {262, 404}, {256, 434}, {290, 486, true}, {288, 440}}, Filled(cloth.Darker(0.1), Tint::Shade));
        Both(d, {{244, hem - 70}, {274, hem - 70}, {274, hem - 40}, {244, hem - 40}}, shade);
    }
    if (style == "trench") {
        // The belt reaches across both panels and closes the opening at the waist, so it has to
        // come after them.
        d.Rect(232, 540, 136, 18, 4, Filled(cloth.Darker(0.1), Tint::Shade));
        d.Rect(290, 536, 20, 26, 4, Filled(kGold));
    }
    if (style == "cardigan")
        Both(d, {{282, 398, true}, {290, 398, true}, {290, hem + 4, true}, {280, hem, true}}, shade);
    if (style == "puffer")
        for (double y = 450; y < hem; y += 44) {
            d.Path("M236 " + Num(y) + "Q262 " + Num(y + 6) + " 288 " + Num(y), Stroked(cloth.Outline(), 2.5, Tint::Base));
            d.Path("M364 " + Num(y) + "Q338 " + Num(y + 6) + " 312 " + Num(y), Stroked(cloth.Outline(), 2.5, Tint::Base));
        }
    // Buttons sit on the left panel only, every 50 units and stopping at least 20 above the hem:
    // 470, 520 and 570 for a hem of 640. They come last so that print and trims cannot cover them.
    for (double y = 470; y < hem - 20; y += 50) d.Circle(280, y, 6, Filled(accent));
}

void DollPainter::Socks(Drawing& d, const Look& look) const {
    const auto cloth = C(look.colour.empty() ? "white" : look.colour);
    const auto accent = C(look.colour2.empty() ? "pink" : look.colour2);
    const std::string& style = look.style;
    const double top = style == "ankle" ? 868 : (style == "knee" ? 740 : (style == "thigh" ? 650 : 830));
    auto piece = LegPiece(top, 904, 2);
    const std::vector<Pt> foot = {{246, 916}, {258, 928}, {282, 929}, {296, 920}};
    // Splices the foot in at the middle of the list, between LegPiece's outer and inner bottom
    // corners. foot therefore runs from the outer side to the inner; reversed, the outline would
    // cross itself.
    piece.insert(piece.begin() + static_cast<long>(piece.size() / 2), foot.begin(), foot.end());
    const auto s = Filled(cloth);
    Both(d, piece, s);
    Print(d, piece, look, Tint::None);
    Print(d, Mirrored(piece), look, Tint::None);
    // These are the offsets LegPiece applied for a widen of 2, 2 outside and 1 inside, so the
    // cuff's ends meet the sock's upper corners. Change them together.
    const double l0 = EdgeAt(kLegOuter, top) - 2, l1 = EdgeAt(kLegInner, top) + 1;
    if (style == "frilly") {
        // side is 0 for the left sock and 1 for the right. Scallops is given x from left to right,
        // so on the right sock the mirrored l1 comes first. The extra 4 units fall on the outer
        // side of each leg.
        for (double side : {0.0, 1.0}) {
            auto edge = Scallops(side ? 600 - l1 : l0 - 4, side ? 600 - l0 + 4 : l1, top + 10, 4, 9);
            // The two upper corners, one at each end, turn the open scalloped edge into a closed
            // band.
            edge.insert(edge.begin(), {side ? 600 - l1 : l0 - 4, top - 4, true});
            edge.push_back({side ? 600 - l0 + 4 : l1, top - 4, true});
            d.Shape(edge, Filled(accent));
        }
    } else {
        d.Rect(l0, top, l1 - l0, 12, 4, Filled(accent));
        d.Rect(600 - l1, top, l1 - l0, 12, 4, Filled(accent));
    }
    if (style == "bow" || style == "knee") {
        Bow(d, l0 + 6, top + 8, 10, accent);
        Bow(d, 600 - l0 - 6, top + 8, 10, accent);
    }
}

void DollPainter::Shoes(Drawing& d, const Look& look) const {
    const auto leather = C(look.colour.empty() ? "berry" : look.colour);
    const auto accent = C(look.colour2.empty() ? "white" : look.colour2);
    const auto s = Filled(leather);
    const std::string& style = look.style;
    std::vector<Pt> shoe = {{246, 896}, {240, 914}, {246, 932}, {268, 938}, {292, 936}, {302, 926}, {298, 904},
                            {286, 896}};
    if (style == "boots" || style == "tallboots") {
        const double top = style == "tallboots" ? 730 : 820;
        auto shaft = LegPiece(top, 900, 5);
        // LegPiece already supplies the ankle, so only points 1 to 5 of the shoe go in at the
        // middle of its list. Adding the ankle points too would fold the outline back into the
        // shaft.
        shaft.insert(shaft.begin() + static_cast<long>(shaft.size() / 2), shoe.begin() + 1, shoe.begin() + 6);
        Both(d, shaft, s);
        const double l0 = EdgeAt(kLegOuter, top) - 5, l1 = EdgeAt(kLegInner, top) + 3;
        d.Rect(l0, top, l1 - l0, 14, 5, Filled(accent));
        d.Rect(600 - l1, top, l1 - l0, 14, 5, Filled(accent));
        // Boots leave here, as sandals do below, and so skip the pale gloss strokes at the end.
        return;
    }
    if (style == "sandals") {
        Both(d, {{242, 926}, {300, 926}, {302, 938}, {244, 940}}, s);
        d.Line(250, 906, 292, 916, Stroked(leather.Outline(), 6));
        d.Line(308, 916, 350, 906, Stroked(leather.Outline(), 6));
        d.Circle(272, 910, 6, Filled(accent));
        d.Circle(328, 910, 6, Filled(accent));
        return;
    }
    Both(d, shoe, s);
    if (style == "sneakers") {
        // The sole goes over the finished shoe to cover its lower edge, and the laces follow. On
        // the right shoe each x is taken as 600 - x, which also flips the slant of the laces.
        Both(d, {{240, 922, true}, {302, 922, true}, {300, 934}, {268, 940}, {244, 934}}, Filled(kWhite));
        for (double x : {262.0, 274.0, 286.0}) {
            d.Line(x - 4, 902, x + 4, 910, Stroked(accent, 3));
            d.Line(600 - x + 4, 902, 600 - x - 4, 910, Stroked(accent, 3));
        }
    } else if (style == "maryjane") {
        d.Line(252, 900, 294, 902, Stroked(leather.Darker(0.2), 5));
        d.Line(306, 902, 348, 900, Stroked(leather.Darker(0.2), 5));
        d.Circle(290, 902, 5, Filled(kGold));
        d.Circle(310, 902, 5, Filled(kGold));
    } else {
        Bow(d, 272, 902, 9, accent);
        Bow(d, 328, 902, 9, accent);
    }
    d.Path("M248 904Q270 896 294 904", Stroked(kWhite, 4, Tint::None, 0.5));
    d.Path("M352 904Q330 896 306 904", Stroked(kWhite, 4, Tint::None, 0.5));
}

void DollPainter::Bag(Drawing& d, const Look& look) const {
    const auto c = C(look.colour.empty() ? "peach" : look.colour);
    const auto accent = C(look.colour2.empty() ? "cream" : look.colour2);
    const auto s = Filled(c);
    const std::string& style = look.style;
    // These two are centred at x = 390, beside the hand that Body draws at 389. The remaining
    // styles hang from a strap that crosses the chest to the opposite hip.
    if (style == "handbag" || style == "tote") {
        const bool tote = style == "tote";
        const double top = tote ? 560 : 652;
        if (tote) {
            d.Line(352, 410, 372, top, Stroked(c.Outline(), 6));
            d.Line(358, 410, 420, top, Stroked(c.Outline(), 6));
        } else {
            d.Path("M370 656Q388 606 410 656", Stroked(c.Outline(), 7));
        }
        const double w = tote ? 80 : 56, h = tote ? 96 : 52;
        // The upper edge is 4 units narrower at each side than the lower one, and the bottom sags
        // by 3. A tote runs from x = 354 to 426 at the top and from 350 to 430 at the bottom.
        d.Shape({{390 - w / 2 + 4, top, true}, {390 + w / 2 - 4, top, true}, {390 + w / 2, top + h, true}, {390, top + h + 3},
                 {390 - w / 2, top + h, true}},
                s);
        d.Path(HeartPath(390, top + h / 2, tote ? 14 : 10), Filled(accent));
        return;
    }
    // The strap is drawn first and ends at (240, 590). The bags below are placed round or just
    // under that point, so moving one means moving the other.
    d.Line(346, 404, 240, 590, Stroked(c.Outline(), 6));
    if (style == "heart") {
        d.Path(HeartPath(232, 624, 44), s);
        d.Path("M214 606Q222 598 232 604", Stroked(kWhite, 4, Tint::None, 0.6));
    } else if (style == "round") {
        d.Circle(232, 624, 40, s);
        d.Path("M196 620Q232 640 268 620", Stroked(c.Outline(), 2.5));
        d.Path("M198 638Q232 656 266 638", Stroked(c.Outline(), 2.5));
        Bow(d, 232, 592, 12, accent);
    } else if (style == "bunny") {
        d.Ellipse(214, 578, 10, 26, s, -12);
        d.Ellipse(250, 578, 10, 26, s, 12);
        d.Circle(232, 624, 38, s);
        d.Circle(220, 618, 4, Flat(kInk));
        d.Circle(244, 618, 4, Flat(kInk));
        d.Ellipse(232, 632, 6, 4, Flat(kBlush));
    } else {
        d.Rect(194, 596, 80, 60, 14, s);
        d.Path("M194 612Q234 640 274 612L274 606Q234 594 194 606Z", Filled(c.Darker(0.1)));
        d.Circle(234, 624, 6, Filled(kGold));
    }
}

void DollPainter::FaceDecoration(Drawing& d, const Look& look) const {
    const auto c = C(look.colour.empty() ? "pink" : look.colour);
    const std::string& style = look.style;
    if (style == "glasses" || style == "sunglasses") {
        const bool dark = style == "sunglasses";
        // 252 and 348 are the eye centres that Face uses, so glasses stay on the eyes only while
        // both methods agree. The dark lens goes down before its rim, which keeps the rim clear.
        for (double ex : {252.0, 348.0}) {
            if (dark) d.Circle(ex, 266, 34, Flat(Colour::Hex("4a4058"), Tint::None, 0.82));
            d.Circle(ex, 266, 34, Stroked(c.Darker(0.2), 5));
        }
        d.Path("M286 262Q300 252 314 262", Stroked(c.Darker(0.2), 5));
    } else if (style == "heartglasses") {
        for (double ex : {252.0, 348.0}) d.Path(HeartPath(ex, 266, 36), Style{c.Css(), c.Darker(0.25).Css(), 5, 0.75});
        d.Path("M286 258Q300 250 314 258", Stroked(c.Darker(0.25), 5));
    } else if (style == "freckles") {
        for (auto [x, y] : {std::pair{214.0, 300.0}, {228, 310}, {240, 298}, {360, 298}, {372, 310}, {386, 300}})
            d.Circle(x, y, 3.5, Flat(Colour::Hex("c98a6a"), Tint::None, 0.8));
    } else if (style == "hearts") {
        d.Path(HeartPath(218, 304, 12), Flat(c));
        d.Path(HeartPath(382, 304, 12), Flat(c));
    } else if (style == "bandaid") {
        // The plaster has fixed colours, so the look's colour has no effect on this style.
        d.Rect(350, 288, 46, 18, 8, Filled(Colour::Hex("f3d2b0")));
        d.Rect(366, 290, 14, 14, 2, Flat(Colour::Hex("e8bb93")));
    } else if (style == "whiskers") {
        for (double k : {-1.0, 1.0}) {
            d.Line(300 + k * 70, 300, 300 + k * 122, 290, Stroked(kInk, 3));
            d.Line(300 + k * 70, 310, 300 + k * 124, 314, Stroked(kInk, 3));
        }
        d.Ellipse(300, 302, 7, 5, Flat(kLip));
    } else if (style == "flower") {
        for (int i = 0; i < 5; ++i) {
            // 1.2566 radians is a fifth of a full turn, so five petals close the ring. The centre
            // is drawn last, over their inner edges.
            const double a = i * 1.2566;
            d.Circle(376 + 12 * std::cos(a), 224 + 12 * std::sin(a), 9, Filled(c));
        }
        d.Circle(376, 224, 7, Filled(kGold));
    } else {
        d.Polygon(Star(216, 300, 14, 6), Filled(c));
        d.Polygon(Star(386, 302, 10, 4.5), Filled(c));
        d.Polygon(Star(398, 226, 8, 3.5), Filled(kGold));
    }
}

void DollPainter::Accessory(Drawing& d, const Look& look) const {
    const auto c = C(look.colour.empty() ? "berry" : look.colour);
    const auto accent = C(look.colour2.empty() ? "white" : look.colour2);
    const auto s = Filled(c);
    const std::string& style = look.style;
    if (style == "beret") {
        d.Ellipse(262, 110, 96, 36, s, -12);
        d.Path("M256 78Q262 62 270 76", Stroked(c.Outline(), 5));
    } else if (style == "crown" || style == "tiara") {
        const double h = style == "crown" ? 56 : 34;
        // Side peaks rise by h, the middle one by 1.1 * h, and the dips between them by 0.55 * h.
        // For a crown that puts them at y = 56, 50.4 and 81.2. The metal is gold whatever the look
        // says; its colours reach only the gems.
        d.Polygon({{246, 112}, {240, 112 - h}, {270, 112 - h * 0.55}, {300, 112 - h * 1.1}, {330, 112 - h * 0.55},
                   {360, 112 - h}, {354, 112}},
                  Filled(kGold));
        d.Circle(300, 100 - h * 0.3, 7, Filled(c));
        d.Circle(262, 104, 5, Filled(accent));
        d.Circle(338, 104, 5, Filled(accent));
    } else if (style == "catears" || style == "bunnyears") {
        const bool cat = style == "catears";
        // The headband comes first so that the ears cover it where they meet. Below, k is -1 or 1
        // and flips the offsets from the axis, and for bunny ears the tilt too.
        d.Path("M186 170Q300 60 414 170", Stroked(c.Outline(), 9));
        for (double k : {-1.0, 1.0}) {
            if (cat) {
                d.Polygon({{300 + k * 56, 96}, {300 + k * 106, 46}, {300 + k * 118, 122}}, s);
                d.Polygon({{300 + k * 72, 96}, {300 + k * 104, 64}, {300 + k * 110, 112}}, Flat(kBlush));
            } else {
                d.Ellipse(300 + k * 50, 40, 20, 56, s, k * 10);
                d.Ellipse(300 + k * 50, 44, 9, 40, Flat(kBlush), k * 10);
            }
        }
    } else if (style == "flowercrown") {
        for (int i = 0; i < 7; ++i) {
            // The angles run from 3.4 to 6.1 radians. As y grows downwards, that is the upper arc
            // of the circle, and the fourth flower, at 4.75, sits almost at its top. Even flowers
            // take the accent colour and odd ones the main colour.
            const double a = 3.4 + i * 0.45;
            const double x = 300 + 120 * std::cos(a), y = 214 + 120 * std::sin(a);
            const auto petal = Filled(i % 2 ? c : accent);
            for (int k = 0; k < 5; ++k) d.Circle(x + 9 * std::cos(k * 1.2566), y + 9 * std::sin(k * 1.2566), 8, petal);
            d.Circle(x, y, 6, Filled(kGold));
        }
    } else if (style == "sunhat" || style == "witch") {
        if (style == "sunhat") {
            // Brim, dome, band, bow: the band has to follow the first two because it covers the
            // line where they join.
            d.Ellipse(300, 130, 196, 40, s);
            d.Ellipse(300, 112, 106, 64, s);
            d.Rect(196, 112, 208, 20, 8, Filled(accent));
            Bow(d, 384, 122, 18, accent);
        } else {
            d.Ellipse(300, 132, 190, 34, s);
            d.Path("M212 128L306 -4Q318 -8 316 8L388 128Z", s);
            d.Rect(222, 106, 156, 20, 6, Filled(accent));
        }
    } else if (style == "headphones") {
        // The band ends at y = 240, behind the pads that span 220 to 290, so they must be drawn
        // after it.
        d.Path("M176 240Q180 70 300 70Q420 70 424 240", Stroked(c.Outline(), 12));
        d.Rect(160, 220, 40, 70, 18, s);
        d.Rect(400, 220, 40, 70, 18, s);
    } else if (style == "necklace") {
        d.Path("M262 404Q300 460 338 404", Stroked(kGold, 4));
        d.Path(HeartPath(300, 446, 12), Filled(c));
    } else {
        // Names not listed above get a bow at one side. The accent circle of radius 10 lies over
        // the bow's own knot of 36 * 0.32, about 11.5, and leaves a thin rim of the main colour.
        Bow(d, 372, 118, 36, c);
        d.Circle(372, 118, 10, Filled(accent));
    }
}

}  // namespace artgen
