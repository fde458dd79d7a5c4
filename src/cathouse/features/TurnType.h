#pragma once

#include <cstdint>

namespace PUX_Cat {

// The wheel's prizes; the value is the prize's row in the wheel table and, less one, its sector.
enum class TurnType : std::int32_t {
    None = 0,
    FourCoin = 1,       // four hours of the current income
    FourItem = 2,       // four gift boxes
    DiamondTwenty = 3,  // 20 diamonds
    FiveEarning = 4,    // 60 s of five-fold earnings
    OneDayEarning = 5,  // a day of the current income
    TwoTimeSped = 6,    // 150 s of doubled speed
};

}  // namespace PUX_Cat
