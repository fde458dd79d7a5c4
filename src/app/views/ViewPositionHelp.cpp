/*
 * Place waits two frames before reading the parent's width and shares it through the view manager;
 * giving both offsets that width, say 1080, moves a side panel 1080 right.
 */
#include "app/views/ViewPositionHelp.h"

#include "app/views/ViewMamager.h"
#include "platform/ui/RectTransform.h"

namespace app {

void ViewPositionHelp::Start() { StartCoroutine(Place()); }

engine::Routine ViewPositionHelp::Place() {
    co_await engine::NextFrame{};
    co_await engine::NextFrame{};
    auto* rect = GetComponent<engine::RectTransform>();
    if (rect == nullptr) co_return;
    const float width = rect->ParentRect().width;
    if (ViewMamager::instance) ViewMamager::instance->ScenesWight = width;
    if (IsMainView) co_return;
    rect->SetOffsetMin({width, 0});
    rect->SetOffsetMax({width, 0});
}

}  // namespace app
