#pragma once

#include <vector>

#include "UiPainter.h"

namespace artgen {

// The pieces of the cat-house board: gift boxes, the cell, the lock, the trash can and the
// level badge, in the palette of the rest of the game.
class CatHousePainter {
public:
    std::vector<NamedSvg> Sprites() const;
};

}  // namespace artgen
