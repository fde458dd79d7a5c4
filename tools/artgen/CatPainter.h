#pragma once

#include "ArtTables.h"
#include "Drawing.h"

namespace artgen {

// The cats of the cat house, one per level, on a 200 x 200 canvas; higher levels wear more finery.
class CatPainter {
public:
    static constexpr double kSize = 200;

    explicit CatPainter(const ArtTables& tables);
    Drawing Cat(int level) const;

private:
    const ArtTables& tables_;
    bool Wears(const std::string& ornament, int level) const;
};

}  // namespace artgen
