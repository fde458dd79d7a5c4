#include "app/views/ReturnButton.h"

#include "app/views/ViewMamager.h"
#include "dressup/data/EventManager.h"
#include "platform/ui/Button.h"

namespace app {

void ReturnButton::Awake() {
    if (auto* button = GetComponent<engine::Button>()) button->onClick.Connect([] { GoBack(); });
}

void ReturnButton::Register() {
    dressup::EventManager::Instance().androidBack.push_back([self = engine::Ref<ReturnButton>(this)] {
        if (self) self->Close();
    });
}

void ReturnButton::Close() {
    if (doBack1) doBack1.PlayBackwards();
    if (doBack2) doBack2.PlayBackwards();
    if (doPlay1) doPlay1.PlayForward();
    if (doPlay2) doPlay2.PlayForward();
    if (disObject) disObject->SetActive(true);
    if (resetBody) resetBody();
}

void ReturnButton::GoBack() {
    dressup::EventManager::Instance().OnAndroidReturn();
    if (ViewMamager::instance) ViewMamager::instance->JumpToDressNextFrame();
}

}  // namespace app
