/*
 * Leaves by scene name; the home button built by BuildCatHouseScene calls it.
 */
#include "cathouse/core/CatHouseDoor.h"

#include "platform/core/SceneManager.h"

namespace PUX_Cat {

void CatHouseDoor::GoHome() { engine::SceneManager::LoadScene("Start"); }

}  // namespace PUX_Cat
