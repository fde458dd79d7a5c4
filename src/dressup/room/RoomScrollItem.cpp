/*
 * Hands a room grid page's canvas group and thumbnail parent to shared tables keyed by category,
 * so that other code can reach the page by its category alone.
 */
#include "dressup/room/RoomScrollItem.h"

#include "dressup/wardrobe/PanelManager.h"
#include "dressup/data/DataManager.h"

namespace dressup {

void RoomScrollItem::Start() {
    group_ = GetComponent<engine::CanvasGroup>();
    if (!group_) group_ = GetNode()->AddComponent<engine::CanvasGroup>();
    auto& switcher = dressup::PanelManager::Instance();
    switcher.roomEquipDic_Camvas[myEquipType] = group_;
    if (targetParent) DataManager::Instance().RoomGridEquipToTransform()[myEquipType] = targetParent;
    if (switcher.RoomCurrentType() != myEquipType) dressup::PanelManager::HidePage(group_.Get());
}

}  // namespace dressup
