#pragma once

namespace PUX_Cat {

// The wheel dialog with its odds list, the prize pop-up and the prize reminder.
void RegisterWheelTemplates();

}  // namespace PUX_Cat
