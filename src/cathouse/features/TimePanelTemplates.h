#pragma once

namespace PUX_Cat {

// The offline-earnings and speed-double dialogs, replacing their plain shells.
void RegisterTimePanelTemplates();

}  // namespace PUX_Cat
