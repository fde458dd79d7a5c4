#pragma once

#include <cstdint>

namespace engine {

// Slot plus generation of a tween; once the tween is killed the id no longer resolves.
struct TweenId {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;
    constexpr bool operator==(const TweenId&) const = default;
};

}  // namespace engine
