#pragma once

#include <vector>

#include "UiPainter.h"

namespace artgen {

// The dressing view's tools: the colour panel and its swatches, the clear and reset buttons, the
// wardrobe toggle, and the text sticker's buttons and tab. Round pastel buttons with white
// pictograms, like the back button.
class ToolPainter {
public:
    std::vector<NamedSvg> Sprites() const;
};

}  // namespace artgen
