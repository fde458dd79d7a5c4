#pragma once

#include <string>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace app {

// The scene's bridge to the device's tool class: toasts, the country and sharing pictures.
class SmallTools : public engine::Component {
public:
    static inline engine::Ref<SmallTools> instance;

    // The scene's tools, created on an object "SmallTools" when missing.
    static SmallTools& Instance();

    // `duration` 0 is a short toast, anything else a long one.
    void ShowToast(std::string_view text, int duration);
    // The device's country ("US"); empty when unknown.
    std::string GetGPSCountry();
    // Offers the picture at `path` for sharing, with the game's title and its store page.
    void ShareSprite(std::string_view path, std::string_view title, std::string_view link);

    void Awake() override { instance = this; }
};

}  // namespace app
