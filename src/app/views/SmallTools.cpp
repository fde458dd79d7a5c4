/*
 * Passes toasts, the country lookup and picture sharing on to the platform's device tools, holding
 * no data of its own beyond the shared reference.
 */
#include "app/views/SmallTools.h"

#include <spdlog/spdlog.h>

#include "platform/core/Node.h"
#include "platform/device/DeviceTools.h"

namespace app {

SmallTools& SmallTools::Instance() {
    // Tested on each call, so a new node is made whenever the reference reads empty.
    if (!instance) instance = engine::Node::Create("SmallTools")->AddComponent<SmallTools>();
    return *instance;
}

void SmallTools::ShowToast(std::string_view text, int duration) { engine::DeviceTools::ShowToast(text, duration); }

std::string SmallTools::GetGPSCountry() { return engine::DeviceTools::GetPhoneGPSCountry(); }

void SmallTools::ShareSprite(std::string_view path, std::string_view title, std::string_view link) {
    spdlog::info("share picture {}", path);
    engine::DeviceTools::ShareImage(path, title, link);
}

}  // namespace app
