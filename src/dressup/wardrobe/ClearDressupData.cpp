/*
 * Empties the dressing scene's shared lists in place and, as the last step, drops the event hub
 * object itself instead of clearing it.
 */
#include "dressup/wardrobe/ClearDressupData.h"

#include "dressup/data/DataManager.h"
#include "dressup/data/EventManager.h"
#include "dressup/wardrobe/ItemFactory.h"
#include "dressup/wardrobe/PanelManager.h"

namespace dressup {

void ClearDressupData() {
    PanelManager::Instance().ClearPages();
    DataManager::Instance().ClearSceneData();
    auto& factory = ItemFactory::Instance();
    factory.RoomSaveItems.clear();
    factory.SaveItems.clear();
    EventManager::DropInstance();
}

}  // namespace dressup
