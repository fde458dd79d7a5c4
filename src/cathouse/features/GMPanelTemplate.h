#pragma once

namespace PUX_Cat {

// Registers the test panel "Prefabs/Panel/GMPanel".
void RegisterGMPanelTemplate();

}  // namespace PUX_Cat
