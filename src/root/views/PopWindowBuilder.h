#pragma once

#include "app/views/PopWindow.h"
#include "platform/core/Node.h"

namespace app {

// The tip window: a card with one line of text that fades in, stays and fades out.
class PopWindowBuilder {
public:
    static PopWindow* Build(engine::Node* overlays);
};

}  // namespace app
