/*
 * Dresses the main doll in the suit of the card that holds the button. Awake connects the click to
 * Wear, which resets the body colour, clears the doll and starts PutOnMembers; a frame later that
 * routine adds the suit's items and opens the worn message. The suit is read from the TaoItem
 * found among the button's parents.
 */
#include "dressup/wardrobe/WearAll.h"

#include <spdlog/spdlog.h>

#include "app/views/ViewMamager.h"
#include "dressup/data/DataManager.h"
#include "dressup/data/EventManager.h"
#include "dressup/wardrobe/ClearDressup.h"
#include "dressup/wardrobe/InitColor.h"
#include "dressup/wardrobe/PlayerManager.h"
#include "dressup/wardrobe/TaoItem.h"
#include "platform/core/Node.h"
#include "platform/ui/Button.h"

namespace dressup {
namespace {

engine::Node* MainDoll() {
    PlayerManager* manager = PlayerManager::Instance.Get();
    return manager ? manager->PlayerTransform.Get() : nullptr;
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
    // Tested before anything changes, so without a doll the tap has no effect.
    if (doll == nullptr) return;
    if (app::ViewMamager* views = app::ViewMamager::instance.Get()) views->JumpToDress = true;
    if (InitColor* colours = InitColor::_instance.Get()) colours->ResetBodyColor();
    // The coat stays; without the dressing view's clear button only the extra parts go.
    if (ClearDressup* clear = ClearDressup::_instance.Get())
        clear->OnClickClear(doll, false);
    else
        ClearDressup::CloneClear(doll);
    StartCoroutine(PutOnMembers());
}

engine::Routine WearAll::PutOnMembers() {
    co_await engine::NextFrame{};
    // Card and doll are looked up afresh, since either may have gone during the waited frame.
    const auto* cell = GetNode()->GetComponentInParent<TaoItem>();
    engine::Node* doll = MainDoll();
    if (cell == nullptr || !cell->myTaoJsonObject || doll == nullptr) co_return;
    const TaoJsonObject& suit = *cell->myTaoJsonObject;
    // Only a suit with dressType 0 has its items looked up in the body catalogue and put on. An
    // unknown id is logged and skipped, and the rest are still worn.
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
