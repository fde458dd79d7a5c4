#pragma once

#include <string>

#include "ArtTables.h"
#include "Drawing.h"

namespace artgen {

// Full-size backdrops: the dressing view's backgrounds (1080 x 1920), the room's walls (1080 x
// 1920) and floors (1080 x 760).
class ScenePainter {
public:
    static constexpr double kWidth = 1080, kHeight = 1920, kFloorHeight = 760;

    explicit ScenePainter(const ArtTables& tables);

    Drawing Backdrop(const Look& look) const;
    // Walls and floors at any size: the room uses the full sizes, suit cards small ones.
    Drawing Wall(const Colour& base, const Colour& accent, const std::string& pattern, double w = kWidth,
                 double h = kHeight) const;
    Drawing Floor(const Colour& base, const Colour& accent, const std::string& pattern, double w = kWidth,
                  double h = kFloorHeight) const;

private:
    const ArtTables& tables_;
};

// Pattern and colour words of a room item's name ("Mint polka dots": mint, dots).
std::string PatternOfName(const ArtTables& tables, const std::string& name, const std::string& fallback);
std::string ColourOfName(const ArtTables& tables, const std::string& name, const std::string& fallback);

}  // namespace artgen
