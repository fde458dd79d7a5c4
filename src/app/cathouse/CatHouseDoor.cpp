/*
 * Goes home by loading the scene registered as "Start".
 */
#include "app/cathouse/CatHouseDoor.h"

#include "platform/core/SceneManager.h"

namespace app {

void CatHouseDoor::GoHome() { engine::SceneManager::LoadScene("Start"); }

}  // namespace app
