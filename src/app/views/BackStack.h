#pragma once

#include <functional>
#include <vector>

namespace app {

// The back key's stack of close actions, latest last. The dress-up event hub keeps it (a fresh hub
// starts an empty one); the game fills these in at boot so the shell's back buttons can reach it
// without knowing the hub.
struct BackStack {
    using Actions = std::vector<std::function<void()>>;
    // The stack itself.
    static inline std::function<Actions&()> Current;
    // Runs the latest close action and removes it; nothing when the stack is empty.
    static inline std::function<void()> PopAndRun;
};

}  // namespace app
