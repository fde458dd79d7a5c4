#pragma once

#include <vector>

#include "UiPainter.h"

namespace artgen {

// The cat house's reward pictures: the glow behind a prize, the prize icons the wheel and the
// airdrops name by number, the wheel with its pointer and lights, and the upgrade arrow.
class RewardPainter {
public:
    std::vector<NamedSvg> Sprites() const;
};

}  // namespace artgen
