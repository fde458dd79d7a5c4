#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>

#include "platform/automation/FrameScript.h"

namespace engine {

// Carries out one automation request. Requests are checked whole before anything happens, so a
// bad one throws a RequestError and changes nothing.
class AutomationCommands {
public:
    struct Outcome {
        nlohmann::json answer = nlohmann::json::object();
        // Set for requests that need frames to run (step, click, tap, drag, key).
        std::optional<FrameScript> script;
        bool quit = false;
    };

    static Outcome Run(const nlohmann::json& request);

    // A folder besides the data folder that "screenshot" may write into (the command line names
    // it); relative file names are taken inside it. Null: the data folder only.
    static void SetScreenshotFolder(std::optional<std::filesystem::path> folder);
};

}  // namespace engine
