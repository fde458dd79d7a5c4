#include "platform/ui/LayoutRebuilder.h"

#include <cstdint>
#include <vector>

#include "platform/core/Node.h"
#include "platform/core/TreeVersion.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/LayoutInterfaces.h"
#include "platform/ui/RectTransform.h"

namespace engine {
namespace {

// The tree version after the last pass that changed nothing: until the tree changes again,
// another pass would change nothing either.
std::uint64_t& SettledVersion() {
    static std::uint64_t version = 0;
    return version;
}

}  // namespace

void LayoutRebuilder::RebuildAll() {
    std::vector<Ref<Canvas>> roots;
    for (Canvas* c : Canvas::AllCanvases())
        if (c->IsRootCanvas()) roots.emplace_back(c);
    // Root canvases follow the screen and their cameras, which the tree version does not see.
    for (auto& ref : roots)
        if (Canvas* canvas = ref.Get()) canvas->UpdateRootLayout();
    const std::uint64_t before = TreeVersion::value;
    if (before == SettledVersion()) return;
    for (auto& ref : roots)
        if (Canvas* canvas = ref.Get()) Walk(canvas->GetNode());
    // A pass that resized something runs once more, so fitters and groups settle.
    SettledVersion() = TreeVersion::value == before ? before : 0;
}

void LayoutRebuilder::MarkDirty() { SettledVersion() = 0; }

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* rect) {
    if (rect == nullptr) return;
    Walk(rect->GetNode());
}

void LayoutRebuilder::Walk(Node* node) {
    if (!node->ActiveSelf()) return;
    if (const auto* rt = RectTransform::Of(node)) rt->Refresh();
    if (node->HasRole(Component::kLayoutController)) {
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
    for (int i = 0; i < node->ChildCount(); ++i) Walk(node->GetChild(i));
}

}  // namespace engine
