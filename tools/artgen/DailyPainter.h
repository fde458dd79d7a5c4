#pragma once

#include <vector>

#include "UiPainter.h"

namespace artgen {

// The cat house's daily pieces: sign-in tiles, the claim button, task icons, the energy bolt and
// the glow behind a reward.
class DailyPainter {
public:
    std::vector<NamedSvg> Sprites() const;
};

}  // namespace artgen
