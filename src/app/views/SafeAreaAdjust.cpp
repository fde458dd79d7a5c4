/*
 * Sizes and places its panel once, at start. Pixels become canvas units through the root canvas's
 * reference width, and one scale factor then gives the panel's width, height and vertical offset.
 */
#include "app/views/SafeAreaAdjust.h"

#include <spdlog/spdlog.h>

#include "platform/device/Device.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/RectTransform.h"

namespace app {

void SafeAreaAdjust::Start() {
    auto* rect = GetComponent<engine::RectTransform>();
    engine::Canvas* canvas = GetNode()->GetComponentInParent<engine::Canvas>();
    if (rect == nullptr || canvas == nullptr) return;
    engine::Canvas* root = canvas->RootCanvas();
    engine::Rect camera{0, 0, static_cast<float>(engine::Device::ScreenWidth()),
                        static_cast<float>(engine::Device::ScreenHeight())};
    if (const engine::Camera* view = root->ViewCamera())
        camera = {0, 0, static_cast<float>(view->PixelWidth()), static_cast<float>(view->PixelHeight())};
    engine::Rect safe = engine::Device::SafeArea();
    // These three values are divisors below, so an empty camera or safe area leaves the panel as
    // it was.
    if (camera.width <= 0 || safe.width <= 0 || safe.height <= 0) return;
    const float originalWidth = safe.width;
    if (safe.width / safe.height > MaxWidthHeightRate) safe.width = safe.height * MaxWidthHeightRate;
    const auto* scaler = root->GetNode()->GetComponent<engine::CanvasScaler>();
    const float referenceWidth = scaler ? scaler->referenceResolution.x : camera.width;
    // Reference width 1080, camera width 2160, safe area 2160 by 2700: the ratio 0.8 exceeds 0.75,
    // so the safe width becomes 2025 and k = 0.5 * 2025 / 2160 = 0.46875. The panel is then 1012.5
    // by 1350.
    const float k = (referenceWidth / camera.width) * safe.width / originalWidth;
    rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, camera.width * k);
    rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, safe.height * camera.width * k / safe.width);
    // The bracket is the distance between the safe area's centre and the screen's; with equal
    // margins above and below it is 0, leaving just the 75-unit shift.
    GetNode()->SetLocalPosition({0, k * (safe.y - (camera.height - safe.height) / 2) - 75, 0});
    spdlog::debug("safe area fitted on canvas {}", root->GetNode()->Name());
}

}  // namespace app
