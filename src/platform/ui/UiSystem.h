#pragma once

namespace engine {

class App;

// Joins the UI to the frame loop: the layout pass before the pointer is processed and before
// drawing, and the EventSystem in the Input phase. Install after the RenderSystem.
class UiSystem {
public:
    static void Install(App& app);
    static void Shutdown();
};

}  // namespace engine
