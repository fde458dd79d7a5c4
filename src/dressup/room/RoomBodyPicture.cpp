#include "dressup/room/RoomBodyPicture.h"

#include <spdlog/spdlog.h>

#include <string>

#include "dressup/data/DataManager.h"

namespace dressup {

std::shared_ptr<engine::Sprite> LoadBodyPicture(int slot) {
    const std::string address = DataManager::BodyPngWWWPath() + std::to_string(slot) + ".jpg";
    auto sprite = engine::Sprite::LoadFile(address, {0, 0});
    if (!sprite) spdlog::warn("the look picture {} cannot be read", address);
    return sprite;
}

}  // namespace dressup
