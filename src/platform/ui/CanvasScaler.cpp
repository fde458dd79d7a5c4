/*
 * Works out the screen pixels per canvas unit, using 1 when the inputs are not positive.
 */
#include "platform/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

namespace engine {

float CanvasScaler::ScaleFor(Vec2 screenSize) const {
    if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor > 0 ? scaleFactor : 1.0f;
    return ScaleWithScreenSizeFactor(screenSize, referenceResolution, matchWidthOrHeight);
}

float CanvasScaler::ScaleWithScreenSizeFactor(Vec2 screen, Vec2 reference, float match) {
    if (screen.x <= 0 || screen.y <= 0 || reference.x <= 0 || reference.y <= 0) return 1.0f;
    const float logWidth = std::log2(screen.x / reference.x);
    const float logHeight = std::log2(screen.y / reference.y);
    const float t = std::clamp(match, 0.0f, 1.0f);
    // For a 2160 by 1920 screen and a 1080 by 1920 reference the logs are 1 and 0, so match 0.5
    // gives about 1.41.
    return std::pow(2.0f, logWidth + (logHeight - logWidth) * t);
}

}  // namespace engine
