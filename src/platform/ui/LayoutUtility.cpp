/*
 * Answers two questions for layout code by reading a node's components and its direct children,
 * without changing either: how large the node would like to be, and which child rectangles there
 * are to place.
 */
#include "platform/ui/LayoutUtility.h"

#include <algorithm>

#include "platform/core/Node.h"
#include "platform/ui/LayoutInterfaces.h"
#include "platform/ui/RectTransform.h"

namespace engine {

float LayoutUtility::GetPreferredSize(const Node* node, int axis) {
    bool found = false;
    float best = 0;
    for (const auto& c : node->Components()) {
        const auto* element = dynamic_cast<const ILayoutElement*>(c.get());
        if (element == nullptr || !c->Enabled()) continue;
        // An enabled element counts even when it asks for 0, so the fallback to the current size
        // is left for nodes with no enabled element.
        found = true;
        best = std::max(best, axis == 0 ? element->PreferredWidth() : element->PreferredHeight());
    }
    if (found) return best;
    const auto* rt = node->GetComponent<RectTransform>();
    return rt ? (axis == 0 ? rt->Size().x : rt->Size().y) : 0;
}

std::vector<RectTransform*> LayoutUtility::ActiveChildRects(const Node* node) {
    std::vector<RectTransform*> out;
    for (int i = 0; i < node->ChildCount(); ++i) {
        Node* child = node->GetChild(i);
        if (!child->ActiveSelf()) continue;
        if (auto* rt = child->GetComponent<RectTransform>()) out.push_back(rt);
    }
    return out;
}

}  // namespace engine
