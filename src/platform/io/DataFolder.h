#pragma once

#include <filesystem>

namespace engine {

// The player's persistent data folder: $XDG_DATA_HOME/dresscat, else ~/.local/share/dresscat,
// unless the command line (--data-dir) or a test chose another one.
class DataFolder {
public:
    // The folder, created on first use when missing.
    static const std::filesystem::path& Path();
    static void SetPath(std::filesystem::path folder);
    // Goes back to the default folder.
    static void ResetToDefault();
    // The folder in use is the player's own default one, not one chosen by --data-dir or a test.
    static bool IsDefault();
};

}  // namespace engine
