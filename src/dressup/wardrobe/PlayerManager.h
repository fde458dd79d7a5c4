#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace dressup {

// The doll manager of the dressing scene: the main doll, the suit lists and the room.
class PlayerManager : public engine::Component {
public:
    static inline engine::Ref<PlayerManager> Instance;

    engine::Ref<engine::Node> PlayerTransform;
    engine::Ref<engine::Node> TaoTransform;
    engine::Ref<engine::Node> RoomTaoTransform;
    engine::Ref<engine::Node> RoomTransform;
    engine::Ref<engine::Node> Good_Parent;
    // The rating prompt may appear.
    static inline bool isAppear = false;

    void Awake() override { Instance = this; }
};

}  // namespace dressup
