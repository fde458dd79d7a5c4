/*
 * A click starts a coroutine that raises the back event twice and then registers the store's back
 * button.
 */
#include "dressup/economy/GoToStore.h"

#include "app/views/ReturnButton.h"
#include "dressup/data/EventManager.h"
#include "platform/ui/Button.h"

namespace dressup {

void GoToStore::Awake() {
    if (auto* button = GetComponent<engine::Button>())
        button->onClick.Connect([self = engine::Ref<GoToStore>(this)] {
            if (self) self->StartCoroutine(self->Go());
        });
}

engine::Routine GoToStore::Go() {
    EventManager::Instance().OnAndroidReturn();
    co_await engine::NextFrame{};
    EventManager::Instance().OnAndroidReturn();
    // Waiting again lets the second back event be handled before a new entry joins the stack.
    co_await engine::NextFrame{};
    if (storeBack) storeBack->Register();
}

}  // namespace dressup
