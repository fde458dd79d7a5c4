/*
 * Resizes the node to its preferred size on each axis set to do so.
 */
#include "platform/ui/ContentSizeFitter.h"

#include "platform/core/Node.h"
#include "platform/ui/LayoutUtility.h"
#include "platform/ui/RectTransform.h"

namespace engine {

void ContentSizeFitter::SetLayout() {
    auto* rt = GetNode()->GetComponent<RectTransform>();
    if (rt == nullptr) return;
    if (horizontalFit == FitMode::PreferredSize)
        rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, LayoutUtility::GetPreferredSize(GetNode(), 0));
    // Height comes second because the preferred height of wrapped text depends on the width just
    // set.
    if (verticalFit == FitMode::PreferredSize)
        rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, LayoutUtility::GetPreferredSize(GetNode(), 1));
}

}  // namespace engine
