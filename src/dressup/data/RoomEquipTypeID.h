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

}  // namespace dressup
