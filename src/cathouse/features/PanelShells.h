#pragma once

namespace PUX_Cat {

// Registers the templates "Prefabs/Panel/..." of every dialog the scene driver builds, and the
// effect templates they share.
void RegisterPanelShells();

}  // namespace PUX_Cat
