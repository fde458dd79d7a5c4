#pragma once

#include <string>

namespace engine {

class App;

struct GraphicsOptions {
    bool headless = true;
    int width = 540;
    int height = 960;
    bool vsync = true;
    bool audio = true;
    std::string title = "dresscat";
};

// Installs drawing, input, UI and the 2D world on an app, in phase order: window events and
// Input, the UI layout and EventSystem, collider pointer callbacks (Input phase); animators
// (Tweens phase); layout and the render queue (Render phase); everything reset on shutdown.
class Graphics {
public:
    // False (logged) when the back end cannot start, for example a window without a display.
    static bool Install(App& app, const GraphicsOptions& options);
};

}  // namespace engine
