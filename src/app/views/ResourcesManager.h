#pragma once

#include <memory>
#include <string_view>

#include "platform/core/SingleTon.h"
#include "platform/render/Sprite.h"

namespace app {

// Loads interface pictures, the localised ones from the language's own set.
class ResourcesManager : public engine::SingleTon<ResourcesManager> {
public:
    // "MultiLeaguageUI/Cn/" + name for Chinese (6) and simplified Chinese (40), else "MultiLeaguageUI/En/" + name.
    std::shared_ptr<engine::Sprite> LoadImage(std::string_view name);
    std::shared_ptr<engine::Sprite> Load(std::string_view path);
};

}  // namespace app
