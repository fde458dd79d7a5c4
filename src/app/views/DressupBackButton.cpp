/*
 * Connects the click to the slide back to the start view. The views are looked up at click time,
 * so they may be created after this button.
 */
#include "app/views/DressupBackButton.h"

#include "app/views/ViewMamager.h"
#include "platform/ui/Button.h"

namespace app {

void DressupBackButton::Awake() {
    auto* button = GetComponent<engine::Button>();
    if (button == nullptr) return;
    button->onClick.Connect([] {
        if (!ViewMamager::instance) return;
        StartGameView* view = ViewMamager::instance->StartGameView_.Get();
        if (view) view->StartCoroutine(view->ShowDress2StartView());
    });
}

}  // namespace app
