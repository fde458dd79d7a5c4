#pragma once

#include <map>

#include "dressup/data/BigEquipTypeID.h"
#include "dressup/data/RoomEquipTypeID.h"
#include "dressup/data/SingleTon.h"
#include "platform/core/Ref.h"
#include "platform/ui/CanvasGroup.h"

namespace app {

// The category switcher of the wardrobe and the room: shows the chosen category's page and hides
// the one shown before. Pages register themselves in the maps.
class PanelManager : public dressup::SingleTon<PanelManager> {
public:
    std::map<dressup::BigEquipTypeID, engine::Ref<engine::CanvasGroup>> EquipDic_Camvas;
    std::map<dressup::RoomEquipTypeID, engine::Ref<engine::CanvasGroup>> roomEquipDic_Camvas;

    dressup::BigEquipTypeID CurrentType() const { return currentType_; }
    dressup::BigEquipTypeID PreviousType() const { return previousType_; }
    void SetCurrentType(dressup::BigEquipTypeID value);
    dressup::RoomEquipTypeID RoomCurrentType() const { return roomCurrentType_; }
    dressup::RoomEquipTypeID RoomPreviousType() const { return roomPreviousType_; }
    void SetRoomCurrentType(dressup::RoomEquipTypeID value);

    // Forgets every registered page (the scene that owned them is being left).
    void ClearPages();

    static void ShowPage(engine::CanvasGroup* page);
    static void HidePage(engine::CanvasGroup* page);

private:
    template <class Key>
    static void Switch(std::map<Key, engine::Ref<engine::CanvasGroup>>& pages, Key previous, Key current);

    dressup::BigEquipTypeID currentType_ = dressup::BigEquipTypeID::None;
    dressup::BigEquipTypeID previousType_ = dressup::BigEquipTypeID::None;
    dressup::RoomEquipTypeID roomCurrentType_ = dressup::RoomEquipTypeID::None;
    dressup::RoomEquipTypeID roomPreviousType_ = dressup::RoomEquipTypeID::None;
};

}  // namespace app
