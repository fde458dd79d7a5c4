#pragma once

namespace PUX_Cat {

// Registers the board's cell template "Prefabs/Other/Cell" and the effects of merging and selling.
void RegisterCellTemplates();

}  // namespace PUX_Cat
