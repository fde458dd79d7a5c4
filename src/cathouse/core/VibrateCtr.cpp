/*
 * Sends a pulse of the given milliseconds to the device only while the game data's Shake setting
 * is on.
 */
#include "cathouse/core/VibrateCtr.h"

#include "cathouse/core/PUX_DataManager.h"
#include "cathouse/core/PUX_GameData.h"
#include "platform/device/Vibration.h"

namespace PUX_Cat {

void VibrateCtr::Vibrate(int milliseconds) {
    if (PUX_DataManager::Instance().GameData().Shake()) engine::Vibration::Pulse(milliseconds);
}

}  // namespace PUX_Cat
