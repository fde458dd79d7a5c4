/*
 * Combines the enabled canvas groups from a node up through its ancestors into one alpha or flag;
 * the queries share one upward walk.
 */
#include "platform/ui/CanvasGroup.h"

#include "platform/core/Node.h"

namespace engine {
namespace {

// Walks the enabled groups from `node` up; `visit` returns false to stop.
template <class F>
void ForEachGroup(const Node* node, F&& visit) {
    for (const Node* n = node; n != nullptr; n = n->Parent()) {
        if (!n->HasRole(Component::kCanvasGroup)) continue;
        for (const auto& c : n->Components()) {
            if ((c->Roles() & Component::kCanvasGroup) == 0 || !c->Enabled()) continue;
            const auto& g = static_cast<const CanvasGroup&>(*c);
            // A group that ignores its parents still counts itself: alpha 0.5 below 0.8 gives 0.4,
            // but 0.5 if the lower one ignores.
            if (!visit(g) || g.ignoreParentGroups) return;
        }
    }
}

}  // namespace

float CanvasGroup::AlphaAt(const Node* node) {
    float alpha = 1;
    ForEachGroup(node, [&](const CanvasGroup& g) {
        alpha *= g.alpha;
        return true;
    });
    return alpha;
}

bool CanvasGroup::InteractableAt(const Node* node) {
    bool result = true;
    ForEachGroup(node, [&](const CanvasGroup& g) {
        result = result && g.interactable;
        // Once the flag is false no ancestor can restore it, so the walk stops.
        return result;
    });
    return result;
}

bool CanvasGroup::BlocksRaycastsAt(const Node* node) {
    bool result = true;
    ForEachGroup(node, [&](const CanvasGroup& g) {
        result = result && g.blocksRaycasts;
        return result;
    });
    return result;
}

}  // namespace engine
