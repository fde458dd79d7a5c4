#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace app {

// The room view's back button: shows the doll again, slides back to the start view and hides the
// banner.
class RoomBackButton : public engine::Component {
public:
    engine::Ref<engine::Node> PlayerBodys;

    void Awake() override;

private:
    void OnClick();
};

}  // namespace app
