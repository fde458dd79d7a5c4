#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Which files of a data folder are the player's progress: everything but the game's own
// housekeeping (the lock, the backups, an import under way), temporary files and files set aside
// as unreadable. The preference database is listed apart, since it is copied through SQLite.
class ProgressFiles {
public:
    static constexpr const char* kBackupsFolder = "backups";
    static constexpr const char* kSwapFolder = ".swap";

    // A name directly in the data folder that is never progress.
    static bool IsHousekeeping(std::string_view topLevelName);
    // A file name, at any depth, that is never progress: temporary and set-aside files.
    static bool IsScratch(std::string_view name);
    // The preference database or one of its side files ("-wal", "-shm", "-journal").
    static bool IsPrefsDatabase(std::string_view topLevelName);

    // Every progress file under `folder` except the preference database, as relative paths with
    // '/' between folders, sorted. Links are not followed and not listed.
    static std::vector<std::string> List(const std::filesystem::path& folder);
    // The entries directly in `folder` that an import replaces (the database and its side files
    // included), sorted.
    static std::vector<std::string> TopLevel(const std::filesystem::path& folder);
};

}  // namespace engine
