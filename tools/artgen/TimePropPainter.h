#pragma once

#include <vector>

#include "UiPainter.h"

namespace artgen {

// The time-prop bundles, growing from a pouch of coins to a vault, each with a small clock.
class TimePropPainter {
public:
    std::vector<NamedSvg> Sprites() const;
};

}  // namespace artgen
