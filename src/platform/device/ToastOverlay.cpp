/*
 * Builds one hidden toast canvas on demand and shows messages on it. Show sets the text, the width
 * and the time left and activates the node; Update counts that time down, fades the group and
 * deactivates the node at zero. The chosen font is kept outside the component, so it can be set
 * before the toast is built.
 */
#include "platform/device/ToastOverlay.h"

#include <algorithm>

#include "platform/core/Node.h"
#include "platform/core/Ref.h"
#include "platform/core/Time.h"
#include "platform/device/OverlayBuilder.h"
#include "platform/render/Font.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace engine {
namespace {

constexpr float kFadeSeconds = 0.3f;
constexpr float kMaxWidth = 1000;
constexpr float kPadding = 80;

Ref<ToastOverlay>& Current() {
    static Ref<ToastOverlay> toast;
    return toast;
}

std::shared_ptr<Font>& ToastFont() {
    static std::shared_ptr<Font> font;
    return font;
}

}  // namespace

ToastOverlay& ToastOverlay::Instance() {
    if (ToastOverlay* existing = Current().Get()) return *existing;
    Node* root = OverlayBuilder::CreateCanvas("DeviceToast", kSortingOrder);
    auto* group = root->AddComponent<CanvasGroup>();
    group->blocksRaycasts = false;
    group->interactable = false;
    RectTransform* panel = OverlayBuilder::AddPanel("Panel", root, Color{0.1f, 0.1f, 0.12f, 0.85f}, {0.5f, 0},
                                                    {0, 320}, {600, 130});
    Text* label = OverlayBuilder::AddLabel("Text", panel->GetNode(), "", 44, Color::White());
    auto* toast = root->AddComponent<ToastOverlay>();
    toast->group_ = group;
    toast->panel_ = panel;
    toast->label_ = label;
    root->SetActive(false);
    Current() = toast;
    return *toast;
}

void ToastOverlay::Show(std::string text, float seconds) {
    Text* label = label_.Get();
    if (label == nullptr) return;
    // The font is set before PreferredWidth is read, so the width is measured with it. UseFont
    // does not touch the label, so a new font takes effect at the next Show.
    if (ToastFont()) label->font = ToastFont();
    label->SetText(std::move(text));
    // A preferred width of 400 gives a panel of 480; 950 would give 1030 and is capped at 1000.
    // The height stays.
    if (RectTransform* panel = panel_.Get())
        panel->SetSizeDelta({std::min(kMaxWidth, label->PreferredWidth() + kPadding), panel->SizeDelta().y});
    remaining_ = std::max(seconds, 0.1f);
    if (CanvasGroup* group = group_.Get()) group->alpha = 1;
    GetNode()->SetActive(true);
}

void ToastOverlay::UseFont(std::shared_ptr<Font> font) { ToastFont() = std::move(font); }

const std::shared_ptr<Font>& ToastOverlay::ChosenFont() { return ToastFont(); }

bool ToastOverlay::IsShowing() const { return GetNode()->ActiveSelf(); }

// Fading out does not clear the label, so the last message is still returned afterwards; IsShowing
// tells whether it is up.
const std::string& ToastOverlay::CurrentText() const {
    static const std::string empty;
    return label_ ? label_->GetText() : empty;
}

void ToastOverlay::Update() {
    remaining_ -= Time::unscaledDeltaTime;
    // With 0.15 seconds left alpha is 0.5; above 0.3 seconds the clamp holds it at 1.
    if (CanvasGroup* group = group_.Get()) group->alpha = std::clamp(remaining_ / kFadeSeconds, 0.0f, 1.0f);
    if (remaining_ <= 0) GetNode()->SetActive(false);
}

}  // namespace engine
