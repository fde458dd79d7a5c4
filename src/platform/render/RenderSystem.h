#pragma once

#include <functional>
#include <memory>

#include "platform/render/WindowBackend.h"

namespace engine {

class App;
class Painter;
class RenderBackend;

struct RenderOptions {
    bool headless = true;
    WindowOptions window;  // size is used by the headless back end too
};

// Owns the back end and drives it from the frame loop: the Input phase reads window events into
// Input, the Render phase runs the pre-render passes (layout) and draws the queue.
class RenderSystem {
public:
    // Creates the back end and joins the app's phases. False (logged) when no window can be opened.
    static bool Install(App& app, const RenderOptions& options);
    static RenderBackend* Backend();
    static bool IsInstalled() { return Backend() != nullptr; }
    // Work that must happen right before drawing, in the order added (the UI layout pass).
    static void AddPreRenderPass(std::function<void()> pass);
    static void RunPreRenderPasses();
    // Draws a whole frame into the painter's target, after the pre-render passes: whatever is
    // drawn, on screen or into a capture, has been laid out first.
    static void DrawFrame(Painter& painter);
    // Draws a whole frame into the back end's own target and shows it. Window frames do this in
    // the render phase; headless frames only when asked (a benchmark's frame).
    static void DrawScreen();
    // Frames drawn so far.
    static int FramesDrawn();
    // Whether the last frame's render phase put a new picture on the window (a frame that
    // would look the same as the one shown presents nothing).
    static bool PresentedLastFrame();
    static void Shutdown();

private:
    static void RenderPhase();
    static void InputPhase();
};

}  // namespace engine
