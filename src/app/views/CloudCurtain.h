#pragma once

#include <string>

#include "app/loading/CloundLaunchAni.h"
#include "platform/core/Node.h"

namespace app {

// The cloud curtain both games share: a full-screen sheet of cloud pieces with its
// CloundLaunchAni. "Open" waits off-screen and closes over the screen; "Close" starts covering
// the screen, for a scene that opens on clouds.
class CloudCurtain {
public:
    static CloundLaunchAni* Build(engine::Node* parent, const std::string& name);
};

}  // namespace app
