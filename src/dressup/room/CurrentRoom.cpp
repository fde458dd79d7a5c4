#include "dressup/room/CurrentRoom.h"

#include <spdlog/spdlog.h>

#include "dressup/data/RecordsJson.h"
#include "dressup/wardrobe/PlayerManager.h"
#include "platform/io/Files.h"
#include "platform/io/Json.h"

namespace dressup {

std::optional<RoomList> CurrentRoom::Read() {
    const engine::FileRead read = engine::Files::Read(kFile);
    if (read.status == engine::ReadStatus::Missing) return std::nullopt;
    RoomList room;
    if (read.status != engine::ReadStatus::Ok || !engine::Json::Read(read.text, room)) {
        spdlog::warn("the kept room {} cannot be read ({}); the room shows slot 1", kFile, read.error);
        return std::nullopt;
    }
    return room;
}

void CurrentRoom::Awake() { instance = this; }

void CurrentRoom::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void CurrentRoom::StartKeeping() {
    if (keeping_) return;
    keeping_ = true;
    InvokeRepeating(kKeepEverySeconds, kKeepEverySeconds, [this] { Keep(); });
}

void CurrentRoom::Keep() {
    PlayerManager* manager = PlayerManager::Instance.Get();
    if (!keeping_ || manager == nullptr || !manager->RoomTransform) return;
    const std::string text = engine::Json::Write(manager->RoomCurrentSaveJson());
    if (text == written_) return;
    if (engine::Files::CreateFolder("BodyJsonSave") && engine::Files::WriteAllText(kFile, text)) written_ = text;
}

void CurrentRoom::OnApplicationPause(bool paused) {
    if (paused) Keep();
}

void CurrentRoom::OnApplicationQuit() { Keep(); }

}  // namespace dressup
