#pragma once

#include <string_view>

namespace engine {

// What the build tells the program about itself.
struct BuildSettings {
    static constexpr std::string_view applicationIdentifier = "com.dresscat.game";
    static constexpr std::string_view version = "1.0.0";
};

}  // namespace engine
