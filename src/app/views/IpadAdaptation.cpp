/*
 * Decides between tablet and phone, then writes the result to the canvas scalers under every scene
 * root. Awake applies it once, so scalers added later need another Apply.
 */
#include "app/views/IpadAdaptation.h"

#include <cmath>

#include "platform/core/Scene.h"
#include "platform/device/Device.h"
#include "platform/ui/CanvasScaler.h"

namespace app {

bool IpadAdaptation::MeasuresAsTablet(int width, int height, float dpi) {
    // An unknown density counts as a phone and avoids dividing by zero.
    if (dpi <= 0) return false;
    const double diagonal = std::sqrt(static_cast<double>(width) * width + static_cast<double>(height) * height);
    // For example, 1536 by 2048 at 264 dpi has a diagonal of 2560 pixels, or about 9.7 inches: a
    // tablet.
    return diagonal / dpi >= 7.0;
}

void IpadAdaptation::Apply() {
    const bool tablet = IsPad || MeasuresAsTablet(engine::Device::ScreenWidth(), engine::Device::ScreenHeight(),
                                                  engine::Device::Dpi());
    engine::Scene* scene = GetNode()->GetScene();
    if (scene == nullptr) return;
    for (int i = 0; i < scene->RootCount(); ++i)
        for (engine::CanvasScaler* scaler : scene->GetRoot(i)->GetComponentsInChildren<engine::CanvasScaler>(true))
            scaler->matchWidthOrHeight = tablet ? 1.0f : 0.0f;
}

}  // namespace app
