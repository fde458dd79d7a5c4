#pragma once

namespace app {

// Builds the "Loading" scene: one full-screen image playing the splash frames.
void BuildSplashScene();

}  // namespace app
