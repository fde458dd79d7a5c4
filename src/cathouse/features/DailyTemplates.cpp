/*
 * Registers the energy, sign-in and task panel templates in one call.
 */
#include "cathouse/features/DailyTemplates.h"

namespace PUX_Cat {

void RegisterDailyTemplates() {
    RegisterEnergyTemplates();
    RegisterSigninTemplates();
    RegisterTaskTemplates();
}

}  // namespace PUX_Cat
