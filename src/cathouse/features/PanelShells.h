#pragma once

#include "cathouse/core/PUX_PanelType.h"

namespace PUX_Cat {

// The sorting order of a dialog's canvas: its place in the driver's building order.
int ShellSortingOrder(PUX_PanelType type);

// Registers the templates "Prefabs/Panel/..." of every dialog the scene driver builds, and the
// effect templates they share.
void RegisterPanelShells();

}  // namespace PUX_Cat
