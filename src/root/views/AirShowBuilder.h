#pragma once

#include "app/loading/AirShow.h"
#include "platform/core/Node.h"

namespace app {

// The cloud overlay of the start view: a curtain "Open" of cloud pieces that wait off-screen and
// close over the whole screen.
class AirShowBuilder {
public:
    static AirShow* Build(engine::Node* overlays);
};

}  // namespace app
