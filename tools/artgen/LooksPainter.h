#pragma once

#include <vector>

#include "UiPainter.h"

namespace artgen {

// The saved looks and the camera: the slot cards of the look strip (locked, open, chosen, just
// unlocked), the unlock picture, and the save, photo and share buttons.
class LooksPainter {
public:
    std::vector<NamedSvg> Sprites() const;
};

}  // namespace artgen
