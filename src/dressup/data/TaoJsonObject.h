#pragma once

#include <cstdint>
#include <vector>

#include "dressup/data/JsonObjectBase.h"

namespace dressup {

// The member items of a suit.
struct GroupItem {
    std::vector<std::int32_t> itemId;
    std::vector<std::int16_t> type;
};

// One suit: items sold together (a row of "total_suit"). dressType 0 holds wardrobe items,
// 1 room items.
struct TaoJsonObject : JsonObjectBase {
    std::int32_t packageId = 0;
    std::int32_t shopImg = 0;
    std::int16_t dressType = 0;
    std::int32_t price = 0;
    std::int32_t sort = 0;
    std::int32_t discount = 0;
    std::int32_t discountPrice = 0;
    bool isNew = false;
    bool isDressup = false;
    bool isDiamond = false;
    GroupItem group;
    bool isShowIcon = false;
    std::int32_t AdvUnlockNum = 0;
};

}  // namespace dressup
