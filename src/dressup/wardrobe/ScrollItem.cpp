#include "dressup/wardrobe/ScrollItem.h"

#include "dressup/wardrobe/PanelManager.h"
#include "dressup/data/DataManager.h"

namespace dressup {

void ScrollItem::Start() {
    EquipBase::Start();
    auto& switcher = dressup::PanelManager::Instance();
    switcher.EquipDic_Camvas[myEquipType] = canvasGroup;
    DataManager::Instance().GridEquipToTransform()[myEquipType] = targetParent;
    // A tab may have chosen this category before the page started.
    if (switcher.CurrentType() == myEquipType)
        dressup::PanelManager::ShowPage(canvasGroup.Get());
    else
        dressup::PanelManager::HidePage(canvasGroup.Get());
}

}  // namespace dressup
