#pragma once

#include <vector>

#include "UiPainter.h"

namespace artgen {

// The cat house's daily pieces: sign-in tiles, the claim button, the tabs, task icons and the
// glow behind a reward.
class DailyPainter {
public:
    std::vector<NamedSvg> Sprites() const;
};

}  // namespace artgen
