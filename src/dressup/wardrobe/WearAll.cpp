#include "dressup/wardrobe/WearAll.h"

#include <spdlog/spdlog.h>

#include <vector>

#include "app/views/ViewMamager.h"
#include "dressup/data/DataManager.h"
#include "dressup/data/EventManager.h"
#include "dressup/wardrobe/BodyItem.h"
#include "dressup/wardrobe/BodySmallItem.h"
#include "dressup/wardrobe/InitColor.h"
#include "dressup/wardrobe/PlayerManager.h"
#include "dressup/wardrobe/TaoItem.h"
#include "platform/core/Node.h"
#include "platform/ui/Button.h"

namespace dressup {
namespace {

// The body, back hair, clothes and front hair parts the doll always keeps.
constexpr int kPermanentParts = 4;

engine::Node* MainDoll() {
    PlayerManager* manager = PlayerManager::Instance.Get();
    return manager ? manager->PlayerTransform.Get() : nullptr;
}

// Takes every part but the permanent ones off the doll.
void ClearExtraParts(engine::Node& doll) {
    for (int i = kPermanentParts; i < doll.ChildCount(); ++i) engine::Object::Destroy(doll.GetChild(i));
}

bool DollShows(const engine::Node& doll, int itemId) {
    for (int i = 0; i < doll.ChildCount(); ++i) {
        const auto* part = doll.GetChild(i)->GetComponent<BodyItem>();
        if (part != nullptr && part->myJsonObject && part->myJsonObject->dressupID == itemId) return true;
    }
    return false;
}

// Cells still marked as worn for items the doll no longer shows let go of their slot.
void DeselectTakenOffCells(const engine::Node& doll) {
    std::vector<BodySmallItem*> stale;
    for (const auto& [slot, cell] : DataManager::Instance().BodyGridChongTu())
        if (cell && cell->MyDataFormJson && !DollShows(doll, cell->MyDataFormJson->dressupID)) stale.push_back(cell.Get());
    for (BodySmallItem* cell : stale) cell->OnClickButton();
}

}  // namespace

void WearAll::Awake() {
    if (auto* button = GetComponent<engine::Button>())
        button->onClick.Connect([self = engine::Ref<WearAll>(this)] {
            if (self) self->Wear();
        });
}

void WearAll::Wear() {
    engine::Node* doll = MainDoll();
    if (doll == nullptr) return;
    if (app::ViewMamager* views = app::ViewMamager::instance.Get()) views->JumpToDress = true;
    if (InitColor* colours = InitColor::_instance.Get()) colours->ResetBodyColor();
    ClearExtraParts(*doll);
    StartCoroutine(PutOnMembers());
}

engine::Routine WearAll::PutOnMembers() {
    co_await engine::NextFrame{};
    const auto* cell = GetNode()->GetComponentInParent<TaoItem>();
    engine::Node* doll = MainDoll();
    if (cell == nullptr || !cell->myTaoJsonObject || doll == nullptr) co_return;
    DeselectTakenOffCells(*doll);
    const TaoJsonObject& suit = *cell->myTaoJsonObject;
    if (suit.dressType == 0) {
        auto& catalogue = DataManager::Instance().BodyJson();
        for (const int id : suit.group.itemId) {
            auto item = catalogue.Get(id);
            if (!item) {
                spdlog::error("suit {} lists wardrobe item {}, which the catalogue lacks", suit.packageId, id);
                continue;
            }
            EventManager::Instance().CreateBodyItemAtTransform(std::move(item), doll, false);
        }
    }
    if (app::ViewMamager* views = app::ViewMamager::instance.Get(); views != nullptr && views->PopWindow_)
        views->PopWindow_->OnOpen(kWornText);
}

}  // namespace dressup
