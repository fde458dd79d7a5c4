#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace app {

// What a start does to the locked data folder around opening the preferences: first it finishes
// or drops a stopped import, removes stray temporary files and brings a damaged preference
// database back from the newest good backup; once the preferences are open it keeps this
// start's backup.
class DataFolderStart {
public:
    // Before the preferences open. The time of the backup the preferences came back from, when
    // they were damaged and restored.
    static std::optional<std::string> Prepare(const std::filesystem::path& data);
    // After the preferences opened: a backup of the progress, the newest `keep` kept (0: none taken).
    static void KeepBackup(const std::filesystem::path& data, int keep);
    // Tells the player in the game that the preferences were restored (once the game runs).
    static void ShowRestoredNotice();
};

}  // namespace app
