#pragma once

#include "root/start/StartSceneParts.h"

namespace app {

// Builds the "Start" scene in the active scene: cameras, the view canvas with the start, dressing
// and room views side by side, the overlay canvas with the store, the tip window and the cloud
// overlay, and the scene's managers. Returns what the loading overlay works on.
StartSceneParts BuildStartScene();

}  // namespace app
