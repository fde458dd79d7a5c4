#pragma once

#include <memory>

#include "platform/core/Component.h"
#include "platform/render/Sprite.h"

namespace dressup {

// The swatch container of the colour panel: one swatch per palette colour of type 0, in table
// order. A swatch tints front and back hair together.
class MyColor : public engine::Component {
public:
    // Shown on the swatch of the default colour, which takes the tint off.
    std::shared_ptr<engine::Sprite> sprite;

    void Start() override;

private:
    void CreateSwatches();
};

}  // namespace dressup
