/*
 * Maps an event value to its enumerator's spelling through a table indexed by that value, or to
 * its decimal digits when the table has no entry.
 */
#include "cathouse/core/EventType.h"

#include <array>

namespace PUX_Cat {

std::string EventTypeName(EventType type) {
    // Entry i has to be the enumerator with value i.
    static constexpr std::array<const char*, 28> names = {
        "LvUp",        "ExpChange",    "CoinChange", "CoinWeightChange", "DiamonChange",      "EarningsChange",
        "SpeedChange", "SpeedTime",    "SecChange",  "NextMakeLvChange", "Init",              "CubeMaxChange",
        "PriviegeMaxChange", "OnCompound", "SurpriseNum", "Discount",   "TurnLimit",         "TurnTimer",
        "SelectBall",  "Power",        "Music",      "Shake",            "FiveMuti",          "Sign",
        "TaskRed",     "TaskRedTitle", "StoreRed",   "SkinDes"};
    // A negative value becomes a huge unsigned index, so one comparison rejects both ends: 27
    // gives "SkinDes", 28 gives "28", -1 gives "-1".
    const auto index = static_cast<std::size_t>(type);
    if (index < names.size()) return names[index];
    return std::to_string(static_cast<std::int32_t>(type));
}

}  // namespace PUX_Cat
