#pragma once

#include "platform/core/Node.h"
#include "platform/ui/RectTransform.h"

namespace dressup {

// The clear and reset buttons of the dressing view and the toggle that folds its wardrobe panel.
class DressToolsBuilder {
public:
    // On the top edge of `wardrobe`, the panel the toggle folds down to its `tabsHeight` tall tab
    // strip; `doll` is the main doll.
    static void Build(engine::RectTransform* wardrobe, float tabsHeight, engine::Node* doll);
};

}  // namespace dressup
