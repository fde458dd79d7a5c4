#pragma once

namespace PUX_Cat {

// Builds the "PUX" scene: the cat house, for now its front room with the way home.
void BuildCatHouseScene();

}  // namespace PUX_Cat
