#pragma once

#include "app/start/StartSceneParts.h"

namespace app {

// Builds the "Start" scene's camera, canvases and views, and returns what the loading overlay
// needs from them.
StartSceneParts BuildStartScene();

}  // namespace app
