/*
 * Passes a text number to the scene's tip window, and logs a warning instead when there is no view
 * manager or window.
 */
#include "dressup/looks/LooksTip.h"

#include <spdlog/spdlog.h>

#include "app/views/PopWindow.h"
#include "app/views/ViewMamager.h"

namespace dressup {

void ShowLooksTip(int number) {
    auto* views = app::ViewMamager::instance.Get();
    if (views == nullptr || !views->PopWindow_) {
        spdlog::warn("no tip window for text {}", number);
        return;
    }
    views->PopWindow_->OnOpen(number);
}

}  // namespace dressup
