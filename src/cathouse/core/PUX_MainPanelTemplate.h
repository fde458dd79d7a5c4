#pragma once

namespace PUX_Cat {

// Registers the template "Prefabs/Panel/MainPanel".
void RegisterMainPanelTemplate();

}  // namespace PUX_Cat
