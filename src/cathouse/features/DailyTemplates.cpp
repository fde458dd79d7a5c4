#include "cathouse/features/DailyTemplates.h"

namespace PUX_Cat {

void RegisterDailyTemplates() {
    RegisterEnergyTemplates();
    RegisterSigninTemplates();
}

}  // namespace PUX_Cat
