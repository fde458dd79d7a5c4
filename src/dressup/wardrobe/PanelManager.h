#pragma once

#include <map>

#include "dressup/data/BigEquipTypeID.h"
#include "dressup/data/RoomEquipTypeID.h"
#include "platform/core/SingleTon.h"
#include "platform/core/Ref.h"
#include "platform/ui/CanvasGroup.h"

namespace dressup {

// The category switcher of the wardrobe and the room: shows the chosen category's page and hides
// the one shown before. Pages register themselves in the maps.
class PanelManager : public engine::SingleTon<PanelManager> {
public:
    std::map<BigEquipTypeID, engine::Ref<engine::CanvasGroup>> EquipDic_Camvas;
    std::map<RoomEquipTypeID, engine::Ref<engine::CanvasGroup>> roomEquipDic_Camvas;

    BigEquipTypeID CurrentType() const { return currentType_; }
    BigEquipTypeID PreviousType() const { return previousType_; }
    void SetCurrentType(BigEquipTypeID value);
    RoomEquipTypeID RoomCurrentType() const { return roomCurrentType_; }
    RoomEquipTypeID RoomPreviousType() const { return roomPreviousType_; }
    void SetRoomCurrentType(RoomEquipTypeID value);

    // Forgets every registered page (the scene that owned them is being left).
    void ClearPages();

    static void ShowPage(engine::CanvasGroup* page);
    static void HidePage(engine::CanvasGroup* page);

private:
    template <class Key>
    static void Switch(std::map<Key, engine::Ref<engine::CanvasGroup>>& pages, Key previous, Key current);

    BigEquipTypeID currentType_ = BigEquipTypeID::None;
    BigEquipTypeID previousType_ = BigEquipTypeID::None;
    RoomEquipTypeID roomCurrentType_ = RoomEquipTypeID::None;
    RoomEquipTypeID roomPreviousType_ = RoomEquipTypeID::None;
};

}  // namespace dressup
