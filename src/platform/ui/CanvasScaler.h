#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace engine {

// Scales a canvas with the screen: the reference resolution maps onto the screen by width
// (match 0), by height (match 1) or a blend in log space between them.
class CanvasScaler : public Component {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

    ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
    float scaleFactor = 1;  // for ConstantPixelSize
    Vec2 referenceResolution{1080, 1920};
    float matchWidthOrHeight = 0;

    // Canvas units per screen pixel, inverted: screen pixels per canvas unit.
    float ScaleFor(Vec2 screenSize) const;
    static float ScaleWithScreenSizeFactor(Vec2 screenSize, Vec2 reference, float match);
};

}  // namespace engine
