#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace dressup {

// One button of the saved-looks strip, named after its look slot: places that look's picture in
// the room as a body item (at most three).
class RoomCreateBody : public engine::Component {
public:
    static constexpr int kMostBodies = 3;

    // Where body items go.
    engine::Ref<engine::Node> ParentTrans;

    void Awake() override;
    void OnClick();
};

}  // namespace dressup
