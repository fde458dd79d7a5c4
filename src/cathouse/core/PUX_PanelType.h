#pragma once

#include <cstdint>

namespace PUX_Cat {

// Every screen of the cat house; no panel registers under Exit.
enum class PUX_PanelType : std::int32_t {
    Exit = 0,
    Store = 1,
    Main = 2,
    GM = 3,
    NewCubeRaward = 4,
    LvUp = 5,
    CompoundFreeUpLv = 6,
    AirDrop = 7,
    Offline = 8,
    SpeedDouble = 9,
    Signin = 10,
    Turn = 11,
    Probability = 12,
    TimeProp = 13,
    Task = 14,
    Set = 15,
    Skin = 16,
    Energy = 17,
    FreeCoin = 18,
    HighAir = 19,
    PropertiesCatPanel = 20,
};

}  // namespace PUX_Cat
