#include "dressup/wardrobe/ClearDressup.h"

#include <spdlog/spdlog.h>

#include <vector>

#include "dressup/data/ConstNumber.h"
#include "dressup/data/DataManager.h"
#include "dressup/data/EventManager.h"
#include "dressup/looks/SaveItem.h"
#include "dressup/wardrobe/BodyItem.h"
#include "dressup/wardrobe/BodySmallItem.h"
#include "dressup/wardrobe/DollTemplates.h"
#include "dressup/wardrobe/InitColor.h"
#include "dressup/wardrobe/ItemFactory.h"
#include "dressup/wardrobe/PlayerManager.h"
#include "platform/core/Node.h"
#include "platform/ui/Button.h"

namespace dressup {
namespace {

constexpr int kPermanentParts = 4;

// Gives the doll's part `name` the catalogue item `id`; false (logged) when the catalogue lacks it.
bool ShowDefaultHair(engine::Node* doll, const char* name, short id) {
    const auto record = DataManager::Instance().BodyJson().Get(id);
    if (!record) {
        spdlog::error("不存在键值 {}", id);
        return false;
    }
    engine::Node* node = doll->FindChild(name);
    auto* part = node ? node->GetComponent<BodyItem>() : nullptr;
    if (part == nullptr) {
        spdlog::warn("doll {} has no part {} to clear", doll->Name(), name);
        return true;
    }
    part->ChangeMyImageSprite(ItemFactory::GetBodySprite(*record));
    part->myJsonObject = record;
    part->SetSortingOrder(record->layerIndex01 + (doll->Name() == "Player (1)" ? BodyItem::kSaveDollOrderOffset : 0));
    return true;
}

bool DollShows(const engine::Node& doll, short itemId) {
    for (int i = 0; i < doll.ChildCount(); ++i) {
        const auto* part = doll.GetChild(i)->GetComponent<BodyItem>();
        if (part != nullptr && part->myJsonObject && part->myJsonObject->dressupID == itemId) return true;
    }
    return false;
}

// Cells still marked as worn for items the doll no longer shows deselect themselves, so the next
// tap on them puts the item on again.
void DeselectTakenOffCells(const engine::Node& doll) {
    std::vector<BodySmallItem*> stale;
    for (const auto& [slot, cell] : DataManager::Instance().BodyGridChongTu())
        if (cell && cell->MyDataFormJson && !DollShows(doll, cell->MyDataFormJson->dressupID)) stale.push_back(cell.Get());
    for (BodySmallItem* cell : stale) cell->OnClickButton();
}

// The doll of the selected look save slot goes back to the default look too.
void ResetSelectedSlot() {
    const short selected = DataManager::Instance().SelectSaveID;
    for (const auto& slot : ItemFactory::Instance().SaveItems)
        if (slot && slot->saveID == selected) slot->Reset();
}

}  // namespace

void ClearDressup::Awake() {
    _instance = this;
    if (auto* button = GetComponent<engine::Button>())
        button->onClick.Connect([self = engine::Ref<ClearDressup>(this)] {
            PlayerManager* manager = PlayerManager::Instance.Get();
            if (self && manager != nullptr && manager->PlayerTransform) self->OnClickClear(manager->PlayerTransform.Get(), true);
        });
}

void ClearDressup::OnDestroy() {
    if (_instance == this) _instance = nullptr;
}

void ClearDressup::OnClickClear(engine::Node* doll, bool coat) {
    if (doll == nullptr) return;
    if (ShowDefaultHair(doll, "backHair", ConstNumber::DefaultBackHairID))
        ShowDefaultHair(doll, "FrontHair", ConstNumber::DefaultFrontHairID);
    EventManager& events = EventManager::Instance();
    events.BodyColorChange(BigEquipTypeID::刘海, ConstNumber::DefaultColor, false);
    events.BodyColorChange(BigEquipTypeID::后头发, ConstNumber::DefaultColor, false);
    if (coat) events.BodyColorChange(BigEquipTypeID::外套, ConstNumber::ClearHand, false);
    else if (InitColor* colors = InitColor::_instance.Get()) colors->ResetBodyColor();
    CloneClear(doll);
    WearDefaultFace(doll);
    ResetSelectedSlot();
    const PlayerManager* manager = PlayerManager::Instance.Get();
    if (manager != nullptr && manager->PlayerTransform.Get() == doll) DeselectTakenOffCells(*doll);
}

void ClearDressup::CloneClear(engine::Node* doll) {
    if (doll == nullptr) return;
    // At once, not at the end of the frame: items put on right after a clear (a suit) need parts
    // of their own, not the ones on their way out.
    while (doll->ChildCount() > kPermanentParts) engine::Object::DestroyImmediate(doll->GetChild(kPermanentParts));
}

}  // namespace dressup
