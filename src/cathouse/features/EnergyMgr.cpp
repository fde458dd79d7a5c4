/*
 * Binds its texts to EnergyJudge with 10 points, 900 seconds each.
 */
#include "cathouse/features/EnergyMgr.h"

#include "cathouse/features/EnergyJudge.h"

namespace PUX_Cat {

void EnergyMgr::Awake() { EnergyJudge::Instance()->OnInit(energyCount.Get(), timerCount.Get(), GetNode(), 10, 900); }

}  // namespace PUX_Cat
