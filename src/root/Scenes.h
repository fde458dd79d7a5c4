#pragma once

namespace engine {
class App;
}

namespace app {

// Registers the scenes "Loading", "Start" and "PUX" and the templates the games use.
void RegisterScenes();

// Everything the game needs on an app before its first frame, then the splash scene.
void Boot(engine::App& app);

}  // namespace app
