/*
 * Turns a click on the back button into the return to the start view: the doll is activated, then
 * the slide runs as the start view's own coroutine. The banner is hidden even when no start view
 * is found.
 */
#include "app/views/RoomBackButton.h"

#include "app/views/ViewMamager.h"
#include "platform/ui/Button.h"
#include "services/AdsController.h"

namespace app {

void RoomBackButton::Awake() {
    auto* button = GetComponent<engine::Button>();
    if (button == nullptr) return;
    button->onClick.Connect([self = engine::Ref<RoomBackButton>(this)] {
        if (self) self->OnClick();
    });
}

void RoomBackButton::OnClick() {
    if (PlayerBodys) PlayerBodys->SetActive(true);
    StartGameView* view = ViewMamager::instance ? ViewMamager::instance->StartGameView_.Get() : nullptr;
    if (view) view->StartCoroutine(view->ShowRoom2StartView());
    services::AdsController::Instance().HideBanner();
}

}  // namespace app
