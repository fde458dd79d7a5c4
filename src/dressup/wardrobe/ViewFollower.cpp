/*
 * Copies the view's offsets to its own rect in LateUpdate and, where a CanvasGroup is present,
 * sets its visibility.
 */
#include "dressup/wardrobe/ViewFollower.h"

#include "platform/core/Node.h"

namespace dressup {

void ViewFollower::LateUpdate() {
    auto* own = GetComponent<engine::RectTransform>();
    if (own == nullptr || !view) return;
    if (!(own->OffsetMin() == view->OffsetMin())) own->SetOffsetMin(view->OffsetMin());
    if (!(own->OffsetMax() == view->OffsetMax())) own->SetOffsetMax(view->OffsetMax());
    auto* group = GetComponent<engine::CanvasGroup>();
    if (group == nullptr) return;
    // Without a `shownWith` the layer stays visible. Hiding goes through the group, so the node
    // itself stays active.
    const bool shown = !shownWith || shownWith->ActiveInHierarchy();
    group->alpha = shown ? 1.0f : 0.0f;
    group->blocksRaycasts = shown;
    group->interactable = shown;
}

}  // namespace dressup
