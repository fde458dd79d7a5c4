#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace engine {

// The desktop's "open this with whatever the user prefers" program (xdg-open).
class DesktopOpener {
public:
    // The opener found on PATH, or the one set for tests; null when there is none.
    static std::optional<std::filesystem::path> Program();
    // Replaces the opener (tests); null searches PATH again.
    static void SetProgram(std::optional<std::filesystem::path> program);
    // Starts the opener with `target` as its one argument, without a shell, with standard input
    // and output on /dev/null, and does not wait for it. False (logged) when it cannot start.
    static bool Open(std::string_view target);
};

}  // namespace engine
