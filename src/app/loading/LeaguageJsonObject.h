#pragma once

#include <cstdint>
#include <string>

#include "platform/io/Json.h"

namespace app {

// One line of a language table: text number and text.
struct LeaguageJsonObject {
    std::int32_t Number = 0;
    std::string text;
};

ENGINE_JSON_RECORD(LeaguageJsonObject, Number, text)

}  // namespace app
