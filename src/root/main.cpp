#include <SDL.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <spdlog/sinks/stdout_color_sinks.h>

#include "platform/automation/AutomationCommands.h"
#include "platform/automation/AutomationDriver.h"
#include "platform/automation/StdinReader.h"
#include "platform/core/App.h"
#include "platform/core/Invoke.h"
#include "platform/core/Routine.h"
#include "platform/device/LaunchOptions.h"
#include "platform/io/DataFolder.h"
#include "platform/io/DataFolderLock.h"
#include "platform/io/PlayerPrefs.h"
#include "platform/render/Capture.h"
#include "platform/render/PictureDiskCache.h"
#include "platform/render/RenderBackend.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/VectorArt.h"
#include "root/DataFolderStart.h"
#include "root/Launch.h"
#include "root/ProgressCommands.h"

namespace {

using namespace engine;

// The command line, or null (explained on stderr) when it is wrong.
std::optional<LaunchOptions> Parse(int argc, char** argv) {
    auto result = LaunchOptions::Parse(argc, argv);
    if (!result.options)
        std::fprintf(stderr, "dresscat: %s\n%s", result.error.c_str(), std::string(LaunchOptions::Usage()).c_str());
    return result.options;
}

bool HasDisplay() {
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 != nullptr && *x11 != '\0') || (wayland != nullptr && *wayland != '\0');
}

void ExplainHeadless() {
    std::fprintf(stderr,
                 "dresscat: no display to open a window on.\n"
                 "Run without a window:   dresscat --headless --frames 5 --screenshot shot.png\n"
                 "or inside a virtual display:   xvfb-run -s \"-screen 0 1280x1024x24\" dresscat\n");
}

int Run(const LaunchOptions& options, bool prefsRestored) {
    App app;
    std::optional<AutomationDriver> driver;
    if (options.automation) driver.emplace().Install(app);
    AutomationCommands::SetScreenshotFolder(options.screenshotDir);
    // A window makes a picture's first rasterisation off the main thread; headless runs at once.
    VectorArt::SetBackgroundRasterising(!options.headless);
    if (!app::Launch(app, options)) {
        if (!options.headless) ExplainHeadless();
        return 1;
    }
    if (prefsRestored) app::DataFolderStart::ShowRestoredNotice();
    if (driver && options.headless) {
        driver->RunHeadless(app, std::cin);
        return 0;
    }
    std::optional<StdinReader> reader;
    if (driver) reader.emplace([&driver](std::string line) { driver->Submit(std::move(line)); });

    const int frames = options.frames.value_or(options.headless && !driver ? 1 : -1);
    RenderBackend* backend = RenderSystem::Backend();
    Uint64 last = SDL_GetPerformanceCounter();
    for (int frame = 1; !app.QuitRequested() && (frames < 0 || frame <= frames); ++frame) {
        if (options.headless) {
            app.Step(1.0f / 60.0f);
            continue;
        }
        // While hidden the loop waits for window events instead of spinning.
        if (!backend->IsVisible()) backend->WaitForEvents(200);
        const Uint64 now = SDL_GetPerformanceCounter();
        const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
        app.Step(std::min(0.1f, static_cast<float>(static_cast<double>(now - last) / frequency)));
        last = now;
        // Without vsync, keep to about 60 frames a second. A frame that changed nothing on screen
        // sleeps on the event queue until input, the next timed call or routine, or a short
        // while (for conditions only a frame can check).
        const double spent = static_cast<double>(SDL_GetPerformanceCounter() - now) / frequency;
        if (!RenderSystem::PresentedLastFrame()) {
            const double due = std::min(InvokeScheduler::SecondsUntilNext(), RoutineScheduler::SecondsUntilNextTimed());
            const double idle = std::clamp(due, 0.016, 0.05) - spent;
            if (idle > 0) backend->WaitForEvents(static_cast<int>(idle * 1000));
        } else if (spent < 0.016) {
            SDL_Delay(static_cast<Uint32>((0.016 - spent) * 1000));
        }
    }
    if (!options.screenshot) return 0;
    auto shot = Capture::ReadScreen();
    if (!shot || !Capture::WritePng(*shot, *options.screenshot)) {
        std::fprintf(stderr, "dresscat: cannot write %s\n", options.screenshot->c_str());
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const auto options = Parse(argc, argv);
    if (!options) return 2;
    if (options->help) {
        std::fputs(std::string(LaunchOptions::Usage()).c_str(), stdout);
        return 0;
    }
    // Answers to the automation own standard output; log lines go to standard error.
    if (options->automation) spdlog::set_default_logger(spdlog::stderr_color_mt("dresscat"));
    if (options->IsProgressCommand()) {
        if (options->dataDir) DataFolder::SetPath(*options->dataDir);
        return app::ProgressCommands::Run(*options);
    }
    if (!options->headless && !HasDisplay()) {
        ExplainHeadless();
        return 1;
    }
    if (options->headless) {
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 0);
        SDL_setenv("SDL_VIDEODRIVER", "dummy", 0);
    }
    if (options->dataDir) DataFolder::SetPath(*options->dataDir);
    // Pictures rasterised by one run serve the next (tests and benchmarks choose their own).
    if (auto cache = PictureDiskCache::DefaultFolder()) PictureDiskCache::SetFolder(*cache);
    std::string error;
    const auto lock = DataFolderLock::Acquire(DataFolder::Path(), error);
    if (!lock) {
        std::fprintf(stderr, "dresscat: %s\n", error.c_str());
        return 1;
    }
    // The data folder is this process's alone while it runs; only then may what a killed run left
    // be finished or tidied away.
    const auto restoredFrom = app::DataFolderStart::Prepare(DataFolder::Path());
    if (restoredFrom)
        std::fprintf(stderr, "dresscat: the preference file was damaged; it was restored from the backup of %s\n",
                     restoredFrom->c_str());
    if (!PlayerPrefs::Open(DataFolder::Path())) {
        std::fprintf(stderr, "dresscat: %s; nothing was changed, the game stops here\n",
                     PlayerPrefs::OpenError().c_str());
        return 1;
    }
    app::DataFolderStart::KeepBackup(DataFolder::Path(), options->keepBackups);
    return Run(*options, restoredFrom.has_value());
}
