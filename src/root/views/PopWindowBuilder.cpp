/*
 * Builds the tip card switched off, with a label and an animator that PopWindow keeps for showing
 * a text. The whole appearance is one clip made in code, which fades and scales the card's own
 * node.
 */
#include "root/views/PopWindowBuilder.h"

#include "app/views/UiBuild.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/world/AnimationClip.h"
#include "platform/world/AnimatorController.h"

namespace app {
namespace {

std::shared_ptr<engine::AnimatorController> FadeController() {
    // Plays once, without looping: 0.2 s to fade in, full until 1.6 s, then 0.3 s to fade out. The
    // clip and the state share PopWindow's constant as their name, so the window can start it by
    // that constant.
    auto clip = std::make_shared<engine::AnimationClip>(PopWindow::kFadeState, 1.9f, false);
    clip->AddCurve("", engine::AnimationClip::Property::Alpha, {{0, 0}, {0.2f, 1}, {1.6f, 1}, {1.9f, 0}});
    clip->AddCurve("", engine::AnimationClip::Property::ScaleX, {{0, 0.8f}, {0.2f, 1}});
    clip->AddCurve("", engine::AnimationClip::Property::ScaleY, {{0, 0.8f}, {0.2f, 1}});
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->AddState(PopWindow::kFadeState, clip);
    return controller;
}

}  // namespace

PopWindow* PopWindowBuilder::Build(engine::Node* overlays) {
    auto* rect = ui::Placed("PopWindow", overlays, {0.5f, 0.5f}, {0, 0}, {860, 300});
    engine::Node* node = rect->GetNode();
    // Lets taps pass through the card to whatever lies beneath it while it is showing.
    node->AddComponent<engine::CanvasGroup>()->blocksRaycasts = false;
    ui::Decoration(ui::Stretched("Bg", node), ui::Art("UI/Static/panel"));
    auto* window = node->AddComponent<PopWindow>();
    auto* text = ui::Spanned("TipText", node, {0, 0}, {1, 1}, {60, 40}, {-60, -40});
    window->TipText = ui::Label(text, "", 46, ui::kInk);
    // Long texts shrink from 46 down to 24 to stay inside the card.
    window->TipText->resizeTextForBestFit = true;
    window->TipText->resizeTextMaxSize = 46;
    window->TipText->resizeTextMinSize = 24;
    auto* animator = node->AddComponent<engine::Animator>();
    animator->runtimeAnimatorController = FadeController();
    window->showAnimator = animator;
    node->SetActive(false);
    return window;
}

}  // namespace app
