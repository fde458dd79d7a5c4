#include "dressup/wardrobe/ScrollItem.h"

#include "app/views/PanelManager.h"
#include "dressup/data/DataManager.h"

namespace dressup {

void ScrollItem::Start() {
    EquipBase::Start();
    auto& switcher = app::PanelManager::Instance();
    switcher.EquipDic_Camvas[myEquipType] = canvasGroup;
    DataManager::Instance().GridEquipToTransform()[myEquipType] = targetParent;
    // A tab may have chosen this category before the page started.
    if (switcher.CurrentType() == myEquipType)
        app::PanelManager::ShowPage(canvasGroup.Get());
    else
        app::PanelManager::HidePage(canvasGroup.Get());
}

}  // namespace dressup
