#include "dressup/looks/CurrentLook.h"

#include <spdlog/spdlog.h>

#include "dressup/data/RecordsJson.h"
#include "dressup/wardrobe/PlayerManager.h"
#include "platform/io/Files.h"
#include "platform/io/Json.h"

namespace dressup {

std::optional<BodyList> CurrentLook::Read() {
    const engine::FileRead read = engine::Files::Read(kFile);
    if (read.status == engine::ReadStatus::Missing) return std::nullopt;
    BodyList look;
    if (read.status != engine::ReadStatus::Ok || !engine::Json::Read(read.text, look)) {
        spdlog::warn("the kept look {} cannot be read ({}); the doll wears slot 1", kFile, read.error);
        return std::nullopt;
    }
    return look;
}

void CurrentLook::StartKeeping() {
    if (keeping_) return;
    keeping_ = true;
    InvokeRepeating(kKeepEverySeconds, kKeepEverySeconds, [this] { Keep(); });
}

void CurrentLook::Keep() {
    PlayerManager* manager = PlayerManager::Instance.Get();
    if (!keeping_ || manager == nullptr || !manager->PlayerTransform) return;
    const std::string text = engine::Json::Write(manager->BodyCurrentSaveJson());
    if (text == written_) return;
    if (engine::Files::CreateFolder("BodyJsonSave") && engine::Files::WriteAllText(kFile, text)) written_ = text;
}

void CurrentLook::OnApplicationPause(bool paused) {
    if (paused) Keep();
}

void CurrentLook::OnApplicationQuit() { Keep(); }

}  // namespace dressup
