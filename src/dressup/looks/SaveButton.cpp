/*
 * Saves the dressed doll as a pair of files: the look goes into the slot's JSON file, then the
 * slot's camera takes its picture. OnClickButton checks the selection and starts SaveRoutine,
 * which remembers the old file, writes the new one and calls CaptureSlot. If the picture fails,
 * PutBack restores the old file and the slot's doll. The saving_ flag spans the routine and blocks
 * further presses. A room save takes a shorter path: the room goes through ClearRoom, and its file
 * is written a frame later.
 */
#include "dressup/looks/SaveButton.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <optional>
#include <string>

#include "dressup/data/DataManager.h"
#include "dressup/data/EventContent.h"
#include "dressup/data/JsonManager.h"
#include "dressup/looks/LooksTip.h"
#include "dressup/looks/SaveItem.h"
#include "dressup/looks/jietu.h"
#include "dressup/room/BodyzRoom.h"
#include "dressup/room/ClearRoom.h"
#include "dressup/wardrobe/ItemFactory.h"
#include "dressup/wardrobe/PlayerManager.h"
#include "platform/io/Files.h"
#include "platform/render/Screen.h"
#include "platform/ui/Button.h"
#include "platform/world/SpriteRenderer.h"
#include "services/EventSinkMgr.h"
#include "services/MonoHelper.h"

namespace dressup {
namespace {

constexpr engine::Vec2 kSmallestLook{200, 1000};

std::string LookFile(int n) { return "BodyJsonSave/BodySave" + std::to_string(n) + ".json"; }

SaveItem* Slot(short n) {
    for (const auto& slot : ItemFactory::Instance().SaveItems)
        if (slot && slot->saveID == n) return slot.Get();
    return nullptr;
}

// The look file as it was before a save, to put back when the save's picture fails.
struct OldLook {
    bool existed = false;
    std::string text;
};

// Three outcomes are kept apart: a missing file gives an OldLook with existed false, a readable
// one gives its text, and any other read result gives nullopt. PutBack then deletes, rewrites or
// leaves the file alone, so a file that could not be read is not deleted.
std::optional<OldLook> ReadOldLook(short n) {
    engine::FileRead read = engine::Files::Read(LookFile(n));
    if (read.status == engine::ReadStatus::Missing) return OldLook{};
    if (read.status != engine::ReadStatus::Ok) return std::nullopt;
    return OldLook{true, std::move(read.text)};
}

void PutBack(short n, const std::optional<OldLook>& old) {
    if (!old) return;
    const bool restored = old->existed ? engine::Files::WriteAllText(LookFile(n), old->text) : engine::Files::Delete(LookFile(n));
    if (!restored) spdlog::error("the old look of slot {} could not be put back", n);
    // Restoring the file is not enough: the slot's doll may already wear the failed look, so it is
    // composed again from the old file, or set to the default look when there was none.
    SaveItem* slot = Slot(n);
    if (slot == nullptr) return;
    if (old->existed) {
        slot->Init(n);
    } else {
        slot->Reset();
        slot->RefreshMiniature();
    }
}

}  // namespace

void SaveButton::Awake() {
    Instance = this;
    captureRect_ = {0, 0, static_cast<float>(engine::Screen::width), static_cast<float>(engine::Screen::height)};
    if (auto* button = GetComponent<engine::Button>())
        button->onClick.Connect(this, [this] { OnClickButton(); });
}

void SaveButton::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

// Width and height are maximised separately, so the result need not be the size of one sprite:
// sprites of 300 x 400 and 150 x 1200 give 300 x 1200.
engine::Vec2 SaveButton::LookSize(const engine::Node& doll) {
    engine::Vec2 size = kSmallestLook;
    for (const engine::SpriteRenderer* renderer : doll.GetComponentsInChildren<engine::SpriteRenderer>(true)) {
        if (!renderer->sprite) continue;
        const engine::Vec2 pixels = renderer->sprite->PixelSize();
        size.x = std::max(size.x, pixels.x);
        size.y = std::max(size.y, pixels.y);
    }
    return size;
}

void SaveButton::OnClickButton() {
    // One save at a time: a second press while the slot's doll shows would write and capture twice.
    if (saving_) return;
    const short n = DataManager::Instance().SelectSaveID;
    PlayerManager* manager = PlayerManager::Instance.Get();
    if (n < 1 || manager == nullptr || !manager->PlayerTransform) {
        spdlog::warn("no look slot selected yet; nothing saved");
        return;
    }
    DataManager::SetLineXY(LookSize(*manager->PlayerTransform), n);
    StartCoroutine(SaveRoutine(n));
    services::EventSinkMgr::Instance().SendEvent(EventContent::Remain_Save_Body, services::EventSinkKind::Once);
    ShowLooksTip(kSavedText);
}

void SaveButton::OnClickSaveRoom() {
    const short n = DataManager::Instance().SelectRoomSaveID;
    if (n < 1) {
        spdlog::warn("no room slot selected yet; nothing saved");
        return;
    }
    if (auto found = DataManager::Instance().RoomIDAndTargetParent().find(n);
        found != DataManager::Instance().RoomIDAndTargetParent().end())
        ClearRoom::ClearRoomBeforeSaveFunction(found->second.Get());
    // On the long-lived host: the dressing view's button may be out of sight and switched off.
    services::MonoHelper::Instance()->StartCoroutine(SaveRoomRoutine(n));
    ShowLooksTip(kSavedText);
    services::EventSinkMgr::Instance().SendEvent(EventContent::Remain_Save_Room, services::EventSinkKind::Once);
}

// Static because it runs on MonoHelper and may outlast this button, so it must not touch the
// button's members.
engine::Routine SaveButton::SaveRoomRoutine(short n) {
    // The slot's old miniature goes at the end of this frame; the new one is built from the file.
    co_await engine::NextFrame{};
    JsonManager::Instance().WriteRoomItemJson(n);
}

engine::Routine SaveButton::SaveRoutine(short n) {
    saving_ = true;
    co_await engine::NextFrame{};
    engine::Node* group = BodySaveGroup.Get();
    if (group == nullptr) {
        saving_ = false;
        co_return;
    }
    // Must be read before WriteBodyItemJson replaces the file; afterwards there would be nothing
    // to put back.
    const std::optional<OldLook> old = ReadOldLook(n);
    // The group already shows here, so the picture is taken in place, with no move and no waiting.
    if (group->ActiveSelf()) {
        JsonManager::Instance().WriteBodyItemJson(n);
        if (!CaptureSlot(n)) PutBack(n, old);
        saving_ = false;
        co_return;
    }
    group->SetLocalPosition({-kOutOfViewX, 0, 0});
    group->SetActive(true);
    JsonManager::Instance().WriteBodyItemJson(n);
    // For an open slot the tap selects it and starts UpdateBody, which waits a frame before it
    // dresses the dolls. The frames counted below give that routine time to finish before the
    // capture.
    if (SaveItem* slot = Slot(n)) slot->OnClickButton();
    for (int i = 0; i < kFramesBeforeCapture; ++i) co_await engine::NextFrame{};
    const bool captured = CaptureSlot(n);
    group->SetActive(false);
    group->SetLocalPosition({0, 0, 0});
    if (!captured) PutBack(n, old);
    saving_ = false;
}

bool SaveButton::CaptureSlot(short n) {
    // Slot 3 uses cameras[2]. Slot 0 would wrap round to a huge index, which the size check below
    // rejects.
    const auto index = static_cast<std::size_t>(n - 1);
    jietu* capture = jietu::_instance.Get();
    if (capture == nullptr || index >= cameras.size() || !cameras[index]) {
        spdlog::error("look slot {} has no camera; no picture taken", n);
        return false;
    }
    if (!capture->CaptureCamera(cameras[index].Get(), captureRect_, CameraType::SaveBody, nullptr, n, true)) return false;
    // The room's strip shows the new picture whenever it was built; one not built yet reads it then.
    if (BodyzRoom* strip = BodyzRoom::instance.Get()) strip->UpdateBody(n);
    return true;
}

}  // namespace dressup
