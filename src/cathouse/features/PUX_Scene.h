#pragma once

namespace PUX_Cat {

// Registers the templates of the cat house: the main panel, the dialogs and their effects.
void RegisterCatHouseTemplates();
// Builds the "PUX" scene: the scene driver's canvas with the shared mask, and the clouds that
// cover the screen until the driver has built everything.
void BuildPUXScene();

}  // namespace PUX_Cat
