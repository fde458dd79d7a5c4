#pragma once

#include "root/start/StartSceneParts.h"
#include "app/views/StartGameView.h"

namespace app {

// The start view panel: background, logo, the dress, room and store buttons, the cat-house button
// with the best cat and its level, and the music switch.
class StartViewBuilder {
public:
    static StartGameView* Build(engine::Node* views, StartSceneParts& parts);
};

}  // namespace app
