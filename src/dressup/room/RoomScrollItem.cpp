#include "dressup/room/RoomScrollItem.h"

#include "app/views/PanelManager.h"
#include "dressup/data/DataManager.h"

namespace dressup {

void RoomScrollItem::Start() {
    group_ = GetComponent<engine::CanvasGroup>();
    if (!group_) group_ = GetNode()->AddComponent<engine::CanvasGroup>();
    auto& switcher = app::PanelManager::Instance();
    switcher.roomEquipDic_Camvas[myEquipType] = group_;
    if (targetParent) DataManager::Instance().RoomGridEquipToTransform()[myEquipType] = targetParent;
    if (switcher.RoomCurrentType() != myEquipType) app::PanelManager::HidePage(group_.Get());
}

}  // namespace dressup
