#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Whole copies of the preference database, taken through SQLite's online backup so that a game
// writing to it at the same moment cannot tear the copy.
class PrefsSnapshot {
public:
    enum class State { Missing, Healthy, Damaged, Unopenable };

    // The database file's bytes as of one moment, checked; null with `error` set when the file
    // cannot be read or fails its check.
    static std::optional<std::string> Take(const std::filesystem::path& file, std::string& error);
    // Whether the file is there, opens and passes its check. Never changes the file's content.
    static State Inspect(const std::filesystem::path& file);
    // Whether `bytes` hold a database that passes its check.
    static bool IsHealthy(std::string_view bytes);
};

}  // namespace engine
