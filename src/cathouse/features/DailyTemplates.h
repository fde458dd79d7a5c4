#pragma once

namespace PUX_Cat {

// The templates of the daily panels, registered after the plain dialog shells they replace.
void RegisterEnergyTemplates();
void RegisterSigninTemplates();
void RegisterTaskTemplates();
void RegisterDailyTemplates();

}  // namespace PUX_Cat
