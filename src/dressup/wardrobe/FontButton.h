#pragma once

#include "dressup/data/FontJsonObejct.h"
#include "platform/core/Component.h"

namespace dressup {

// A style button of the text sticker: pressing it shows the sticker in its style.
class FontButton : public engine::Component {
public:
    FontJsonObejct style;

    void Awake() override;
    void OnClick();
};

}  // namespace dressup
