#pragma once

#include <string>

#include "ArtTables.h"
#include "Drawing.h"

namespace artgen {

struct RoomArt {
    Drawing drawing;
    double width = 0, height = 0;
};

// Pictures of the room items: walls and floors sized for the room, everything else at its own
// size, chosen by the words of the item's name.
class RoomPainter {
public:
    explicit RoomPainter(const ArtTables& tables);
    RoomArt Item(const RoomItem& item) const;
    // A wall or floor item drawn at the given size.
    Drawing Surface(const RoomItem& item, double width, double height) const;
    static bool IsSurface(const RoomItem& item);

private:
    const ArtTables& tables_;
    void Furniture(Drawing& d, const std::string& kind, const std::string& name, double w, double h, const Colour& c,
                   const Colour& a) const;
    void Opening(Drawing& d, const std::string& kind, const std::string& name, double w, double h, const Colour& c,
                 const Colour& a) const;
    void Rug(Drawing& d, const std::string& name, double w, double h, const Colour& c, const Colour& a) const;
    void Light(Drawing& d, const std::string& kind, const std::string& name, double w, double h, const Colour& c,
               const Colour& a) const;
    void Hanging(Drawing& d, const std::string& kind, const std::string& name, double w, double h, const Colour& c,
                 const Colour& a) const;
    void Object(Drawing& d, const std::string& kind, const std::string& name, double w, double h, const Colour& c,
                const Colour& a) const;
};

}  // namespace artgen
