/*
 * Loads sprites, logging a warning and returning null when one is missing. LoadImage first picks a
 * language folder.
 */
#include "app/views/ResourcesManager.h"

#include <spdlog/spdlog.h>

#include <string>

#include "app/loading/TextManager.h"

namespace app {

std::shared_ptr<engine::Sprite> ResourcesManager::LoadImage(std::string_view name) {
    const int language = TextManager::Instance().CurruntLanguage;
    // Languages 40 and 6 share the Cn folder; every other number, including the initial 10, uses
    // En.
    const char* folder = (language == 40 || language == 6) ? "MultiLeaguageUI/Cn/" : "MultiLeaguageUI/En/";
    return Load(std::string(folder).append(name));
}

std::shared_ptr<engine::Sprite> ResourcesManager::Load(std::string_view path) {
    auto sprite = engine::Sprite::Load(path);
    if (!sprite) spdlog::warn("no picture {}", path);
    return sprite;
}

}  // namespace app
