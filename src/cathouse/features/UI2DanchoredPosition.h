#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace PUX_Cat {

// Keeps a UI element under the pointer while the primary button is held. The element's parent
// is expected to cover the canvas it follows the pointer in.
class UI2DanchoredPosition : public engine::Component {
public:
    engine::Ref<engine::RectTransform> rectTransform;
    engine::Ref<engine::Canvas> canvas;
    // The last pointer position converted, in the canvas' local units.
    engine::Vec2 point;

    void Start() override;
    void Update() override;
};

}  // namespace PUX_Cat
