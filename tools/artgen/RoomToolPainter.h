#pragma once

#include <vector>

#include "UiPainter.h"

namespace artgen {

// The room view's tools: the selection frame's corner buttons, the clear and save buttons and the
// save slots' backgrounds in their three states.
class RoomToolPainter {
public:
    std::vector<NamedSvg> Sprites() const;
};

}  // namespace artgen
