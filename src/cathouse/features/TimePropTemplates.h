#pragma once

namespace PUX_Cat {

// Registers the time-prop panel and its row "Other/TimePropItem".
void RegisterTimePropTemplates();

}  // namespace PUX_Cat
