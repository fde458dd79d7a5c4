#pragma once

#include "platform/core/Node.h"

namespace dressup {

// The colour panel of the dressing view: a column of palette swatches at the left edge, hidden
// until a hair tab is chosen.
class ColorPanelBuilder {
public:
    // Built under the dressing view `view`, above its wardrobe panel, whose top is at `wardrobeTop`
    // (a fraction of the view's height).
    static void Build(engine::Node* view, float wardrobeTop);
};

}  // namespace dressup
