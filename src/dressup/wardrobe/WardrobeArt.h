#pragma once

#include <memory>

#include "platform/render/Sprite.h"

namespace dressup {

// The wardrobe's own interface pieces (cell cards, badges, tabs), drawn from vector shapes once
// and kept, in the pastel palette of the generated art.
class WardrobeArt {
public:
    enum class Piece { Cell, CellSelected, Mask, Lock, New, Level, Tab, TabSelected };

    // The same piece gives the same sprite; null only when the picture cannot be decoded.
    static std::shared_ptr<engine::Sprite> Get(Piece piece);
};

}  // namespace dressup
