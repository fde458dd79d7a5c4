#pragma once

#include "platform/core/Math.h"
#include "platform/core/Node.h"

namespace dressup {

// The suit card of the store lists ("Prefabs/TaoItem"): picture, members, video progress with
// its watch button, and the wear and use buttons of an unlocked suit.
class TaoItemTemplate {
public:
    static constexpr engine::Vec2 kCardSize{470, 650};

    static engine::Node* Build(engine::Node* parent);
};

}  // namespace dressup
