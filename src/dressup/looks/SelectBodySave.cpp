/*
 * Draws the row's unlock and selection state from the number list kept in PlayerPrefs. Start gives
 * the listed slots an open sprite, which is also what SaveItem::GetState goes by, and two seconds
 * later Init selects slot 1. After that SaveItem calls in: OnClickBodySave moves the highlight,
 * UpdateRoomSelect extends the stored list after an unlock, and LockHair marks the colour
 * controllers again. Slots are looked up in ItemFactory's SaveItems, which a SaveItem joins in its
 * own Start.
 */
#include "dressup/looks/SelectBodySave.h"

#include <spdlog/spdlog.h>

#include <sstream>
#include <string>

#include "dressup/data/DataManager.h"
#include "dressup/looks/CurrentLook.h"
#include "dressup/looks/SaveItem.h"
#include "dressup/wardrobe/BodyColorCtr.h"
#include "dressup/wardrobe/ItemFactory.h"
#include "platform/io/PlayerPrefs.h"

namespace dressup {

void SelectBodySave::Awake() { _instance = this; }

void SelectBodySave::OnDestroy() {
    if (_instance == this) _instance = nullptr;
}

void SelectBodySave::Start() {
    for (int n : UnlockedSlots()) {
        const auto index = static_cast<std::size_t>(n - 1);
        if (n < 1 || index >= AllSave.size() || !AllSave[index]) continue;
        AllSave[index]->SetSprite(noSelectSprite);
        engine::Node* slot = AllSave[index]->GetNode()->Parent();
        if (slot != nullptr && slot->ChildCount() > 1) slot->GetChild(1)->SetActive(true);
        // Its miniature, in case the slot started before it was known to be open.
        if (auto* item = slot ? slot->GetComponent<SaveItem>() : nullptr; item && item->miniature && !item->miniature->texture)
            item->RefreshMiniature();
    }
    // Init finds slot 1 only after that SaveItem's Start has registered it. The wait is also
    // longer than the 0.3 seconds for which a slot hides itself.
    Invoke(kFirstSelectSeconds, [this] { Init(); });
}

// The text "2_3" gives {2, 3}. A part that std::stoi rejects is logged and skipped, so the others
// still count. Numbers are not checked for range here, which is why Start tests each one.
std::vector<int> SelectBodySave::UnlockedSlots() {
    std::vector<int> slots;
    if (!engine::PlayerPrefs::HasKey(SaveItem::kLockKey)) return slots;
    std::istringstream in(engine::PlayerPrefs::GetString(SaveItem::kLockKey));
    for (std::string part; std::getline(in, part, '_');) {
        try {
            slots.push_back(std::stoi(part));
        } catch (const std::exception&) {
            spdlog::warn("{} names no slot in \"{}\"", SaveItem::kLockKey, part);
        }
    }
    return slots;
}

void SelectBodySave::OnClickBodySave(int n) {
    for (auto& image : AllSave)
        if (image && !(image->sprite && image->sprite->Name() == SaveItem::kLockSprite)) image->SetSprite(noSelectSprite);
    const auto index = static_cast<std::size_t>(n - 1);
    if (n >= 1 && index < AllSave.size() && AllSave[index]) AllSave[index]->SetSprite(selectSprite);
}

void SelectBodySave::UpdateRoomSelect(int n) {
    const std::string number = std::to_string(n);
    const bool any = engine::PlayerPrefs::HasKey(SaveItem::kLockKey);
    // Order matters because CanLock reads only the last number: slot 3 is appended to "2" as
    // "2_3".
    engine::PlayerPrefs::SetString(SaveItem::kLockKey,
                                   any ? engine::PlayerPrefs::GetString(SaveItem::kLockKey) + "_" + number : number);
    const auto index = static_cast<std::size_t>(n - 1);
    if (n >= 1 && index < AllSave.size() && AllSave[index]) AllSave[index]->SetSprite(noSelectSprite);
}

void SelectBodySave::LockHair(int n) {
    for (const auto& slot : ItemFactory::Instance().SaveItems) {
        if (!slot || !slot->TargetRenderTextureTransform) continue;
        for (BodyColorCtr* colors : slot->TargetRenderTextureTransform->GetComponentsInChildren<BodyColorCtr>(true))
            colors->isClone = slot->saveID != n;
    }
}

void SelectBodySave::Init() {
    SaveItem* first = Slot(1);
    if (first == nullptr) return;
    // Set before UpdateFun, since SaveItem::Init ignores a slot that is not the selected one.
    DataManager::Instance().SelectSaveID = 1;
    first->UpdateFun(CurrentLook::Read());
    if (auto* keeper = GetComponent<CurrentLook>()) keeper->StartKeeping();
}

SaveItem* SelectBodySave::Slot(int n) {
    for (const auto& slot : ItemFactory::Instance().SaveItems)
        if (slot && slot->saveID == n) return slot.Get();
    return nullptr;
}

}  // namespace dressup
