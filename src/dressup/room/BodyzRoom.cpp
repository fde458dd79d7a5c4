/*
 * Fills a row of images from the numbered look pictures in the BodyPng folder, all at Start and
 * singly through UpdateBody.
 */
#include "dressup/room/BodyzRoom.h"

#include <string>

#include "dressup/data/DataManager.h"
#include "dressup/room/RoomBodyPicture.h"
#include "platform/io/Files.h"

namespace dressup {

void BodyzRoom::Awake() { instance = this; }

void BodyzRoom::Start() { Init(); }

void BodyzRoom::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void BodyzRoom::Init() {
    if (!engine::Files::FolderExists("BodyPng")) return;
    for (int n = 1; n <= static_cast<int>(images.size()); ++n)
        if (engine::Files::Exists("BodyPng/BodyPng" + std::to_string(n) + ".jpg")) UpdateBody(n);
}

void BodyzRoom::UpdateBody(int slot) {
    // Slots count from 1: slot 1 is index 0, and slot 0 or one past the last image is ignored.
    if (slot < 1 || slot > static_cast<int>(images.size())) return;
    engine::Image* image = images[static_cast<std::size_t>(slot - 1)].Get();
    if (image == nullptr) return;
    // When loading fails, the image keeps the picture it had.
    if (auto picture = LoadBodyPicture(slot)) image->SetSprite(std::move(picture));
}

}  // namespace dressup
