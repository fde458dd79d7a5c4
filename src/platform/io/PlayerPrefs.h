#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/core/Signal.h"

namespace engine {

// The key/value preference store: integer, float and text values in an SQLite database in the
// data folder. Every set is its own committed transaction (write-ahead log, full sync), so a value
// survives a crash right after its set. A key holds one value of one type; a get of another type
// answers the default. Main thread only.
class PlayerPrefs {
public:
    static constexpr const char* FileName = "PlayerPrefs.sqlite";

    // Opens (or creates) the store in `folder`. A damaged database (it opens but fails its check)
    // is moved aside (logged) and a fresh one is used. When the file cannot be opened at all it is
    // left untouched, the store lives in memory and Open answers false with OpenError() set; so
    // does a folder that can hold no file.
    static bool Open(const std::filesystem::path& folder);
    // Why the last Open answered false; empty after a good one.
    static std::string OpenError();
    // Closes the store; the next call opens it again in the data folder.
    static void Close();
    static bool IsOpen();
    // The database file in use; empty while closed or in memory.
    static std::filesystem::path FilePath();

    static void SetInt(std::string_view key, int value);
    // Adds `amount` to the integer under `key` (0 when absent), stopping at the int limits
    // instead of wrapping round, stores it and answers it. For counters.
    static int AddToInt(std::string_view key, int amount);
    static int GetInt(std::string_view key, int defaultValue = 0);
    static void SetFloat(std::string_view key, float value);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static void SetString(std::string_view key, std::string_view value);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    // True when the key holds a value of any type.
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    // Raised with the key after every set, once its value is committed: for watching how often
    // a value goes to disk.
    static Signal<std::string_view>& Written();
};

}  // namespace engine
