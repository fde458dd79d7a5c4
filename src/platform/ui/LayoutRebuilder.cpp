#include "platform/ui/LayoutRebuilder.h"

#include <vector>

#include "platform/core/Node.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/LayoutInterfaces.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ShapeWatch.h"

namespace engine {
namespace {

// Set by MarkDirty: the next pass lays out everything.
bool& WholeTreeNext() {
    static bool whole = false;
    return whole;
}

}  // namespace

void LayoutRebuilder::RebuildAll() {
    std::vector<Ref<Canvas>> roots;
    for (Canvas* c : Canvas::AllCanvases())
        if (c->IsRootCanvas()) roots.emplace_back(c);
    // Root canvases follow the screen and their cameras, which no mark tells of.
    for (auto& ref : roots)
        if (Canvas* canvas = ref.Get()) canvas->UpdateRootLayout();
    ShapeWatch::MarkChanged();
    const bool whole = WholeTreeNext();
    WholeTreeNext() = false;
    // What a pass resizes marks itself again, so the next pass settles fitters and groups.
    for (auto& ref : roots)
        if (Canvas* canvas = ref.Get()) Visit(canvas->GetNode(), whole);
}

void LayoutRebuilder::MarkDirty() { WholeTreeNext() = true; }

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* rect) {
    if (rect == nullptr) return;
    Visit(rect->GetNode(), true);
}

void LayoutRebuilder::Visit(Node* node, bool whole) {
    const bool changed = whole || node->LayoutChanged();
    if (!changed && !node->LayoutChangedBelow()) return;
    // Cleared first: what laying out changes marks anew.
    node->ClearLayoutMarks();
    // Marks under an inactive node wait: activating it marks it whole.
    if (!node->ActiveSelf()) return;
    if (changed) LayOut(node);
    for (int i = 0; i < node->ChildCount(); ++i) Visit(node->GetChild(i), changed);
}

void LayoutRebuilder::LayOut(Node* node) {
    if (const auto* rt = RectTransform::Of(node)) rt->Refresh();
    if (!node->HasRole(Component::kLayoutController)) return;
    // The size fitter first, then the groups, in component order.
    if (auto* fitter = static_cast<ContentSizeFitter*>(node->ComponentWithRole(Component::kContentSizeFitter));
        fitter && fitter->Enabled())
        fitter->SetLayout();
    for (const auto& c : node->Components()) {
        if ((c->Roles() & Component::kLayoutController) == 0 || (c->Roles() & Component::kContentSizeFitter) != 0)
            continue;
        if (auto* controller = dynamic_cast<ILayoutController*>(c.get()); controller && c->Enabled())
            controller->SetLayout();
    }
}

}  // namespace engine
