#pragma once

#include "root/start/StartSceneParts.h"

namespace app {

class Loading;

// Builds the loading screen over the "Start" scene's views (logo, progress bar, the agreement
// row shown to Chinese players) and hands the views' objects to its `Loading` component.
Loading* BuildLoadingOverlay(const StartSceneParts& parts);

}  // namespace app
