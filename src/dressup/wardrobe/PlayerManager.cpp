#include "dressup/wardrobe/PlayerManager.h"

namespace dressup {

void PlayerManager::Awake() { Instance = this; }

void PlayerManager::Start() {}

void PlayerManager::OnDestroy() {}

}  // namespace dressup
