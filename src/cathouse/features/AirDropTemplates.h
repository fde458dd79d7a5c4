#pragma once

namespace PUX_Cat {

// The airdrop and high airdrop dialogs, replacing their plain shells.
void RegisterAirDropTemplates();

}  // namespace PUX_Cat
