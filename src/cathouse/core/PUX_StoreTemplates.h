#pragma once

namespace PUX_Cat {

// Registers the store panel "Prefabs/Panel/StorePanel" and its row "Prefabs/Other/StoreCubeItem".
void RegisterStoreTemplates();

}  // namespace PUX_Cat
