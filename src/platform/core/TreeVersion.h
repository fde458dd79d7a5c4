#pragma once

#include <cstdint>

namespace engine {

// Counts the changes that can move or resize UI rectangles: the hierarchy, activation,
// components coming, going or switching, and rectangle values. Passes and caches compare it
// with what they saw last to tell whether they must run again.
struct TreeVersion {
    static inline std::uint64_t value = 1;
    static void Bump() { ++value; }
};

}  // namespace engine
