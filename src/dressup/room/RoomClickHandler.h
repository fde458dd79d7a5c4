#pragma once

#include "platform/core/Component.h"
#include "platform/core/Signal.h"

namespace dressup {

// Hands every room-cell click to the doll manager's placement, while the room exists.
class RoomClickHandler : public engine::Component {
public:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Connection click_;
};

}  // namespace dressup
