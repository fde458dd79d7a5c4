#pragma once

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
};

}  // namespace engine
