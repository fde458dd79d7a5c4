#pragma once

#include <cstdint>

#include "dressup/data/BigEquipTypeID.h"
#include "dressup/data/JsonObjectBase.h"

namespace dressup {

// One wardrobe item (a row of "total_dressup"). Fields are the JSON members, in order.
struct BodyJsonObject : JsonObjectBase {
    std::int16_t dressupID = 0;
    dressup::BigEquipTypeID BigEquipTypeID = dressup::BigEquipTypeID::None;
    std::int16_t isShowStore = 0;
    std::int16_t SmallEquipType = 0;
    std::int16_t isNew = 0;
    std::int16_t isUnlock = 0;
    std::int16_t productPrice = 0;
    float colorR = 0;
    float colorG = 0;
    float colorB = 0;
    std::int16_t layerIndex01 = 0;
    std::int16_t layerIndex02 = 0;
    std::int32_t tag = 0;
    std::int32_t tagValue = 0;
    std::int16_t colorId = 0;
};

}  // namespace dressup
