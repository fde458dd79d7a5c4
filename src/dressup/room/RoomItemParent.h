#pragma once

#include "dressup/data/RoomEquipTypeID.h"
#include "platform/core/Component.h"

namespace dressup {

// The room layer of one category: placed items of that category become its children.
class RoomItemParent : public engine::Component {
public:
    RoomEquipTypeID myEquipType = RoomEquipTypeID::None;

    // Registers the layer in the runtime state's map from category to item parent.
    void Start() override;
};

}  // namespace dressup
