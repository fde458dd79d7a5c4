#pragma once

namespace app {

// Builds the "PUX" scene: the cat house, for now its front room with the way home.
void BuildCatHouseScene();

}  // namespace app
