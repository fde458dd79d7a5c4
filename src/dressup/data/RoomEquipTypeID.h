#pragma once

#include <cstdint>

namespace dressup {

// Category of a room item; selects its grid page and the room layer it goes into.
enum class RoomEquipTypeID : std::int32_t {
    墙面 = 13,  // wall
    地板 = 14,  // floor
    家具 = 15,  // furniture
    门窗 = 16,  // doors and windows
    地毯 = 17,  // carpet
    灯饰 = 18,  // lights
    挂件 = 19,  // wall hangings
    物品 = 20,  // small objects
    None = -1,
    Body = 100,  // a saved look's picture placed in the room
};

// The member's name, as scene objects named after a category carry it.
constexpr const char* RoomEquipTypeName(RoomEquipTypeID type) {
    switch (type) {
        case RoomEquipTypeID::墙面: return "墙面";
        case RoomEquipTypeID::地板: return "地板";
        case RoomEquipTypeID::家具: return "家具";
        case RoomEquipTypeID::门窗: return "门窗";
        case RoomEquipTypeID::地毯: return "地毯";
        case RoomEquipTypeID::灯饰: return "灯饰";
        case RoomEquipTypeID::挂件: return "挂件";
        case RoomEquipTypeID::物品: return "物品";
        case RoomEquipTypeID::None: return "None";
        case RoomEquipTypeID::Body: return "Body";
    }
    return "";
}

}  // namespace dressup
