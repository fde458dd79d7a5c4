#pragma once

namespace dressup {

// Registers the fly-effect templates "Prefabs/GoldAnim" and "Prefabs/DiamondAnim".
void RegisterEconomyTemplates();

}  // namespace dressup
