#pragma once

#include "platform/core/Node.h"

namespace app {
class StoreView;
}

namespace dressup {

class PayController;

// The spend window with its success and low-balance pop-ups.
class SpendWindowBuilder {
public:
    static PayController* Build(engine::Node* overlays, app::StoreView* store);
};

}  // namespace dressup
