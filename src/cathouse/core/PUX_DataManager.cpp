/*
 * Creates the game state and the object pool on first use, looks up texts and passes achievement
 * counts on to their rows. The pool and the state belong to this manager, so the references it
 * returns must not outlive it.
 */
#include "cathouse/core/PUX_DataManager.h"

#include <spdlog/spdlog.h>

namespace PUX_Cat {

PUX_GameData& PUX_DataManager::GameData() {
    if (!gameData_) gameData_ = std::make_unique<PUX_GameData>();
    return *gameData_;
}

ObjectPools& PUX_DataManager::GamePool() {
    if (!gamePool_) gamePool_ = std::make_unique<ObjectPools>();
    return *gamePool_;
}

void PUX_DataManager::SetGamePool(std::unique_ptr<ObjectPools> pool) {
    // Cleared while still owned, because the assignment below destroys the old pool.
    if (gamePool_) gamePool_->ClearAll();
    gamePool_ = std::move(pool);
}

std::string PUX_DataManager::Text(int number) const {
    const auto found = languageDict_.find(number);
    if (found != languageDict_.end()) return found->second;
    spdlog::warn("the language table has no text {}", number);
    return std::to_string(number);
}

void PUX_DataManager::AchieveCounterChanged(int n, int count) {
    const auto found = achieveTableObj_.find(n);
    // A counter without rows is normal and is ignored.
    if (found == achieveTableObj_.end()) return;
    for (const auto& item : found->second)
        if (item) item->SetNum(count);
}

}  // namespace PUX_Cat
