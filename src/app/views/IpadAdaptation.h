#pragma once

#include "platform/core/Component.h"

namespace app {

// Picks how the scene's canvases follow the screen: tablets match height, phones match width.
class IpadAdaptation : public engine::Component {
public:
    // Forces the tablet layout whatever the screen measures.
    bool IsPad = false;

    // A screen whose diagonal is at least 7 inches (diagonal pixels over dots per inch).
    static bool MeasuresAsTablet(int width, int height, float dpi);
    // Sets every canvas scaler of the scene to match height (tablet) or width.
    void Apply();

    void Awake() override { Apply(); }
};

}  // namespace app
