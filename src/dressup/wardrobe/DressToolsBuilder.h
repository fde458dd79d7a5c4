#pragma once

#include "platform/core/Node.h"
#include "platform/tween/Tween.h"
#include "platform/ui/RectTransform.h"

namespace dressup {

// The clear and reset buttons of the dressing view and the toggle that folds its wardrobe panel.
class DressToolsBuilder {
public:
    // On the top edge of `wardrobe`, the panel the toggle folds down to its `tabsHeight` tall tab
    // strip; `doll` is the main doll.
    static void Build(engine::RectTransform* wardrobe, float tabsHeight, engine::Node* doll);
    // Folds `panel` down until only its `tabsHeight` tall tab strip shows: a 0..1 fold, so the
    // distance follows the panel's height on any screen.
    static engine::Tween FoldTween(engine::RectTransform* panel, float tabsHeight);
};

}  // namespace dressup
