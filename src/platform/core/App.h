#pragma once

#include <functional>
#include <vector>

namespace engine {

// The frame loop. One frame runs, in this fixed order:
//   input -> Start/Update -> resumed routines and due invokes -> tweens -> LateUpdate -> render
//   -> end-of-frame routines -> deferred destroys -> pending scene change.
// Layers above the core (input, tweens, render) plug into their phases.
class App {
public:
    // Shutdown handlers run once when the app ends, before the scenes are destroyed.
    enum class Phase { Input, Tweens, Render, Shutdown };

    App();
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    // The running app, or null.
    static App* Current();

    // Runs one frame that lasts `unscaledSeconds`.
    void Step(float unscaledSeconds);
    void RunFrames(int frames, float unscaledSeconds);

    void AddPhaseHandler(Phase phase, std::function<void()> handler);

    void RequestQuit() { quitRequested_ = true; }
    bool QuitRequested() const { return quitRequested_; }

    void NotifyFocus(bool focused);
    void NotifyPause(bool paused);
    // Sends the quit notification once; the destructor sends it if nobody did.
    void NotifyQuit();

private:
    void RunPhase(Phase phase);

    std::vector<std::pair<Phase, std::function<void()>>> handlers_;
    bool quitRequested_ = false;
    bool quitNotified_ = false;
};

}  // namespace engine
