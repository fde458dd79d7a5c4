#pragma once

namespace PUX_Cat {

// Registers "Other/Guide": the first-run guide's overlay with its dialog, finger and skip button.
void RegisterGuideTemplates();

}  // namespace PUX_Cat
