/*
 * Puts the clear and reset buttons and the fold toggle on the wardrobe panel, each with the
 * component that handles its press. The reset button and the toggle are handed the doll node. The
 * fold itself is a paused tween that Build stores in the toggle, so the panel stays where it is
 * until that tween is played.
 */
#include "dressup/wardrobe/DressToolsBuilder.h"

#include <memory>

#include "app/views/UiBuild.h"
#include "dressup/wardrobe/ButtonSpriteChange.h"
#include "dressup/wardrobe/ClearDressup.h"
#include "dressup/wardrobe/ResetBody.h"
#include "platform/tween/Tweens.h"

namespace dressup {
namespace {

namespace ui = app::ui;

// In a row on the wardrobe panel's top edge, right of its toggle, clear of the doll's feet.
constexpr engine::Vec2 kToolSize{104, 104};
constexpr float kToolY = 64;
constexpr float kClearX = 262;
constexpr float kResetX = 386;
constexpr float kFoldSeconds = 0.2f;

engine::Button* ToolButton(const char* name, engine::Node* parent, float x, const char* art) {
    auto* rect = ui::Placed(name, parent, {0, 1}, {x, kToolY}, kToolSize);
    return ui::MakeButton(ui::Picture(rect, ui::Art(art)));
}

}  // namespace

// The getter and setter share `folded` through a shared_ptr, so the progress outlives this call.
// Auto-kill is off so that the tween is still there after it ends and can be played again.
engine::Tween DressToolsBuilder::FoldTween(engine::RectTransform* wardrobe, float tabsHeight) {
    auto folded = std::make_shared<float>(0.0f);
    engine::Ref<engine::RectTransform> panel = wardrobe;
    return engine::Tweens::To<float>(
               wardrobe, [folded] { return *folded; },
               [folded, panel, tabsHeight](float t) {
                   *folded = t;
                   // The panel may be destroyed while the tween still exists.
                   if (!panel) return;
                   // Worked out anew on each step. A panel 700 high with a 100 strip has a drop of
                   // 600, so t = 0.5 puts it at y = -300.
                   const float drop = panel->GetRect().height - tabsHeight;
                   panel->SetAnchoredPosition({panel->AnchoredPosition().x, -t * drop});
               },
               1.0f, kFoldSeconds)
        .SetEase(engine::Ease::OutCubic)
        .SetAutoKill(false)
        .SetPaused(true);
}

void DressToolsBuilder::Build(engine::RectTransform* wardrobe, float tabsHeight, engine::Node* doll) {
    ToolButton("ClearDressup", wardrobe->GetNode(), kClearX, "UI/Dress/clear")->GetNode()->AddComponent<ClearDressup>();
    ToolButton("ResetBody", wardrobe->GetNode(), kResetX, "UI/Dress/reset")->GetNode()->AddComponent<ResetBody>()->Body = doll;

    auto* handle = ui::Placed("poston", wardrobe->GetNode(), {0, 1}, {100, 34}, {140, 86});
    engine::Image* picture = ui::Picture(handle, ui::Art("UI/Dress/fold"));
    ui::MakeButton(picture);
    auto* toggle = handle->GetNode()->AddComponent<ButtonSpriteChange>();
    toggle->tag = "poston";
    toggle->image = picture;
    toggle->suo = ui::Art("UI/Dress/fold");
    toggle->shen = ui::Art("UI/Dress/unfold");
    toggle->bodyPos = doll;
    toggle->dta = FoldTween(wardrobe, tabsHeight);
}

}  // namespace dressup
