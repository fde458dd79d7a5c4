/*
 * Turns a room item into a picture from its category, id and name. Item picks a main and an accent
 * colour, finds the kind and size in the tables, and hands over to one routine per category; walls
 * and floors go to ScenePainter instead. The routines place shapes mostly as fractions of the
 * width and height, look for words in the name to choose variants, and paint from back to front,
 * since later shapes cover earlier ones. A kind that no branch knows ends in the routine's last,
 * general drawing.
 */
#include "RoomPainter.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "ScenePainter.h"

namespace artgen {
namespace {

// These values are compared with an item's category, and the same category number is the key into
// the roomKinds table, so they must agree with the data. Item's switch does not name kObject; its
// default branch handles it.
enum RoomCategory { kWall = 13, kFloor = 14, kFurniture = 15, kOpening = 16, kCarpet = 17, kLight = 18, kHanging = 19, kObject = 20 };

const Colour kWhite = Colour::Hex("ffffff");
const Colour kWood = Colour::Hex("d9b08c");
const Colour kGold = Colour::Hex("f6cf6a");
const Colour kInk = Colour::Hex("4e3c56");
const Colour kLeaf = Colour::Hex("9fd49a");
const Colour kGlass = Colour::Hex("cfeaf8");

// Finds the word anywhere in the name, ignoring the name's case. Only the name is lowered, so the
// word must be given in lower case. It also matches inside longer words: "star" is found in
// "Starry".
bool Has(const std::string& name, const char* word) {
    std::string lower = name;
    // Going through unsigned char matters because tolower is undefined for negative values other
    // than EOF, which a plain char could hold.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
    return lower.find(word) != std::string::npos;
}

// x0 and x1 are the outer edges of the pair, so the right leg is drawn back from x1. The legs are
// 18 units wide whatever the item's size: with x1 = 258 the right one covers 240 to 258.
void Legs(Drawing& d, double x0, double x1, double top, double bottom, const Colour& c) {
    d.Rect(x0, top, 18, bottom - top, 6, Filled(c));
    d.Rect(x1 - 18, top, 18, bottom - top, 6, Filled(c));
}

void Flower(Drawing& d, double x, double y, double r, const Colour& c) {
    // The step 1.2566 is a fifth of a full turn in radians. Petals reach 1.85 r from the centre,
    // which is the room a flower needs.
    for (int k = 0; k < 5; ++k) d.Circle(x + r * std::cos(k * 1.2566), y + r * std::sin(k * 1.2566), r * 0.85, Filled(c, Tint::None, 2));
    // The centre goes on last, covering the petals' overlapping inner parts.
    d.Circle(x, y, r * 0.6, Flat(kGold));
}

// Eyes and smile are in fixed units times s, not fractions of the item, so a caller picks s to
// suit the head it has drawn.
void Face(Drawing& d, double x, double y, double s) {
    d.Circle(x - 12 * s, y, 4 * s, Flat(kInk));
    d.Circle(x + 12 * s, y, 4 * s, Flat(kInk));
    d.Path("M" + Num(x - 6 * s) + " " + Num(y + 8 * s) + "Q" + Num(x) + " " + Num(y + 14 * s) + " " + Num(x + 6 * s) + " " + Num(y + 8 * s), Stroked(kInk, 2.5 * s));
}

}  // namespace

RoomPainter::RoomPainter(const ArtTables& tables) : tables_(tables) {}

namespace {

// Indexed by id % 8, so the list must keep eight entries, and its names must be ones the colour
// table knows.
const std::string kFallbackColours[] = {"pink", "mint", "lilac", "sky", "peach", "lemon", "cream", "coral"};

}  // namespace

// Item tests this first, because surfaces take their size from the scene and not from the
// roomKinds table.
bool RoomPainter::IsSurface(const RoomItem& item) { return item.category == kWall || item.category == kFloor; }

// Draws a wall or floor at the size the caller asks for. A category other than kWall is treated as
// a floor, so check IsSurface before calling.
Drawing RoomPainter::Surface(const RoomItem& item, double width, double height) const {
    // The colour offered as fallback depends on the id, so an item keeps its colour from run to
    // run: id 10 gives 10 % 8 = 2, "lilac".
    const auto c = tables_.ColourNamed(ColourOfName(tables_, item.name, kFallbackColours[item.id % 8]));
    const ScenePainter scenes(tables_);
    const bool wall = item.category == kWall;
    const auto pattern = PatternOfName(tables_, item.name, wall ? "stripes" : "planks");
    // A wall gets two light tints of the colour, a floor one lighter and one darker shade, so the
    // two differ even when both items have the same colour.
    return wall ? scenes.Wall(c.Lighter(0.35), c.Lighter(0.1), pattern, width, height)
                : scenes.Floor(c.Lighter(0.2), c.Darker(0.08), pattern, width, height);
}

// Builds the complete picture: colours first, then either the surface path or the kind lookup,
// then the category's own routine. The returned size is the one the drawing was laid out for, so
// the two belong together.
RoomArt RoomPainter::Item(const RoomItem& item) const {
    RoomArt art;
    const auto c = tables_.ColourNamed(ColourOfName(tables_, item.name, kFallbackColours[item.id % 8]));
    // The accent is taken three places further along the list than the fallback main colour, so
    // those two are different entries. For id 10 it is 13 % 8 = 5, "lemon", softened with a fifth
    // of white.
    const auto a = tables_.ColourNamed(kFallbackColours[(item.id + 3) % 8]).Mix(kWhite, 0.2);
    if (IsSurface(item)) {
        art.width = ScenePainter::kWidth;
        art.height = item.category == kWall ? ScenePainter::kHeight : ScenePainter::kFloorHeight;
        art.drawing = Surface(item, art.width, art.height);
        return art;
    }
    // Stays in force when the category has no entry in the table or none of its words match. No
    // routine has a branch for "box", so it leads to the general drawing, such as the cabinet for
    // furniture.
    RoomKind kind{"", "box", 300, 300};
    // The first matching row wins. An empty word matches any name, so such a row works as a
    // catch-all and must come after the specific ones; a longer word must likewise precede a
    // shorter one it contains.
    if (const auto kinds = tables_.roomKinds.find(item.category); kinds != tables_.roomKinds.end())
        for (const auto& k : kinds->second)
            if (k.word.empty() || Has(item.name, k.word.c_str())) {
                kind = k;
                break;
            }
    art.width = kind.width;
    art.height = kind.height;
    // A reference into the result: whatever the routines add lands in art directly.
    auto& d = art.drawing;
    // Rug gets no kind, because it chooses its shape from the name alone. The default branch also
    // receives any category number outside the enum.
    switch (item.category) {
        case kFurniture: Furniture(d, kind.kind, item.name, kind.width, kind.height, c, a); break;
        case kOpening: Opening(d, kind.kind, item.name, kind.width, kind.height, c, a); break;
        case kCarpet: Rug(d, item.name, kind.width, kind.height, c, a); break;
        case kLight: Light(d, kind.kind, item.name, kind.width, kind.height, c, a); break;
        case kHanging: Hanging(d, kind.kind, item.name, kind.width, kind.height, c, a); break;
        default: Object(d, kind.kind, item.name, kind.width, kind.height, c, a); break;
    }
    return art;
}

// Each kind has a branch that draws and returns, and whatever is left becomes a cabinet. Here c
// colours the main body and a the small accents such as pillows and ribbons.
void RoomPainter::Furniture(Drawing& d, const std::string& kind, const std::string& name, double w, double h,
                            const Colour& c, const Colour& a) const {
    const auto s = Filled(c, Tint::None, 5);
    if (kind == "sofa" || kind == "armchair") {
        // Legs go in first so that the seat and arms cover their tops.
        Legs(d, w * 0.14, w * 0.86, h * 0.8, h * 0.97, kWood.Darker(0.1));
        if (Has(name, "cloud")) {
            // The puffs land at 0.2, 0.4, 0.6 and 0.8 of the width. The limit 0.85 lies well clear
            // of the last one, so rounding in the repeated addition cannot change the count.
            for (double x = 0.2; x < 0.85; x += 0.2) d.Circle(w * x, h * 0.3, h * 0.22, s);
        } else if (Has(name, "heart")) {
            d.Path(HeartPath(w / 2, h * 0.42, w * 0.45), s);
        } else {
            d.Rect(w * 0.1, h * 0.06, w * 0.8, h * 0.56, 40, s);
        }
        d.Rect(w * 0.04, h * 0.46, w * 0.92, h * 0.36, 30, s);
        // The arms are painted over the seat's ends, in a slightly darker shade that sets them
        // apart from it.
        d.Rect(0, h * 0.3, w * 0.17, h * 0.54, 30, Filled(c.Darker(0.08), Tint::None, 5));
        d.Rect(w * 0.83, h * 0.3, w * 0.17, h * 0.54, 30, Filled(c.Darker(0.08), Tint::None, 5));
        // The seam divides the seat into two cushions, which is what tells a sofa from an
        // armchair.
        if (kind == "sofa") d.Line(w / 2, h * 0.5, w / 2, h * 0.78, Stroked(c.Outline(), 4));
        d.Rect(w * 0.22, h * 0.2, w * 0.2, h * 0.24, 18, Filled(a));
        return;
    }
    if (kind == "chair" || kind == "stool") {
        if (kind == "chair") d.Rect(w * 0.18, 0, w * 0.64, h * 0.5, 30, s);
        // The legs slant outwards from 0.2 to 0.14 of the width. They start at 0.55 h, behind the
        // seat painted next, which spans 0.46 h to 0.6 h.
        d.Line(w * 0.2, h * 0.55, w * 0.14, h, Stroked(kWood.Outline(), 14));
        d.Line(w * 0.8, h * 0.55, w * 0.86, h, Stroked(kWood.Outline(), 14));
        d.Rect(w * 0.06, h * 0.46, w * 0.88, h * 0.14, 16, s);
        // The control point lies below the canvas at 1.02 h, but the curve goes halfway towards
        // it: its lowest point is (0.95 + 1.02) / 2 = 0.985 h.
        if (Has(name, "rocking")) d.Path("M0 " + Num(h * 0.95) + "Q" + Num(w / 2) + " " + Num(h * 1.02) + " " + Num(w) + " " + Num(h * 0.95), Stroked(kWood.Outline(), 12));
        return;
    }
    if (kind == "table" || kind == "desk") {
        // These words give a round top on one central leg; other names get a straight board on two
        // legs. "cake" is tested again below, so a cake table is round and has a cake on it.
        if (Has(name, "round") || Has(name, "tea") || Has(name, "cake")) {
            d.Rect(w * 0.44, h * 0.25, w * 0.12, h * 0.65, 8, Filled(kWood));
            d.Ellipse(w / 2, h * 0.93, w * 0.24, h * 0.06, Filled(kWood));
            d.Ellipse(w / 2, h * 0.24, w * 0.48, h * 0.14, s);
            // The trim dips to (0.26 + 0.5) / 2 = 0.38 h, which is exactly the lowest point of the
            // table top, 0.24 h + 0.14 h, so it follows the front edge.
            d.Path("M" + Num(w * 0.04) + " " + Num(h * 0.26) + "Q" + Num(w / 2) + " " + Num(h * 0.5) + " " + Num(w * 0.96) + " " + Num(h * 0.26), Stroked(a, 8));
        } else {
            Legs(d, w * 0.06, w * 0.94, h * 0.25, h, kWood.Darker(0.05));
            d.Rect(0, h * 0.16, w, h * 0.14, 12, Filled(kWood));
            if (kind == "desk") d.Rect(w * 0.6, h * 0.3, w * 0.32, h * 0.34, 10, s);
        }
        if (Has(name, "cake")) {
            d.Rect(w * 0.36, h * 0.02, w * 0.28, h * 0.16, 10, Filled(Colour::Hex("fbd3e0"), Tint::None, 4));
            d.Circle(w / 2, h * 0.02, 10, Flat(Colour::Hex("e2627e")));
        }
        return;
    }
    if (kind == "bed") {
        // Posts and cloth go in before the bed, so they stand behind it.
        if (Has(name, "canopy")) {
            d.Line(w * 0.06, 0, w * 0.06, h, Stroked(kWood.Outline(), 14));
            d.Line(w * 0.94, 0, w * 0.94, h, Stroked(kWood.Outline(), 14));
            d.Path("M0 10Q" + Num(w / 2) + " " + Num(h * 0.3) + " " + Num(w) + " 10Z", Filled(a));
        }
        d.Rect(w * 0.04, h * 0.3, w * 0.24, h * 0.62, 30, Filled(kWood));
        if (Has(name, "star")) d.Polygon(Star(w * 0.16, h * 0.34, w * 0.12, w * 0.05), Filled(kGold));
        // From here the order builds the bed up: white mattress, cover in the main colour from 0.3
        // of the width, pillow on the part left bare, then the wooden base.
        d.Rect(w * 0.06, h * 0.56, w * 0.9, h * 0.26, 24, Filled(kWhite));
        d.Rect(w * 0.3, h * 0.5, w * 0.68, h * 0.34, 24, s);
        d.Rect(w * 0.1, h * 0.46, w * 0.2, h * 0.14, 18, Filled(kWhite));
        d.Rect(w * 0.06, h * 0.82, w * 0.9, h * 0.1, 8, Filled(kWood));
        // The upper bunk ends at 0.24 h, and the post beside it runs from there down to 0.56 h,
        // the top of the lower mattress.
        if (Has(name, "bunk")) {
            d.Rect(w * 0.06, h * 0.08, w * 0.9, h * 0.16, 16, s);
            d.Line(w * 0.9, h * 0.24, w * 0.9, h * 0.56, Stroked(kWood.Outline(), 10));
        }
        return;
    }
    if (kind == "bookshelf") {
        d.Rect(0, 0, w, h, 14, Filled(kWood, Tint::None, 5));
        for (int shelf = 0; shelf < 3; ++shelf) {
            // Shelves start at 0.06, 0.37 and 0.68 of the height and are 0.26 high, leaving 0.05
            // of wood between them.
            const double y = h * (0.06 + shelf * 0.31);
            d.Rect(w * 0.06, y, w * 0.88, h * 0.26, 6, Flat(kWood.Darker(0.15)));
            const char* books[] = {"f7a8b8", "aed581", "81d4fa", "ffe082", "ce93d8", "ffb74d"};
            // Books come in three heights, but the top offset grows by as much as the height
            // shrinks: 0.04 + 0.22 and 0.08 + 0.18 both make 0.26, so they all stand on the
            // shelf's bottom. Adding the shelf number shifts the colours from row to row.
            for (int b = 0; b < 6; ++b)
                d.Rect(w * (0.09 + b * 0.14), y + h * (0.04 + (b % 3) * 0.02), w * 0.11, h * (0.22 - (b % 3) * 0.02), 4,
                       Filled(Colour::Hex(books[(b + shelf) % 6]), Tint::None, 3));
        }
        return;
    }
    if (kind == "piano") {
        d.Rect(0, 0, w, h * 0.88, 20, Filled(c.Darker(0.1), Tint::None, 5));
        d.Rect(w * 0.04, h * 0.46, w * 0.92, h * 0.16, 6, Filled(kWhite));
        // Nine dark keys, from 0.1 to 0.9 of the width, hang from the top edge of the white strip
        // and cover a little over half its height.
        for (double x = w * 0.1; x < w * 0.92; x += w * 0.1) d.Rect(x, h * 0.46, w * 0.05, h * 0.09, 2, Flat(kInk));
        Legs(d, w * 0.06, w * 0.94, h * 0.86, h, c.Darker(0.2));
        return;
    }
    if (kind == "bathtub" || kind == "basin") {
        if (kind == "basin") {
            // The stand is painted first and the bowl over its top.
            d.Rect(w * 0.4, h * 0.4, w * 0.2, h * 0.6, 10, Filled(kWhite));
            d.Path("M0 " + Num(h * 0.2) + "L" + Num(w) + " " + Num(h * 0.2) + "Q" + Num(w) + " " + Num(h * 0.55) + " " + Num(w / 2) + " " + Num(h * 0.55) + "Q0 " + Num(h * 0.55) + " 0 " + Num(h * 0.2) + "Z", s);
            return;
        }
        // The foam circles are centred at 0.28 h, above the rim at 0.32 h. The tub painted next
        // hides their lower parts, so they seem to rise out of it.
        for (double x : {0.35, 0.55, 0.7}) d.Circle(w * x, h * 0.28, h * 0.1, Filled(kWhite, Tint::None, 3));
        d.Path("M0 " + Num(h * 0.32) + "L" + Num(w) + " " + Num(h * 0.32) + "Q" + Num(w * 0.98) + " " + Num(h * 0.85) + " " + Num(w * 0.7) + " " + Num(h * 0.85) + "L" + Num(w * 0.3) + " " + Num(h * 0.85) + "Q" + Num(w * 0.02) + " " + Num(h * 0.85) + " 0 " + Num(h * 0.32) + "Z", s);
        Legs(d, w * 0.18, w * 0.82, h * 0.82, h, kGold);
        return;
    }
    if (kind == "aquarium") {
        d.Rect(0, h * 0.1, w, h * 0.7, 16, Style{d.LinearGradient({{0, Colour::Hex("d6f1fb")}, {1, Colour::Hex("8fd0ec")}}, 0, 0, 0, 1), kGlass.Outline().Css(), 5});
        d.Ellipse(w * 0.4, h * 0.4, 40, 24, Filled(Colour::Hex("ffb74d")));
        // The tail starts 34 units from the fish's centre while the body reaches 40, so they
        // overlap. Both are in fixed units: the fish moves with the tank's size but does not grow
        // with it.
        d.Polygon({{w * 0.4 + 34, h * 0.4}, {w * 0.4 + 64, h * 0.4 - 20}, {w * 0.4 + 64, h * 0.4 + 20}}, Filled(Colour::Hex("ffb74d")));
        d.Path("M" + Num(w * 0.8) + " " + Num(h * 0.8) + "Q" + Num(w * 0.72) + " " + Num(h * 0.55) + " " + Num(w * 0.8) + " " + Num(h * 0.35), Stroked(kLeaf.Darker(0.1), 10));
        d.Rect(w * 0.05, h * 0.8, w * 0.9, h * 0.2, 10, Filled(kWood));
        return;
    }
    if (kind == "cattree") {
        // Both posts go in before the platforms, which cover their ends.
        d.Rect(w * 0.2, h * 0.2, w * 0.14, h * 0.75, 6, Filled(Colour::Hex("e8d3b0"), Tint::None, 4));
        d.Rect(w * 0.62, h * 0.45, w * 0.14, h * 0.5, 6, Filled(Colour::Hex("e8d3b0"), Tint::None, 4));
        d.Rect(0, h * 0.12, w * 0.6, h * 0.1, 20, s);
        d.Rect(w * 0.45, h * 0.4, w * 0.55, h * 0.1, 20, s);
        d.Rect(0, h * 0.9, w, h * 0.1, 20, s);
        d.Ellipse(w * 0.3, h * 0.08, w * 0.12, h * 0.06, Filled(Colour::Hex("f6c48e")));
        return;
    }
    if (kind == "beanbag" || kind == "swingchair") {
        // Beanbag and swing chair share the same seat; the swing chair adds just the rope from the
        // top of the canvas.
        if (kind == "swingchair") d.Line(w / 2, 0, w / 2, h * 0.2, Stroked(kWood.Outline(), 8));
        d.Ellipse(w / 2, h * 0.6, w * 0.46, h * 0.38, s);
        d.Ellipse(w / 2, h * 0.66, w * 0.3, h * 0.2, Filled(a));
        return;
    }
    // Cabinets: wardrobes, dressers, cupboards and the like.
    const bool drawers = Has(name, "dresser") || Has(name, "chest") || Has(name, "sideboard") || Has(name, "vanity");
    // Any kind not handled above arrives here, including the fallback "box". The legs start at
    // 0.88 h, a little above the body's lower edge at 0.9 h, so no gap shows.
    Legs(d, w * 0.06, w * 0.94, h * 0.88, h, kWood.Darker(0.1));
    d.Rect(0, 0, w, h * 0.9, 20, s);
    if (drawers) {
        for (int i = 0; i < 3; ++i) {
            // Drawers start at 0.08, 0.35 and 0.62 of the height. The last ends at 0.84, inside
            // the body, and the knob sits at half of the drawer's 0.22.
            const double y = h * (0.08 + i * 0.27);
            d.Rect(w * 0.08, y, w * 0.84, h * 0.22, 12, Filled(c.Lighter(0.15)));
            d.Circle(w / 2, y + h * 0.11, 8, Filled(kGold));
        }
    } else {
        // The doors mirror each other about the middle, and the handles at 0.44 and 0.56 sit
        // beside the gap where they meet.
        d.Rect(w * 0.06, h * 0.05, w * 0.42, h * 0.8, 12, Filled(c.Lighter(0.15)));
        d.Rect(w * 0.52, h * 0.05, w * 0.42, h * 0.8, 12, Filled(c.Lighter(0.15)));
        d.Circle(w * 0.44, h * 0.46, 8, Filled(kGold));
        d.Circle(w * 0.56, h * 0.46, 8, Filled(kGold));
    }
    d.Path(HeartPath(w / 2, h * 0.04, 16), Filled(a));
}

// Draws a door or, for any other kind, a window whose shape comes from the name. Round, moon,
// heart and star windows return early, so the sill, curtains and shutters apply to the arched and
// rectangular ones alone.
void RoomPainter::Opening(Drawing& d, const std::string& kind, const std::string& name, double w, double h,
                          const Colour& c, const Colour& a) const {
    const auto frame = Filled(kWhite, Tint::None, 5);
    // The gradient runs from top to bottom with no outline, and the same style fills every pane,
    // so different windows show the same sky.
    const auto glass = Style{d.LinearGradient({{0, Colour::Hex("bfe3fb")}, {1, Colour::Hex("fde3ee")}}, 0, 0, 0, 1), "none", 0};
    if (kind == "door") {
        const auto door = Filled(Has(name, "wooden") ? kWood : c, Tint::None, 5);
        // The arch spans 0.84 w with radius 0.42 w, a true half circle. Its height is measured in
        // w as well, so it keeps its shape on a taller door, and just the straight sides grow.
        d.Path("M" + Num(w * 0.08) + " " + Num(h) + "L" + Num(w * 0.08) + " " + Num(w * 0.45) + "A" + Num(w * 0.42) + " " + Num(w * 0.42) + " 0 0 1 " + Num(w * 0.92) + " " + Num(w * 0.45) + "L" + Num(w * 0.92) + " " + Num(h) + "Z", door);
        if (Has(name, "glass") || Has(name, "french") || Has(name, "garden")) {
            d.Rect(w * 0.22, w * 0.3, w * 0.56, h * 0.4, 20, glass);
            // The bar ends at 0.3 w + 0.4 h, the pane's own bottom edge; change the two together.
            d.Line(w / 2, w * 0.3, w / 2, w * 0.3 + h * 0.4, Stroked(kWhite, 8));
        } else {
            d.Rect(w * 0.22, h * 0.3, w * 0.56, h * 0.25, 14, Stroked(c.Outline(), 4));
            d.Rect(w * 0.22, h * 0.62, w * 0.56, h * 0.28, 14, Stroked(c.Outline(), 4));
        }
        d.Circle(w * 0.78, h * 0.6, 12, Filled(kGold));
        return;
    }
    const double cx = w / 2, cy = h * 0.45;
    // The tests run in order, so a name with both "round" and "heart" gives a round window. The
    // glass is 0.06 w smaller in radius than the frame, and that ring is what remains visible as
    // the frame.
    if (Has(name, "round") || Has(name, "moon")) {
        d.Circle(cx, cy, w * 0.42, frame);
        d.Circle(cx, cy, w * 0.36, glass);
        if (Has(name, "moon")) {
            d.Circle(cx + 20, cy - 10, w * 0.16, Flat(Colour::Hex("fff3c2")));
            // A second disc in the glass style covers part of the pale one and leaves a crescent.
            // The offsets are fixed units, while both radii follow the width.
            d.Circle(cx + 46, cy - 26, w * 0.14, glass);
        } else {
            d.Line(cx, cy - w * 0.36, cx, cy + w * 0.36, Stroked(kWhite, 10));
            d.Line(cx - w * 0.36, cy, cx + w * 0.36, cy, Stroked(kWhite, 10));
        }
        return;
    }
    if (Has(name, "heart") || Has(name, "star")) {
        if (Has(name, "heart")) {
            d.Path(HeartPath(cx, cy, w * 0.44), frame);
            // The glass heart is smaller and set 6 lower than the frame, and goes on after it, so
            // the frame shows around it.
            d.Path(HeartPath(cx, cy + 6, w * 0.36), glass);
        } else {
            d.Polygon(Star(cx, cy, w * 0.48, w * 0.22), frame);
            d.Polygon(Star(cx, cy, w * 0.38, w * 0.17), glass);
        }
        return;
    }
    const bool arched = Has(name, "arched") || Has(name, "attic");
    // The opening keeps 0.14 of the width free on either side, and the shutters further down fill
    // exactly those strips.
    const double x0 = w * 0.14, x1 = w * 0.86, y0 = h * 0.08, y1 = h * 0.82;
    if (arched) {
        // The arch starts one radius below y0, so its top touches y0. With w = 300 the sides are
        // at 42 and 258 and the radius is 108.
        d.Path("M" + Num(x0) + " " + Num(y1) + "L" + Num(x0) + " " + Num(y0 + (x1 - x0) / 2) + "A" + Num((x1 - x0) / 2) + " " + Num((x1 - x0) / 2) + " 0 0 1 " + Num(x1) + " " + Num(y0 + (x1 - x0) / 2) + "L" + Num(x1) + " " + Num(y1) + "Z", frame);
        // Same centre as the frame's arch but a radius 20 smaller, in line with the 20 inset of
        // the sides, so the frame is equally thick all round. The formula needs an opening wider
        // than 40.
        d.Path("M" + Num(x0 + 20) + " " + Num(y1 - 20) + "L" + Num(x0 + 20) + " " + Num(y0 + (x1 - x0) / 2) + "A" + Num((x1 - x0) / 2 - 20) + " " + Num((x1 - x0) / 2 - 20) + " 0 0 1 " + Num(x1 - 20) + " " + Num(y0 + (x1 - x0) / 2) + "L" + Num(x1 - 20) + " " + Num(y1 - 20) + "Z", glass);
    } else {
        d.Rect(x0, y0, x1 - x0, y1 - y0, 20, frame);
        d.Rect(x0 + 20, y0 + 20, x1 - x0 - 40, y1 - y0 - 40, 10, glass);
    }
    // The bars start and end at the 20 inset where the glass does. That holds for the arch too,
    // whose inner top is also y0 + 20.
    d.Line(cx, y0 + 20, cx, y1 - 20, Stroked(kWhite, 10));
    d.Line(x0 + 20, (y0 + y1) / 2 + 20, x1 - 20, (y0 + y1) / 2 + 20, Stroked(kWhite, 10));
    // The sill sticks out 20 on both sides and overlaps the frame by 6 so that no gap shows.
    d.Rect(x0 - 20, y1 - 6, x1 - x0 + 40, 26, 10, Filled(kWhite, Tint::None, 4));
    if (Has(name, "curtain") || Has(name, "bay") || Has(name, "twin") || Has(name, "tall")) {
        d.Rect(0, 0, w, 22, 10, Filled(kWood));
        // The two curtains are mirror images: 0.26, 0.14 and 0.24 of the width on the left answer
        // to 0.74, 0.86 and 0.76 on the right. They come after the window and overlap its edges.
        d.Path("M0 16L" + Num(w * 0.26) + " 16Q" + Num(w * 0.14) + " " + Num(h * 0.4) + " " + Num(w * 0.24) + " " + Num(h * 0.9) + "L0 " + Num(h * 0.9) + "Z", Filled(c));
        d.Path("M" + Num(w) + " 16L" + Num(w * 0.74) + " 16Q" + Num(w * 0.86) + " " + Num(h * 0.4) + " " + Num(w * 0.76) + " " + Num(h * 0.9) + "L" + Num(w) + " " + Num(h * 0.9) + "Z", Filled(c));
        d.Rect(w * 0.08, h * 0.5, w * 0.14, 14, 6, Filled(a));
        d.Rect(w * 0.78, h * 0.5, w * 0.14, 14, 6, Filled(a));
    }
    // Checked apart from the curtains, so a name with both words gets both, with the shutters in
    // front.
    if (Has(name, "shutter")) {
        d.Rect(0, y0, x0, y1 - y0, 8, Filled(c));
        d.Rect(x1, y0, w - x1, y1 - y0, 8, Filled(c));
    }
}

// The name alone decides the shape, and the first match wins. Names without a shape word become a
// rectangle with a pattern and a fringe, and the special shapes return before either.
void RoomPainter::Rug(Drawing& d, const std::string& name, double w, double h, const Colour& c, const Colour& a) const {
    const auto s = Filled(c, Tint::None, 5);
    const double cx = w / 2, cy = h / 2;
    if (Has(name, "heart")) {
        // Drawn from separate fractions of width and height, so the heart flattens with the rug;
        // HeartPath takes a single size and could not do that.
        d.Path("M" + Num(cx) + " " + Num(h * 0.95) + "C" + Num(w * 0.3) + " " + Num(h * 0.85) + " 0 " + Num(h * 0.6) + " " + Num(w * 0.05) + " " + Num(h * 0.3) + "C" + Num(w * 0.12) + " 0 " + Num(w * 0.42) + " 0 " + Num(cx) + " " + Num(h * 0.3) + "C" + Num(w * 0.58) + " 0 " + Num(w * 0.88) + " 0 " + Num(w * 0.95) + " " + Num(h * 0.3) + "C" + Num(w) + " " + Num(h * 0.6) + " " + Num(w * 0.7) + " " + Num(h * 0.85) + " " + Num(cx) + " " + Num(h * 0.95) + "Z", s);
        return;
    }
    if (Has(name, "star")) {
        auto star = Star(cx, cy, w * 0.48, w * 0.26);
        // Squeezes the star vertically to fit the rug. At 600 by 300 a tip 288 above the centre
        // moves to 288 * 300 / 600 = 144, inside the half height of 150.
        for (auto& p : star) p.y = cy + (p.y - cy) * h / w;
        d.Polygon(star, s);
        return;
    }
    if (Has(name, "cloud")) {
        for (double x : {0.25, 0.5, 0.75}) d.Ellipse(w * x, cy - h * 0.08, w * 0.18, h * 0.34, s);
        // The broad ellipse goes over the lower parts of the three puffs and joins them into one
        // cloud.
        d.Ellipse(cx, cy + h * 0.1, w * 0.46, h * 0.34, s);
        return;
    }
    if (Has(name, "paw")) {
        d.Ellipse(cx, cy + h * 0.12, w * 0.3, h * 0.34, s);
        // Four toes spread evenly across, the outer ones lower: for k = 1.5 the centre is 0.3 -
        // 0.12 = 0.18 h above the middle, for k = 0.5 it is 0.26 h.
        for (double k : {-1.5, -0.5, 0.5, 1.5}) d.Ellipse(cx + k * w * 0.14, cy - h * 0.3 + std::abs(k) * h * 0.08, w * 0.07, h * 0.14, s);
        return;
    }
    if (Has(name, "round") || Has(name, "oval") || Has(name, "flower") || Has(name, "fur")) {
        d.Ellipse(cx, cy, w * 0.48, h * 0.46, s);
        d.Ellipse(cx, cy, w * 0.36, h * 0.32, Stroked(a, 8));
        if (Has(name, "flower")) Flower(d, cx, cy, h * 0.12, a);
        return;
    }
    d.Rect(w * 0.04, h * 0.08, w * 0.92, h * 0.84, 16, s);
    // One pattern is chosen, with a heart when no word fits. For "check" the squares stand in
    // three rows at 0.08, 0.36 and 0.64 of the height; dividing by the row step and cutting to a
    // whole number gives 0, 1 and 2, and the odd row moves over by one square.
    if (Has(name, "stripe") || Has(name, "wave") || Has(name, "bath"))
        for (double x = w * 0.14; x < w * 0.9; x += w * 0.12) d.Rect(x, h * 0.08, w * 0.05, h * 0.84, 0, Flat(a));
    else if (Has(name, "check"))
        for (double x = w * 0.04; x < w * 0.9; x += w * 0.12)
            for (double y = h * 0.08; y < h * 0.86; y += h * 0.28) d.Rect(x + (static_cast<int>(y / (h * 0.28)) % 2) * w * 0.06, y, w * 0.06, h * 0.14, 0, Flat(a));
    else if (Has(name, "rainbow")) {
        const char* bands[] = {"f9b4c0", "fdd2a6", "fbeaa0", "c7ecbf", "b9dcf6", "d6c6f2"};
        // Six bands of 0.12 fill 0.14 to 0.86 of the height without gaps, leaving a border of the
        // rug's own colour.
        for (int i = 0; i < 6; ++i) d.Rect(w * 0.08, h * (0.14 + i * 0.12), w * 0.84, h * 0.12, 0, Flat(Colour::Hex(bands[i])));
    } else
        d.Path(HeartPath(cx, cy, h * 0.2), Flat(a));
    // Fringe threads stand 18 units apart at any size, so a wider rug has more of them and not
    // thicker ones. They touch the rug's edges at 0.08 h and 0.92 h from outside.
    for (double x = w * 0.06; x < w * 0.95; x += 18) {
        d.Line(x, h * 0.02, x, h * 0.08, Stroked(c.Outline(), 3));
        d.Line(x, h * 0.92, x, h * 0.98, Stroked(c.Outline(), 3));
    }
}

// Draws a lamp by kind; kinds without a branch become a night light shaped by the name. Where a
// glow is used it goes behind the lamp's solid parts.
void RoomPainter::Light(Drawing& d, const std::string& kind, const std::string& name, double w, double h,
                        const Colour& c, const Colour& a) const {
    const auto s = Filled(c, Tint::None, 4);
    // Half transparent and without an outline, so the style suits a halo; painted late, it would
    // veil the lamp.
    const auto glow = Style{d.RadialGradient({{0, Colour::Hex("fff8c8")}, {1, Colour::Hex("fff8c8")}}, 0.5, 0.5, 0.5), "none", 0, 0.5};
    if (kind == "floorlamp" || kind == "tablelamp") {
        const bool table = kind == "tablelamp";
        d.Ellipse(w / 2, h * 0.2, w * 0.5, h * 0.18, glow);
        d.Line(w / 2, h * 0.3, w / 2, h * 0.94, Stroked(kWood.Outline(), table ? 10 : 8));
        d.Ellipse(w / 2, h * 0.96, w * (table ? 0.3 : 0.26), h * 0.035, Filled(kWood));
        // The table lamp differs from the floor lamp by this round body, a thicker stem and a
        // wider foot.
        if (table) d.Ellipse(w / 2, h * 0.75, w * 0.28, h * 0.18, Filled(a));
        // The shade reaches down to 0.34 h and hides the stem's top at 0.3 h.
        d.Polygon({{w * 0.24, h * 0.04}, {w * 0.76, h * 0.04}, {w * 0.94, h * 0.34}, {w * 0.06, h * 0.34}}, s);
        return;
    }
    if (kind == "ceilinglamp" || kind == "chandelier") {
        d.Line(w / 2, 0, w / 2, h * 0.4, Stroked(kInk, 4));
        if (kind == "chandelier") {
            d.Path("M" + Num(w * 0.1) + " " + Num(h * 0.5) + "Q" + Num(w / 2) + " " + Num(h * 0.85) + " " + Num(w * 0.9) + " " + Num(h * 0.5), Stroked(kGold.Outline(), 8));
            for (double x : {0.1, 0.3, 0.5, 0.7, 0.9}) {
                // The middle candles stand lower, roughly following the sagging arm. Comparing
                // doubles with == works here because x is a copy of the very same literals in the
                // list.
                const double y = x == 0.5 ? 0.62 : (x == 0.3 || x == 0.7 ? 0.58 : 0.5);
                d.Rect(w * x - 8, h * y - 40, 16, 40, 4, Filled(kWhite));
                d.Ellipse(w * x, h * y - 52, 8, 13, Filled(kGold));
            }
            return;
        }
        d.Ellipse(w / 2, h * 0.8, w * 0.46, h * 0.2, glow);
        d.Path("M" + Num(w * 0.06) + " " + Num(h * 0.8) + "Q" + Num(w * 0.1) + " " + Num(h * 0.36) + " " + Num(w / 2) + " " + Num(h * 0.36) + "Q" + Num(w * 0.9) + " " + Num(h * 0.36) + " " + Num(w * 0.94) + " " + Num(h * 0.8) + "Z", s);
        // Painted after the shade and centred just below its edge, so the bulb shows in full.
        d.Circle(w / 2, h * 0.84, w * 0.1, Filled(Colour::Hex("fff3b0")));
        return;
    }
    if (kind == "stringlights") {
        d.Path("M0 " + Num(h * 0.2) + "Q" + Num(w * 0.25) + " " + Num(h * 0.8) + " " + Num(w / 2) + " " + Num(h * 0.3) + "Q" + Num(w * 0.75) + " " + Num(h * 0.8) + " " + Num(w) + " " + Num(h * 0.2), Stroked(kLeaf.Darker(0.3), 4));
        const char* bulbs[] = {"ffe082", "f7a8b8", "81d4fa", "aed581", "ce93d8"};
        // Nine bulbs, from 0.1 to 0.9 of the width, so both ends of the cord stay bare.
        for (int i = 1; i < 10; ++i) {
            const double t = i / 10.0;
            // The absolute sine over a full turn gives two equal dips, one per half of the cord.
            // At t = 0.2 it is about 0.95, which puts the bulb's top at 0.2 + 0.35 * 0.95, about
            // 0.53 h.
            const double y = h * (0.2 + 0.35 * std::abs(std::sin(t * 3.14159 * 2)));
            d.Ellipse(w * t, y + 16, 10, 16, Filled(Colour::Hex(bulbs[i % 5])));
        }
        return;
    }
    if (kind == "candle") {
        d.Ellipse(w / 2, h * 0.25, w * 0.3, h * 0.2, glow);
        d.Rect(w * 0.3, h * 0.35, w * 0.4, h * 0.55, 10, Filled(Colour::Hex("fff3dc")));
        // The flame's lowest point, 0.25 h + 0.1 h, meets the top of the wax at 0.35 h.
        d.Ellipse(w / 2, h * 0.25, w * 0.1, h * 0.1, Filled(Colour::Hex("ffb74d")));
        d.Ellipse(w / 2, h * 0.92, w * 0.45, h * 0.06, Filled(kGold));
        return;
    }
    if (kind == "lantern") {
        d.Path("M" + Num(w * 0.35) + " " + Num(h * 0.12) + "Q" + Num(w / 2) + " 0 " + Num(w * 0.65) + " " + Num(h * 0.12), Stroked(kInk, 5));
        d.Rect(w * 0.2, h * 0.12, w * 0.6, h * 0.08, 6, Filled(c.Darker(0.2)));
        // Borrows just the glow's fill and sets its own outline, without the glow's half opacity.
        d.Rect(w * 0.24, h * 0.2, w * 0.52, h * 0.6, 24, Style{glow.fill, c.Outline().Css(), 4});
        d.Ellipse(w / 2, h * 0.5, w * 0.12, h * 0.1, Filled(Colour::Hex("ffcf6a")));
        d.Rect(w * 0.2, h * 0.8, w * 0.6, h * 0.08, 6, Filled(c.Darker(0.2)));
        return;
    }
    // Night lights shaped like their names, or a wall lamp.
    d.Circle(w / 2, h * 0.45, w * 0.48, glow);
    // The first matching word decides, so "star" beats "moon" and "cloud". A name with none of the
    // words gives a round lamp on a wooden base.
    if (Has(name, "star")) d.Polygon(Star(w / 2, h * 0.45, w * 0.42, w * 0.2), s);
    else if (Has(name, "moon")) {
        d.Circle(w / 2, h * 0.45, w * 0.38, s);
        // A disc in the glow's own colour covers one side of the moon and leaves a crescent.
        d.Circle(w * 0.66, h * 0.36, w * 0.3, Flat(Colour::Hex("fff8c8")));
    } else if (Has(name, "mushroom")) {
        d.Rect(w * 0.36, h * 0.45, w * 0.28, h * 0.4, 14, Filled(Colour::Hex("fff3dc")));
        // The control point is above the canvas at -0.1 h, but the cap's top lies halfway, at (0.5
        // - 0.1) / 2 = 0.2 h. The spots at 0.32 h therefore fall on the cap.
        d.Path("M" + Num(w * 0.06) + " " + Num(h * 0.5) + "Q" + Num(w / 2) + " " + Num(-h * 0.1) + " " + Num(w * 0.94) + " " + Num(h * 0.5) + "Z", s);
        for (double x : {0.3, 0.55, 0.72}) d.Circle(w * x, h * 0.32, w * 0.06, Flat(kWhite));
    } else if (Has(name, "cloud")) {
        d.Ellipse(w / 2, h * 0.5, w * 0.44, h * 0.2, s);
        d.Circle(w * 0.38, h * 0.38, w * 0.18, s);
        d.Circle(w * 0.6, h * 0.34, w * 0.22, s);
        Face(d, w / 2, h * 0.46, 1.2);
    } else {
        d.Circle(w / 2, h * 0.45, w * 0.36, s);
        d.Rect(w * 0.3, h * 0.8, w * 0.4, h * 0.12, 10, Filled(kWood));
    }
    // Placed after the whole chain, so all the night lights get this shine, whichever shape was
    // drawn.
    d.Ellipse(w * 0.4, h * 0.35, w * 0.08, w * 0.05, Flat(kWhite, Tint::None, 0.6));
}

// Draws things on the wall by kind. Kinds without a branch become a framed picture whose motif
// comes from the name.
void RoomPainter::Hanging(Drawing& d, const std::string& kind, const std::string& name, double w, double h,
                          const Colour& c, const Colour& a) const {
    if (kind == "clock") {
        d.Circle(w / 2, h / 2, w * 0.46, Filled(c, Tint::None, 6));
        d.Circle(w / 2, h / 2, w * 0.36, Filled(kWhite));
        d.Line(w / 2, h / 2, w / 2, h * 0.24, Stroked(kInk, 7));
        d.Line(w / 2, h / 2, w * 0.68, h / 2, Stroked(kInk, 7));
        // Twelve marks, 0.5236 being a twelfth of a turn in radians. Both directions use the
        // width, so the ring stays round in a canvas that is not square, and at 0.3 w it fits the
        // white face of 0.36 w.
        for (int i = 0; i < 12; ++i) d.Circle(w / 2 + w * 0.3 * std::cos(i * 0.5236), h / 2 + w * 0.3 * std::sin(i * 0.5236), 4, Flat(kInk));
        return;
    }
    if (kind == "mirror") {
        d.Ellipse(w / 2, h / 2, w * 0.46, h * 0.46, Filled(kGold, Tint::None, 6));
        d.Ellipse(w / 2, h / 2, w * 0.38, h * 0.4, Style{d.LinearGradient({{0, Colour::Hex("e8f6fd")}, {1, Colour::Hex("bfe3fb")}}, 0, 0, 1, 1)});
        d.Line(w * 0.34, h * 0.3, w * 0.46, h * 0.2, Stroked(kWhite, 10, Tint::None, 0.8));
        return;
    }
    if (kind == "shelf") {
        d.Rect(0, h * 0.7, w, h * 0.12, 8, Filled(kWood));
        // The things on the shelf end at the board's top: 0.3 + 0.4, 0.2 + 0.5 and 0.26 + 0.44 all
        // give 0.7 h. Keep these sums when changing a height.
        d.Rect(w * 0.1, h * 0.3, w * 0.2, h * 0.4, 8, Filled(c));
        d.Circle(w * 0.5, h * 0.55, h * 0.16, Filled(a));
        d.Rect(w * 0.7, h * 0.2, w * 0.08, h * 0.5, 3, Filled(Colour::Hex("81d4fa")));
        d.Rect(w * 0.8, h * 0.26, w * 0.08, h * 0.44, 3, Filled(Colour::Hex("f7a8b8")));
        return;
    }
    if (kind == "bunting" || kind == "garland") {
        d.Path("M0 10Q" + Num(w / 2) + " " + Num(h * 0.5) + " " + Num(w) + " 10", Stroked(kInk, 3));
        // Both kinds hang seven pieces at even steps in alternating colours. Bunting uses
        // triangles, while the garland's ellipses turn by 20 degrees more with each piece.
        for (int i = 0; i < 7; ++i) {
            const double x = w * (0.08 + i * 0.14), y = 10 + h * 0.5 * (1 - std::pow((x - w / 2) / (w / 2), 2)) * 0.8;
            if (kind == "bunting") d.Polygon({{x - 24, y}, {x + 24, y}, {x, y + h * 0.45}}, Filled(i % 2 ? c : a, Tint::None, 3));
            else d.Ellipse(x, y + 14, 14, 22, Filled(i % 2 ? kLeaf : Colour::Hex("f7a8b8"), Tint::None, 3), i * 20.0);
        }
        return;
    }
    if (kind == "wreath" || kind == "dreamcatcher") {
        // One ring serves both kinds: a thick green stroke for the wreath, a thin wooden one for
        // the dreamcatcher.
        d.Circle(w / 2, h * 0.42, w * 0.38, Stroked(kind == "wreath" ? kLeaf.Darker(0.15) : kWood.Outline(), kind == "wreath" ? 34 : 8));
        if (kind == "wreath") {
            // Ten berries at tenths of a turn, 0.628 radians, on the ring's own radius, so they
            // sit in the middle of the thick stroke.
            for (int i = 0; i < 10; ++i) d.Circle(w / 2 + w * 0.38 * std::cos(i * 0.628), h * 0.42 + w * 0.38 * std::sin(i * 0.628), 9, Flat(i % 2 ? c : a));
            d.Shape({{w / 2, h * 0.78}, {w * 0.34, h * 0.72}, {w * 0.36, h * 0.86}}, Filled(c));
            d.Shape({{w / 2, h * 0.78}, {w * 0.66, h * 0.72}, {w * 0.64, h * 0.86}}, Filled(c));
        } else {
            // Six threads from the centre, a sixth of a turn apart, end on the ring because they
            // use its radius.
            for (int i = 0; i < 6; ++i) d.Line(w / 2, h * 0.42, w / 2 + w * 0.38 * std::cos(i * 1.047), h * 0.42 + w * 0.38 * std::sin(i * 1.047), Stroked(kWood.Outline(), 2));
            for (double x : {0.3, 0.5, 0.7}) {
                d.Line(w * x, h * 0.78, w * x, h * 0.92, Stroked(kInk, 2));
                d.Ellipse(w * x, h * 0.94, 8, 16, Filled(x == 0.5 ? c : a));
            }
        }
        return;
    }
    if (kind == "mobile") {
        d.Line(w / 2, 0, w / 2, h * 0.2, Stroked(kInk, 3));
        d.Line(w * 0.1, h * 0.2, w * 0.9, h * 0.2, Stroked(kWood.Outline(), 6));
        for (double x : {0.15, 0.5, 0.85}) {
            d.Line(w * x, h * 0.2, w * x, h * 0.55, Stroked(kInk, 2));
            // The middle star is gold and its neighbours take the main colour. The stars come
            // after the strings.
            d.Polygon(Star(w * x, h * 0.65, w * 0.1, w * 0.045), Filled(x == 0.5 ? kGold : c));
        }
        return;
    }
    // A frame with a small picture chosen by name.
    d.Rect(0, 0, w, h, 14, Filled(Has(name, "heart") ? c : kWood, Tint::None, 6));
    // The picture area is 0.1 to 0.9 in both directions, and the motifs below are laid out to stay
    // within it.
    d.Rect(w * 0.1, h * 0.1, w * 0.8, h * 0.8, 8, Style{d.LinearGradient({{0, Colour::Hex("d8eefc")}, {1, Colour::Hex("fdf2d8")}}, 0, 0, 0, 1)});
    // The first word found picks the motif. "heart" comes late, so a heart and cat picture shows
    // the cat, though its frame still takes the main colour.
    if (Has(name, "cat")) {
        d.Circle(w / 2, h * 0.55, w * 0.22, Filled(Colour::Hex("f6c48e")));
        d.Polygon({{w * 0.32, h * 0.46}, {w * 0.34, h * 0.24}, {w * 0.46, h * 0.36}}, Filled(Colour::Hex("f6c48e")));
        d.Polygon({{w * 0.68, h * 0.46}, {w * 0.66, h * 0.24}, {w * 0.54, h * 0.36}}, Filled(Colour::Hex("f6c48e")));
        Face(d, w / 2, h * 0.55, 1);
    } else if (Has(name, "flower")) {
        Flower(d, w / 2, h / 2, w * 0.14, c);
    } else if (Has(name, "calendar")) {
        // Four rows of five days, with the third day of the second row in the main colour. The
        // last row and column end at 0.72 + 0.1 = 0.82, inside the picture area.
        for (int r = 0; r < 4; ++r)
            for (int k = 0; k < 5; ++k) d.Rect(w * (0.16 + k * 0.14), h * (0.3 + r * 0.14), w * 0.1, h * 0.1, 3, Flat(k == 2 && r == 1 ? c : kWhite));
    } else if (Has(name, "heart")) {
        d.Path(HeartPath(w / 2, h / 2, w * 0.25), Filled(a));
    } else {
        d.Circle(w * 0.68, h * 0.32, w * 0.1, Flat(Colour::Hex("fff0a8")));
        // The hills start and end at the picture area's lower corners, so they fill its foot
        // without touching the frame.
        d.Path("M" + Num(w * 0.1) + " " + Num(h * 0.9) + "L" + Num(w * 0.4) + " " + Num(h * 0.45) + "L" + Num(w * 0.6) + " " + Num(h * 0.7) + "L" + Num(w * 0.72) + " " + Num(h * 0.58) + "L" + Num(w * 0.9) + " " + Num(h * 0.9) + "Z", Flat(kLeaf));
    }
}

// Draws the small things that stand in a room. It also receives categories Item does not know, and
// kinds without a branch end in the box-shaped gadget at the bottom.
void RoomPainter::Object(Drawing& d, const std::string& kind, const std::string& name, double w, double h,
                         const Colour& c, const Colour& a) const {
    const auto s = Filled(c, Tint::None, 4);
    // Shared by all three plant kinds and called after the plant, so the pot and its rim cover the
    // lower ends of stems and leaves. It takes the height of the pot's top, and the pot reaches
    // down to the canvas foot.
    const auto pot = [&](double top) {
        d.Path("M" + Num(w * 0.2) + " " + Num(top) + "L" + Num(w * 0.8) + " " + Num(top) + "L" + Num(w * 0.7) + " " + Num(h) + "L" + Num(w * 0.3) + " " + Num(h) + "Z", s);
        d.Rect(w * 0.16, top - 6, w * 0.68, 22, 8, Filled(c.Darker(0.1)));
    };
    if (kind == "plant" || kind == "cactus" || kind == "flowers") {
        if (kind == "cactus") {
            d.Rect(w * 0.38, h * 0.14, w * 0.24, h * 0.56, w * 0.12, Filled(kLeaf));
            d.Rect(w * 0.16, h * 0.32, w * 0.16, h * 0.22, w * 0.08, Filled(kLeaf));
            d.Rect(w * 0.68, h * 0.26, w * 0.16, h * 0.22, w * 0.08, Filled(kLeaf));
            Flower(d, w / 2, h * 0.14, w * 0.06, Colour::Hex("f7a8b8"));
        } else if (kind == "flowers") {
            for (double x : {0.3, 0.5, 0.7}) {
                // The stems fan out from one point at 0.7 h. The pot's top is at 0.68 h, so the
                // place where they meet is hidden.
                d.Line(w / 2, h * 0.7, w * x, h * 0.25, Stroked(kLeaf.Darker(0.2), 6));
                if (Has(name, "sunflower")) Flower(d, w * x, h * 0.22, w * 0.09, Colour::Hex("ffd54f"));
                else d.Path("M" + Num(w * x - 22) + " " + Num(h * 0.18) + "L" + Num(w * x - 12) + " " + Num(h * 0.26) + "L" + Num(w * x) + " " + Num(h * 0.16) + "L" + Num(w * x + 12) + " " + Num(h * 0.26) + "L" + Num(w * x + 22) + " " + Num(h * 0.18) + "Q" + Num(w * x + 22) + " " + Num(h * 0.32) + " " + Num(w * x) + " " + Num(h * 0.32) + "Q" + Num(w * x - 22) + " " + Num(h * 0.32) + " " + Num(w * x - 22) + " " + Num(h * 0.18) + "Z", Filled(x == 0.5 ? a : c));
            }
        } else {
            for (int i = 0; i < 7; ++i) {
                // Angles go from -2.6 to -0.5 radians in seven steps; with y growing downwards,
                // negative sines put the leaves above the centre.
                const double angle = -2.6 + i * 0.35;
                // The rotation turns radians into degrees and adds 90, because an unrotated leaf
                // is long vertically. This points leaves away from the middle: the fourth, at
                // -1.55, gets about 1 degree and stands almost upright.
                d.Ellipse(w / 2 + std::cos(angle) * w * 0.26, h * 0.42 + std::sin(angle) * h * 0.26, w * 0.1, h * 0.18, Filled(kLeaf), angle * 57.3 + 90);
            }
        }
        pot(h * 0.68);
        return;
    }
    if (kind == "teddy") {
        // A rabbit is the same toy in white with long ears; other names get round ears and brown
        // fur.
        const auto fur = Has(name, "rabbit") ? Filled(kWhite) : Filled(Colour::Hex("d9a37e"));
        if (Has(name, "rabbit")) {
            d.Ellipse(w * 0.38, h * 0.14, w * 0.08, h * 0.16, fur);
            d.Ellipse(w * 0.62, h * 0.14, w * 0.08, h * 0.16, fur);
        } else {
            d.Circle(w * 0.3, h * 0.14, w * 0.1, fur);
            d.Circle(w * 0.7, h * 0.14, w * 0.1, fur);
        }
        d.Ellipse(w / 2, h * 0.7, w * 0.34, h * 0.28, fur);
        d.Circle(w * 0.2, h * 0.9, w * 0.12, fur);
        d.Circle(w * 0.8, h * 0.9, w * 0.12, fur);
        // The head goes over the ears and the body, so both join it without a visible seam.
        d.Circle(w / 2, h * 0.32, w * 0.28, fur);
        Face(d, w / 2, h * 0.3, 1.3);
        d.Ellipse(w * 0.42, h * 0.5, w * 0.1, h * 0.05, Filled(c), -15);
        d.Ellipse(w * 0.58, h * 0.5, w * 0.1, h * 0.05, Filled(c), 15);
        return;
    }
    if (kind == "books") {
        const char* covers[] = {"f7a8b8", "81d4fa", "aed581", "ffe082"};
        // Books pile up from the foot: the first lies at 0.75 h, the fourth at 0.75 - 0.66 = 0.09
        // h. Odd ones shift right by 0.06 w, which makes the stack look uneven.
        for (int i = 0; i < 4; ++i) d.Rect(w * (0.08 + (i % 2) * 0.06), h * (0.75 - i * 0.22), w * 0.8, h * 0.2, 6, Filled(Colour::Hex(covers[i])));
        return;
    }
    if (kind == "cake") {
        d.Ellipse(w / 2, h * 0.92, w * 0.48, h * 0.06, Filled(kWhite));
        d.Rect(w * 0.12, h * 0.5, w * 0.76, h * 0.4, 20, Filled(Colour::Hex("fbd3e0")));
        // The upper tier ends at 0.54 h, a little below the top of the lower one at 0.5 h, so the
        // tiers overlap.
        d.Rect(w * 0.22, h * 0.24, w * 0.56, h * 0.3, 16, Filled(Colour::Hex("fff3dc")));
        d.Circle(w / 2, h * 0.18, w * 0.08, Filled(Colour::Hex("e2627e")));
        return;
    }
    if (kind == "teapot") {
        // Spout and handle are strokes whose inner ends lie within the body's width, from 0.16 w
        // to 0.84 w; the body painted after them hides those ends.
        d.Path("M" + Num(w * 0.8) + " " + Num(h * 0.5) + "Q" + Num(w) + " " + Num(h * 0.35) + " " + Num(w * 0.98) + " " + Num(h * 0.3), Stroked(c.Outline(), 14));
        d.Path("M" + Num(w * 0.2) + " " + Num(h * 0.45) + "Q0 " + Num(h * 0.5) + " " + Num(w * 0.2) + " " + Num(h * 0.75), Stroked(c.Outline(), 12));
        d.Ellipse(w / 2, h * 0.6, w * 0.34, h * 0.32, s);
        d.Circle(w / 2, h * 0.26, w * 0.06, Filled(a));
        d.Path(HeartPath(w / 2, h * 0.6, w * 0.1), Flat(kWhite));
        return;
    }
    if (kind == "gift") {
        d.Rect(w * 0.1, h * 0.36, w * 0.8, h * 0.62, 10, s);
        d.Rect(w * 0.04, h * 0.26, w * 0.92, h * 0.16, 8, Filled(c.Darker(0.08)));
        // One ribbon runs from the lid's top to the foot of the box, so it has to follow both.
        d.Rect(w * 0.43, h * 0.26, w * 0.14, h * 0.72, 0, Flat(a));
        d.Ellipse(w * 0.38, h * 0.2, w * 0.14, h * 0.08, Filled(a), -20);
        d.Ellipse(w * 0.62, h * 0.2, w * 0.14, h * 0.08, Filled(a), 20);
        return;
    }
    if (kind == "ball" || kind == "balloons") {
        if (kind == "ball") {
            d.Circle(w / 2, h / 2, w * 0.46, s);
            d.Path("M" + Num(w * 0.06) + " " + Num(h / 2) + "Q" + Num(w / 2) + " " + Num(h * 0.3) + " " + Num(w * 0.94) + " " + Num(h / 2), Stroked(kWhite, 10));
            return;
        }
        // The strings meet at the foot of the canvas and go in before the balloons, which cover
        // their upper ends.
        for (double x : {0.3, 0.5, 0.7}) d.Line(w * x, h * 0.3, w / 2, h, Stroked(kInk, 2));
        d.Ellipse(w * 0.3, h * 0.24, w * 0.2, h * 0.16, Filled(c));
        d.Ellipse(w * 0.7, h * 0.24, w * 0.2, h * 0.16, Filled(a));
        d.Ellipse(w * 0.5, h * 0.16, w * 0.2, h * 0.16, Filled(Colour::Hex("ffe082")));
        return;
    }
    if (kind == "jar" || kind == "vase") {
        if (kind == "vase") {
            d.Path("M" + Num(w * 0.34) + " 0L" + Num(w * 0.66) + " 0Q" + Num(w * 0.6) + " " + Num(h * 0.2) + " " + Num(w * 0.9) + " " + Num(h * 0.6) + "Q" + Num(w * 0.9) + " " + Num(h) + " " + Num(w / 2) + " " + Num(h) + "Q" + Num(w * 0.1) + " " + Num(h) + " " + Num(w * 0.1) + " " + Num(h * 0.6) + "Q" + Num(w * 0.4) + " " + Num(h * 0.2) + " " + Num(w * 0.34) + " 0Z", s);
            d.Path(HeartPath(w / 2, h * 0.66, w * 0.12), Flat(a));
            return;
        }
        d.Rect(w * 0.1, h * 0.2, w * 0.8, h * 0.78, 30, Style{kGlass.Css(), kGlass.Outline().Css(), 4, 0.9});
        // The contents are painted over the glass, and the lid after them. A goldfish jar gets
        // water and a fish, other jars get sweets.
        if (Has(name, "goldfish")) {
            d.Rect(w * 0.14, h * 0.4, w * 0.72, h * 0.54, 24, Flat(Colour::Hex("8fd0ec")));
            d.Ellipse(w / 2, h * 0.62, w * 0.14, h * 0.08, Filled(Colour::Hex("ffb74d")));
        } else {
            const char* sweets[] = {"f7a8b8", "ffe082", "aed581", "81d4fa", "ce93d8"};
            // A grid of three by three: i % 3 is the column and the whole-number division i / 3
            // the row. For i = 5 that is column 2, row 1, at 0.72 w and 0.65 h, with the colours
            // starting again.
            for (int i = 0; i < 9; ++i) d.Circle(w * (0.28 + (i % 3) * 0.22), h * (0.5 + (i / 3) * 0.15), w * 0.09, Filled(Colour::Hex(sweets[i % 5])));
        }
        d.Rect(w * 0.06, h * 0.1, w * 0.88, h * 0.14, 10, Filled(c));
        return;
    }
    if (kind == "guitar") {
        // The neck goes in first so that the body covers its lower end, and the sound hole last,
        // across the two overlapping circles.
        d.Rect(w * 0.44, 0, w * 0.12, h * 0.5, 4, Filled(kWood.Darker(0.2)));
        d.Circle(w / 2, h * 0.62, w * 0.28, s);
        d.Circle(w / 2, h * 0.8, w * 0.36, s);
        d.Circle(w / 2, h * 0.66, w * 0.1, Flat(kInk));
        return;
    }
    if (kind == "catbed" || kind == "cushion" || kind == "basket") {
        d.Ellipse(w / 2, h * 0.6, w * 0.48, h * 0.36, s);
        d.Ellipse(w / 2, h * 0.52, w * 0.36, h * 0.2, Filled(kind == "basket" ? kWood : a));
        // The handle's control point is above the canvas, yet its top lies halfway, at (0.5 - 0.3)
        // / 2 = 0.1 h.
        if (kind == "basket") d.Path("M" + Num(w * 0.14) + " " + Num(h * 0.5) + "Q" + Num(w / 2) + " " + Num(-h * 0.3) + " " + Num(w * 0.86) + " " + Num(h * 0.5), Stroked(kWood.Outline(), 10));
        if (kind == "cushion") d.Path(HeartPath(w / 2, h * 0.58, w * 0.12), Flat(kWhite));
        return;
    }
    if (kind == "globe") {
        d.Rect(w * 0.3, h * 0.9, w * 0.4, h * 0.08, 6, Filled(kWood));
        d.Line(w / 2, h * 0.72, w / 2, h * 0.9, Stroked(kWood.Outline(), 8));
        d.Circle(w / 2, h * 0.4, w * 0.4, Filled(Colour::Hex("8fd0ec")));
        d.Ellipse(w * 0.4, h * 0.34, w * 0.14, h * 0.1, Flat(kLeaf));
        d.Ellipse(w * 0.62, h * 0.5, w * 0.12, h * 0.08, Flat(kLeaf));
        return;
    }
    if (kind == "laptop") {
        d.Rect(w * 0.14, h * 0.1, w * 0.72, h * 0.56, 12, s);
        d.Rect(w * 0.2, h * 0.16, w * 0.6, h * 0.44, 6, Flat(Colour::Hex("d8eefc")));
        d.Path(HeartPath(w / 2, h * 0.38, w * 0.08), Flat(a));
        // The keyboard's back edge is at 0.66 h, exactly where the screen ends (0.1 + 0.56), so
        // the halves meet at the hinge.
        d.Path("M" + Num(w * 0.04) + " " + Num(h * 0.9) + "L" + Num(w * 0.14) + " " + Num(h * 0.66) + "L" + Num(w * 0.86) + " " + Num(h * 0.66) + "L" + Num(w * 0.96) + " " + Num(h * 0.9) + "Z", Filled(c.Lighter(0.2), Tint::None, 4));
        return;
    }
    if (kind == "alarmclock") {
        d.Line(w * 0.3, h * 0.8, w * 0.2, h * 0.98, Stroked(c.Outline(), 8));
        d.Line(w * 0.7, h * 0.8, w * 0.8, h * 0.98, Stroked(c.Outline(), 8));
        d.Circle(w * 0.24, h * 0.2, w * 0.14, Filled(kGold));
        d.Circle(w * 0.76, h * 0.2, w * 0.14, Filled(kGold));
        // The case goes over the feet and bells and hides their inner parts.
        d.Circle(w / 2, h * 0.55, w * 0.4, s);
        d.Circle(w / 2, h * 0.55, w * 0.3, Filled(kWhite));
        d.Line(w / 2, h * 0.55, w / 2, h * 0.36, Stroked(kInk, 5));
        d.Line(w / 2, h * 0.55, w * 0.64, h * 0.6, Stroked(kInk, 5));
        return;
    }
    if (kind == "piggy") {
        d.Ellipse(w / 2, h * 0.58, w * 0.42, h * 0.34, s);
        d.Polygon({{w * 0.26, h * 0.36}, {w * 0.3, h * 0.14}, {w * 0.44, h * 0.3}}, s);
        d.Ellipse(w * 0.86, h * 0.6, w * 0.1, h * 0.12, Filled(c.Darker(0.1)));
        // The coin slot lies just under the body's top edge, which is at 0.58 - 0.34 = 0.24 h.
        d.Rect(w * 0.4, h * 0.26, w * 0.2, h * 0.05, 3, Flat(kInk));
        d.Circle(w * 0.7, h * 0.5, 6, Flat(kInk));
        d.Rect(w * 0.26, h * 0.86, w * 0.1, h * 0.12, 4, Filled(c));
        d.Rect(w * 0.62, h * 0.86, w * 0.1, h * 0.12, 4, Filled(c));
        return;
    }
    // A box-shaped gadget: radio, music box, record player and other small things.
    d.Rect(w * 0.06, h * 0.3, w * 0.88, h * 0.64, 20, s);
    d.Circle(w * 0.3, h * 0.62, w * 0.14, Filled(a));
    d.Rect(w * 0.52, h * 0.44, w * 0.32, h * 0.12, 6, Flat(kWhite));
    d.Rect(w * 0.52, h * 0.64, w * 0.32, h * 0.12, 6, Flat(kWhite));
    // The heart is centred at 0.16 h, above the case that starts at 0.3 h, so it tops the gadget.
    d.Path(HeartPath(w / 2, h * 0.16, w * 0.1), Filled(a));
}

}  // namespace artgen
