#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/WallClock.h"
#include "platform/device/AdsMode.h"
#include "platform/device/SystemLanguage.h"

namespace engine {

// What the command line asks for. Defaults make a fresh user's window.
struct LaunchOptions {
    bool headless = false;
    // Headless runs open the sound device too (a test that listens); a window always does.
    bool headlessSound = false;
    bool automation = false;
    // The cat house's developer aid: the test panel, its button and its keyboard shortcuts.
    bool testPanel = false;
    bool help = false;
    std::optional<std::filesystem::path> dataDir;
    // Searched before the default resource folders, in the order given.
    std::vector<std::filesystem::path> resources;
    // Null: the system locale decides.
    std::optional<SystemLanguage> language;
    int screenWidth = 540;
    int screenHeight = 960;
    // Null: what the window measured, 96 when headless.
    std::optional<float> dpi;
    AdsMode ads = AdsMode::Always;
    std::optional<WallClock::Parsed> fakeClock;
    // Headless runs: run this many frames, then write the screenshot if one was asked for.
    std::optional<int> frames;
    std::optional<std::filesystem::path> screenshot;
    // Where automation "screenshot" requests may write besides the data folder.
    std::optional<std::filesystem::path> screenshotDir;
    // Progress commands, run instead of the game (at most one).
    std::optional<std::filesystem::path> exportFile;
    std::optional<std::filesystem::path> importFile;
    bool listBackups = false;
    // 1 is the newest backup.
    std::optional<int> restoreBackup;
    // How many of the backups taken at each start are kept; 0 takes none.
    int keepBackups = 5;

    bool IsProgressCommand() const { return exportFile || importFile || listBackups || restoreBackup; }

    struct Result;

    // Reads argv[1..argc-1]. Options take their value as the next word or after '='.
    static Result Parse(int argc, const char* const* argv);
    // The same without the program name.
    static Result Parse(const std::vector<std::string>& args);
    static std::string_view Usage();
};

struct LaunchOptions::Result {
    std::optional<LaunchOptions> options;  // null when the command line is wrong
    std::string error;
};

}  // namespace engine
