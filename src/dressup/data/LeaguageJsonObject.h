#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "dressup/data/JsonObjectBase.h"

namespace dressup {

// One line of a language table: text number and text.
struct LeaguageJsonObject : JsonObjectBase {
    std::int32_t Number = 0;
    std::string text;

    std::shared_ptr<LeaguageJsonObject> Clone() const { return std::make_shared<LeaguageJsonObject>(*this); }
};

}  // namespace dressup
