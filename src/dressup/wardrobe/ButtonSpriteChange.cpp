/*
 * Switches a panel between open and closed: one click plays the tween in the matching direction,
 * moves bodyPos, swaps the button's picture and flips State. Toggles enter a shared list in Awake
 * and leave it in OnDestroy, and FindWithTag searches that list, so a toggle can be found only
 * once its Awake has run.
 */
#include "dressup/wardrobe/ButtonSpriteChange.h"

#include <algorithm>
#include <vector>

#include "platform/core/Node.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"

namespace dressup {
namespace {

constexpr float kClosedBodyY = 50;
constexpr float kOpenBodyY = 250;
constexpr float kBodySeconds = 0.2f;

std::vector<engine::Ref<ButtonSpriteChange>>& Toggles() {
    static std::vector<engine::Ref<ButtonSpriteChange>> toggles;
    return toggles;
}

}  // namespace

ButtonSpriteChange* ButtonSpriteChange::FindWithTag(std::string_view wanted) {
    for (const auto& toggle : Toggles())
        if (toggle && toggle->tag == wanted) return toggle.Get();
    return nullptr;
}

void ButtonSpriteChange::Awake() {
    auto& toggles = Toggles();
    // Entries whose toggle no longer exists are dropped first, so the list does not grow with dead
    // references.
    std::erase_if(toggles, [](const auto& toggle) { return !toggle; });
    toggles.emplace_back(this);
    if (!image) image = GetComponent<engine::Image>();
    if (auto* button = GetComponent<engine::Button>())
        button->onClick.Connect([self = engine::Ref<ButtonSpriteChange>(this)] {
            if (self) self->OnClickButton();
        });
}

void ButtonSpriteChange::OnDestroy() {
    std::erase_if(Toggles(), [this](const auto& toggle) { return !toggle || toggle.Get() == this; });
}

void ButtonSpriteChange::OnClickButton() {
    // Taken before State is flipped: a State of true means this click closes the panel, sends
    // bodyPos to y 50 and shows shen.
    const bool closing = State;
    if (dta) {
        if (closing) dta.PlayForward();
        else dta.PlayBackwards();
    }
    if (bodyPos) engine::Tweens::LocalMoveY(bodyPos.Get(), closing ? kClosedBodyY : kOpenBodyY, kBodySeconds);
    if (image) image->SetSprite(closing ? shen : suo);
    State = !closing;
}

}  // namespace dressup
