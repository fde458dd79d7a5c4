/*
 * Composes a store card as SVG text: a tinted, rounded background, then either a furnished room or
 * a dressed doll with tiles of its pieces. Card looks the suit's member ids up in maps the
 * constructor copied from the tables, asks the room or doll painter for each item's art, and
 * places it through FitTransform. Everything is painted in call order, so later placements cover
 * earlier ones. Ids missing from the maps are skipped.
 */
#include "SuitPainter.h"

#include <algorithm>

#include "Svg.h"

namespace artgen {
namespace {

// Default look the suit pieces are put on: body, face, back hair and front hair.
constexpr int kDefaultLook[] = {1001, 1091, 990, 899};
enum { kBackHair = 6, kSurfaceFloor = 14 };

}  // namespace

// SVG applies the scale first, so the box's own offset is subtracted already scaled. Card's doll
// box {80, 20, 440, 940} in 200 x 324 at (16, 16) gets s = 324 / 940 = 0.345, leaving 48 spare
// across, hence tx = 12.6 and ty = 9.1. A box without area gives an empty string, which Place
// treats as no transform.
std::string FitTransform(const Box& box, double x, double y, double width, double height, double fill) {
    if (box.w <= 0 || box.h <= 0) return "";
    const double s = std::min(width / box.w, height / box.h) * fill;
    const double tx = x + (width - box.w * s) / 2 - box.x * s;
    const double ty = y + (height - box.h * s) / 2 - box.y * s;
    return "translate(" + Num(tx) + " " + Num(ty) + ") scale(" + Num(s) + ")";
}

SuitPainter::SuitPainter(const ArtTables& tables, const DollPainter& doll, const RoomPainter& room)
    : tables_(tables), doll_(doll), room_(room) {
    for (const auto& item : tables.wardrobe) wardrobe_.emplace(item.id, item);
    for (const auto& item : tables.room) roomItems_.emplace(item.id, item);
}

std::string SuitPainter::Card(const Suit& suit) const {
    Svg svg(kWidth, kHeight);
    Drawing card;
    const auto tone = tables_.ColourNamed(tables_.cards.empty() ? "ffe4ee" : tables_.cards[static_cast<std::size_t>(suit.id) % tables_.cards.size()]);
    card.Rect(6, 12, kWidth - 12, kHeight - 16, 36, Flat(tone.Darker(0.15), Tint::None, 0.6));
    card.Rect(6, 6, kWidth - 12, kHeight - 16, 36, Style{card.LinearGradient({{0, tone.Lighter(0.6)}, {1, tone}}, 0, 0, 0, 1), tone.Darker(0.1).Css(), 4});
    svg.Place(card);

    if (suit.dressType == 1) {
        std::vector<const RoomItem*> things;
        for (int id : suit.members) {
            const auto it = roomItems_.find(id);
            if (it == roomItems_.end()) continue;
            if (RoomPainter::IsSurface(it->second)) {
                const bool floor = it->second.category == kSurfaceFloor;
                svg.Place(room_.Surface(it->second, 900, floor ? 220 : 620), Layer::Picture,
                          "translate(24 " + Num(floor ? 238 : 22) + ") scale(0.48)");
            } else {
                things.push_back(&it->second);
            }
        }
        // Furniture fills the slots in member order; a fifth piece or later is not drawn.
        const Box slots[] = {{150, 150, 180, 160}, {340, 110, 110, 200}, {40, 40, 120, 110}, {40, 190, 100, 120}};
        for (std::size_t i = 0; i < things.size() && i < std::size(slots); ++i) {
            const auto art = room_.Item(*things[i]);
            const auto& slot = slots[i];
            svg.Place(art.drawing, Layer::Picture, FitTransform({0, 0, art.width, art.height}, slot.x, slot.y, slot.w, slot.h));
        }
        return svg.Text();
    }

    std::map<int, const WardrobeItem*> worn;  // by category: suit pieces replace the defaults
    for (int id : kDefaultLook)
        if (const auto it = wardrobe_.find(id); it != wardrobe_.end()) worn[it->second.category] = &it->second;
    std::vector<const WardrobeItem*> pieces;
    for (int id : suit.members)
        if (const auto it = wardrobe_.find(id); it != wardrobe_.end()) {
            // A suit with two pieces of one category wears the later, yet both can get a tile.
            worn[it->second.category] = &it->second;
            pieces.push_back(&it->second);
        }
    std::vector<const WardrobeItem*> order;
    for (const auto& [category, item] : worn) order.push_back(item);
    // Lower layers go underneath; equal layers keep the map's category order.
    std::stable_sort(order.begin(), order.end(), [](auto* a, auto* b) { return a->layer < b->layer; });
    Drawing dressed;
    for (const auto* item : order) dressed.Append(doll_.Item(*item));
    svg.Place(dressed, Layer::Picture, FitTransform({80, 20, 440, 940}, 16, 16, 200, kHeight - 36));

    // Six tiles at most, two across: i = 5 lands at (348, 238).
    for (std::size_t i = 0; i < pieces.size() && i < 6; ++i) {
        const double x = 232 + (i % 2) * 116, y = 22 + (i / 2) * 108;
        Drawing tile;
        tile.Rect(x, y, 104, 98, 20, Style{"#ffffff", tone.Darker(0.1).Css(), 3, 0.85});
        svg.Place(tile);
        Drawing piece;
        // Back hair goes behind the head, other head pieces in front.
        if (DollPainter::ShownOnHead(pieces[i]->category) && pieces[i]->category != kBackHair) piece.Append(doll_.Mannequin());
        piece.Append(doll_.Item(*pieces[i]));
        if (pieces[i]->category == kBackHair) piece.Append(doll_.Mannequin());
        svg.Place(piece, Layer::Picture, FitTransform(DollPainter::Frame(pieces[i]->category), x + 8, y + 6, 88, 86));
    }
    return svg.Text();
}

}  // namespace artgen
