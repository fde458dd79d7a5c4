#include "platform/ui/LayoutRebuilder.h"

#include <vector>

#include "platform/core/Node.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/LayoutInterfaces.h"
#include "platform/ui/RectTransform.h"

namespace engine {

void LayoutRebuilder::RebuildAll() {
    std::vector<Ref<Canvas>> roots;
    for (Canvas* c : Canvas::AllCanvases())
        if (c->IsRootCanvas()) roots.emplace_back(c);
    for (auto& ref : roots) {
        Canvas* canvas = ref.Get();
        if (canvas == nullptr) continue;
        canvas->UpdateRootLayout();
        Walk(canvas->GetNode());
    }
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* rect) {
    if (rect == nullptr) return;
    Walk(rect->GetNode());
}

void LayoutRebuilder::Walk(Node* node) {
    if (!node->ActiveSelf()) return;
    if (const auto* rt = node->GetComponent<RectTransform>()) rt->Refresh();
    if (auto* fitter = node->GetComponent<ContentSizeFitter>(); fitter && fitter->Enabled()) fitter->SetLayout();
    for (const auto& c : node->Components()) {
        auto* controller = dynamic_cast<ILayoutController*>(c.get());
        if (controller && c->Enabled() && !dynamic_cast<ContentSizeFitter*>(c.get())) controller->SetLayout();
    }
    for (int i = 0; i < node->ChildCount(); ++i) Walk(node->GetChild(i));
}

}  // namespace engine
