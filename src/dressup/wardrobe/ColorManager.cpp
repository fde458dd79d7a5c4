/*
 * Slides the colour panel in and out with a single tween, built in Awake and handed to Tools
 * whenever SetSprite is told the chosen category. The panel and its two x positions have to be set
 * before Awake runs, because the tween is built from them only there.
 */
#include "dressup/wardrobe/ColorManager.h"

#include "dressup/wardrobe/Tools.h"
#include "platform/tween/Tweens.h"

namespace dressup {
namespace {

constexpr float kSlideSeconds = 0.25f;

}  // namespace

void ColorManager::Awake() {
    _instance = this;
    BuildTween();
}

void ColorManager::OnDestroy() {
    // Cleared only while it still points here, so a newer manager that has taken the place keeps
    // it.
    if (_instance == this) _instance = nullptr;
    if (showTween) showTween.Kill();
}

void ColorManager::BuildTween() {
    engine::RectTransform* panel = colorPanel.Get();
    if (panel == nullptr) return;
    // Moved to hiddenX first, so the tween starts from there and ends at shownX.
    panel->SetAnchoredPosition({hiddenX, panel->AnchoredPosition().y});
    engine::Ref<engine::RectTransform> target = panel;
    // Auto-kill is off because later category choices replay this same tween, and it starts paused
    // so the panel stays hidden until a hair category is chosen.
    showTween = engine::Tweens::To<float>(
                    panel, [target] { return target ? target->AnchoredPosition().x : 0.0f; },
                    [target](float x) {
                        if (target) target->SetAnchoredPosition({x, target->AnchoredPosition().y});
                    },
                    shownX, kSlideSeconds)
                    .SetEase(engine::Ease::OutCubic)
                    .SetAutoKill(false)
                    .SetPaused(true);
}

void ColorManager::SetSprite(BigEquipTypeID category) {
    if (category == BigEquipTypeID::刘海 || category == BigEquipTypeID::后头发) {
        Tools::OnClickColor(showTween);
        return;
    }
    Tools::ResetColor(showTween);
}

}  // namespace dressup
