#pragma once

#include <string>

namespace engine {
class App;
}

namespace app {

// Registers the scenes "Loading", "Start" and "PUX" and the templates the games use.
void RegisterScenes();

// Everything the game needs on an app before its first frame, then `firstScene` (the splash).
void Boot(engine::App& app, const std::string& firstScene = "Loading");

}  // namespace app
