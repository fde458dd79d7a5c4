#pragma once

#include <string>

#include "app/loading/AirShow.h"
#include "platform/core/Node.h"

namespace app {

// The cloud overlay of the start view: a curtain "Open" of cloud pieces that wait off-screen and
// close over the whole screen.
class AirShowBuilder {
public:
    static AirShow* Build(engine::Node* overlays);
    // A full-screen curtain of cloud pieces with its CloundLaunchAni. "Open" waits off-screen and
    // closes over the screen; "Close" starts covering the screen, for a scene that opens on clouds.
    static CloundLaunchAni* Curtain(engine::Node* parent, const std::string& name);
};

}  // namespace app
