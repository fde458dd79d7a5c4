#pragma once

#include <string>
#include <string_view>

namespace engine {

// The system clipboard while a window is open; an in-process one otherwise, so headless runs and
// tests can read back what the game copied.
class Clipboard {
public:
    static void SetText(std::string_view text);
    static std::string GetText();
};

}  // namespace engine
