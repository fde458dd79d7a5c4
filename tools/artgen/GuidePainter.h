#pragma once

#include <vector>

#include "UiPainter.h"

namespace artgen {

// The first-run guide's pieces: the pointing finger, the dialog card with its cat, the skip
// button and the ring under the player's finger.
class GuidePainter {
public:
    std::vector<NamedSvg> Sprites() const;
};

}  // namespace artgen
