#pragma once

#include <functional>

#include "cathouse/core/MonoSingleton.h"

namespace PUX_Cat {

// Hosts delayed calls on a scene object of its own.
class Helper : public MonoSingleton<Helper> {
public:
    // Runs `action` after `seconds` of scaled game time.
    void DelayCall(float seconds, std::function<void()> action);
};

}  // namespace PUX_Cat
