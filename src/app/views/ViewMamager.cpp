/*
 * Polls the device back key every frame and, when JumpToDress is set, runs a coroutine that clears
 * the flag one frame later, then switches views.
 */
#include "app/views/ViewMamager.h"

#include "app/views/ReturnButton.h"
#include "platform/render/Input.h"

namespace app {

void ViewMamager::Update() {
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) ReturnButton::GoBack();
}

void ViewMamager::JumpToDressNextFrame() {
    if (JumpToDress) StartCoroutine(SwitchToDressNextFrame());
}

engine::Routine ViewMamager::SwitchToDressNextFrame() {
    co_await engine::NextFrame{};
    JumpToDress = false;
    if (StartGameView_) StartGameView_->SwitchToDressView();
}

}  // namespace app
