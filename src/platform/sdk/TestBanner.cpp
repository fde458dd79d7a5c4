/*
 * Builds the banner as a canvas holding one panel with a label, and hands the root to the caller,
 * who shows, hides or destroys it.
 */
#include "platform/sdk/TestBanner.h"

#include "platform/core/Node.h"
#include "platform/device/OverlayBuilder.h"
#include "platform/ui/RectTransform.h"

namespace engine {

Node* TestBanner::Create(BannerPosition position) {
    Node* root = OverlayBuilder::CreateCanvas("TestBanner", kSortingOrder);
    RectTransform* strip = OverlayBuilder::AddPanel("Background", root, Color::Hex(0x2E3A59, 0.92f));
    // Used for both anchors and pivot: at the top all are 1, so the strip hangs down from the
    // screen edge; at 0 it grows upwards.
    const float edge = position == BannerPosition::Top ? 1.0f : 0.0f;
    strip->SetAnchors({0, edge}, {1, edge});
    strip->SetPivot({0.5f, edge});
    strip->SetSizeDelta({0, kHeight});
    strip->SetAnchoredPosition({0, 0});
    OverlayBuilder::AddLabel("Text", strip->GetNode(), "Test banner", 48, Color::White());
    return root;
}

}  // namespace engine
