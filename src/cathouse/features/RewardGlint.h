#pragma once

#include "platform/core/Node.h"
#include "platform/core/Ref.h"

namespace PUX_Cat {

// The pooled sparkle over the prize of an open reward panel, drawn just above the panel.
class RewardGlint {
public:
    // Takes the sparkle from the scene's pool and puts it over `anchor`, one order above `panel`.
    void Show(engine::Node* panel, engine::Node* anchor);
    // Puts the sparkle back into the pool 0.3 s later.
    void Hide();

private:
    engine::Ref<engine::Node> effect_;
};

}  // namespace PUX_Cat
