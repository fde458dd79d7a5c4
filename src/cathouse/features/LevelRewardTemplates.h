#pragma once

namespace PUX_Cat {

// The level-up, new-cat and free-upgrade dialogs, replacing their plain shells.
void RegisterLevelRewardTemplates();

}  // namespace PUX_Cat
