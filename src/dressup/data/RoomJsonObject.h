#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "dressup/data/JsonObjectBase.h"
#include "dressup/data/RoomEquipTypeID.h"

namespace dressup {

// One room item (a row of "total_room"), also one placed item of a saved room.
struct RoomJsonObject : JsonObjectBase {
    std::int16_t dressupId = 0;
    RoomEquipTypeID categoryId = RoomEquipTypeID::None;
    std::string name;
    float myScale = 0;
    std::int16_t isShow = 0;
    std::int32_t layerIndex = 0;
    float xPos = 0;
    float yPos = 0;
    std::int16_t ratio = 0;
    std::int32_t FlipDir = 0;
    std::int16_t repeatLimit = 0;

    // A member-wise copy (placed items are copies of the catalogue row).
    std::shared_ptr<RoomJsonObject> Clone() const { return std::make_shared<RoomJsonObject>(*this); }
};

}  // namespace dressup
