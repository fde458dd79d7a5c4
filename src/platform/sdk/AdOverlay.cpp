/*
 * Builds a test advert from overlay panels and reports its outcome through one callback. The
 * countdown in Update, the close button and the destruction of the component all lead to Finish,
 * where finished_ lets only the first of them through. The handler gets true only when the
 * countdown runs out.
 */
#include "platform/sdk/AdOverlay.h"

#include <cmath>

#include "platform/core/Node.h"
#include "platform/core/Time.h"
#include "platform/device/OverlayBuilder.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace engine {

AdOverlay* AdOverlay::Create(const Look& look, FinishedHandler onFinished) {
    Node* root = OverlayBuilder::CreateCanvas(look.nodeName, kSortingOrder);
    Node* background = OverlayBuilder::AddPanel("Background", root, Color{0.08f, 0.08f, 0.12f, 0.96f})->GetNode();
    RectTransform* title = OverlayBuilder::AddPanel("Title", background, Color::Clear(), {0.5f, 0.5f}, {0, 250}, {1000, 300});
    OverlayBuilder::AddLabel("Text", title->GetNode(), look.title + "\n" + look.placement, 60, Color::White());
    auto* overlay = root->AddComponent<AdOverlay>();
    overlay->onFinished_ = std::move(onFinished);
    if (look.countdownSeconds > 0) {
        RectTransform* countdown =
            OverlayBuilder::AddPanel("Countdown", background, Color::Clear(), {0.5f, 0.5f}, {0, 0}, {600, 160});
        overlay->countdown_ = OverlayBuilder::AddLabel("Text", countdown->GetNode(), "", 96, Color::Hex(0xFFD866));
        overlay->remaining_ = look.countdownSeconds;
        overlay->counting_ = true;
        overlay->ShowRemaining();
    }
    Button* close = OverlayBuilder::AddButton("close", background, "Close", {0, -400}, {360, 120});
    // The click handler holds a Ref and checks it, so a click that finds the overlay gone does
    // nothing.
    Ref<AdOverlay> self = overlay;
    close->onClick.Connect([self] {
        if (AdOverlay* o = self.Get()) o->Close();
    });
    return overlay;
}

void AdOverlay::Close() { Finish(false, true); }

void AdOverlay::Update() {
    if (!counting_ || finished_) return;
    remaining_ = std::max(0.0f, remaining_ - Time::unscaledDeltaTime);
    ShowRemaining();
    if (remaining_ <= 0) Finish(true, true);
}

void AdOverlay::OnDestroy() {
    // Destruction from elsewhere still reports false, without asking for the node to be destroyed
    // again.
    if (!finished_) Finish(false, false);
}

void AdOverlay::ShowRemaining() {
    // Rounds up, so 4.2 seconds left reads 5 and 0 appears only once the time is up.
    if (Text* text = countdown_.Get()) text->SetText("Reward in " + std::to_string(static_cast<int>(std::ceil(remaining_))));
}

void AdOverlay::Finish(bool watched, bool removeNode) {
    if (finished_) return;
    // Set before Destroy and the handler run, so a Close or OnDestroy they cause cannot report a
    // second time.
    finished_ = true;
    if (removeNode) Object::Destroy(GetNode());
    // Moved to a local, so the call does not depend on the member, which is emptied first.
    const FinishedHandler handler = std::move(onFinished_);
    onFinished_ = {};
    if (handler) handler(watched);
}

}  // namespace engine
