#pragma once

#include <string>

#include "ArtTables.h"
#include "DollPainter.h"
#include "RoomPainter.h"

namespace artgen {

// The suit cards of the store (480 x 360): a wardrobe suit as a little doll wearing it beside its
// pieces, a room suit as a little furnished room.
class SuitPainter {
public:
    static constexpr double kWidth = 480, kHeight = 360;

    SuitPainter(const ArtTables& tables, const DollPainter& doll, const RoomPainter& room);
    std::string Card(const Suit& suit) const;

private:
    const ArtTables& tables_;
    const DollPainter& doll_;
    const RoomPainter& room_;
    std::map<int, WardrobeItem> wardrobe_;
    std::map<int, RoomItem> roomItems_;
};

// "translate(..) scale(..)" that fits the box into the rectangle (x, y, width, height), centred,
// using the part `fill` of it.
std::string FitTransform(const Box& box, double x, double y, double width, double height, double fill = 1);

}  // namespace artgen
