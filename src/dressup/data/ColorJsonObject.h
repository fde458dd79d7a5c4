#pragma once

#include <cstdint>
#include <string>

#include "dressup/data/JsonObjectBase.h"

namespace dressup {

// One palette colour (a row of "total_color"); colorLabel is hex without the '#'.
struct ColorJsonObject : JsonObjectBase {
    std::int16_t rowId = 0;
    std::int16_t type = 0;
    std::string colorLabel;
};

}  // namespace dressup
