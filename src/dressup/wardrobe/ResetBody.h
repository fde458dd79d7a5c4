#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"

namespace dressup {

// The reset button of the dressing view: the doll back in her place, the banner at the bottom.
class ResetBody : public engine::Component {
public:
    engine::Ref<engine::Node> Body;
    engine::Ref<engine::Button> button;

    void Awake() override;
    void ResetBodyPos();
};

}  // namespace dressup
