#pragma once

#include <string>

#include "platform/device/LaunchOptions.h"

namespace engine {
class App;
}

namespace app {

// Starts the game on `app` as `options` ask (the data folder is already chosen and locked): the
// screen (a window or the headless surface), the resource folders, the clock, the device, the stand-ins for outside services, then the game from
// `firstScene`, with its first frame stepped. False when no screen could be opened. The program and
// every test that plays the whole game launch through here.
bool Launch(engine::App& app, const engine::LaunchOptions& options, const std::string& firstScene = "Loading");

}  // namespace app
