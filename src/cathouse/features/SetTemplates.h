#pragma once

namespace PUX_Cat {

// Registers the settings panel "Panel/SetPanel".
void RegisterSetTemplates();

}  // namespace PUX_Cat
