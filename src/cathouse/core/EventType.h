#pragma once

#include <cstdint>
#include <string>

namespace PUX_Cat {

// What the cat house announces on its event bus; the comment gives each event's arguments.
enum class EventType : std::int32_t {
    LvUp = 0,                // int new level
    ExpChange = 1,           // float
    CoinChange = 2,          // std::string coins in big-number text form
    CoinWeightChange = 3,    // int
    DiamonChange = 4,        // int
    EarningsChange = 5,      // float earnings factor x boost
    SpeedChange = 6,         // float
    SpeedTime = 7,           // float
    SecChange = 8,           // std::string coins per second in big-number text form
    NextMakeLvChange = 9,    // int
    Init = 10,               // none
    CubeMaxChange = 11,      // int
    PriviegeMaxChange = 12,  // int BuffLv, int DiscountLv
    OnCompound = 13,         // PUX_Item*
    SurpriseNum = 14,        // int count
    Discount = 15,           // float
    TurnLimit = 16,          // int
    TurnTimer = 17,          // engine::LocalDateTime
    SelectBall = 18,         // int
    Power = 19,              // int
    Music = 20,              // none
    Shake = 21,              // none
    FiveMuti = 22,           // int seconds
    Sign = 23,               // bool a sign-in can be claimed
    TaskRed = 24,            // bool a task reward can be claimed
    TaskRedTitle = 25,       // none
    StoreRed = 26,           // none
    SkinDes = 27,            // int cat level
};

// The member's own name ("CoinChange"); the number for a value outside the enumeration.
std::string EventTypeName(EventType type);

}  // namespace PUX_Cat
