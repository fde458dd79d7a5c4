#pragma once

#include <deque>
#include <functional>
#include <iosfwd>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "platform/automation/FrameScript.h"

namespace engine {

class App;

// Plays the game from scripted requests, one JSON object per line, and answers one JSON line per
// request carrying its "id" and "ok" (with "error" when it was refused). Requests run in order
// on the main thread; those that need frames (step, click, tap, drag, key) answer once their
// frames have run. Input reaches the game through the same Input queue and EventSystem as a
// player's.
class AutomationDriver {
public:
    using Writer = std::function<void(const std::string& line)>;

    // Answers go to `writer`; by default to standard output, flushed per line.
    explicit AutomationDriver(Writer writer = {});

    // Joins the frame loop. Install it before the graphics, so that input it injects at the start
    // of a frame is read in that same frame.
    void Install(App& app);
    // Queues one request line; safe from any thread.
    void Submit(std::string line);
    // Answers a finished multi-frame request and starts queued ones until one needs frames. Runs
    // at the start of every frame, and between frames in a headless run.
    void Pump();
    // A request is waiting for frames to run.
    bool Busy() const { return active_.has_value(); }
    // The length a headless frame should have now.
    float FrameSeconds() const;
    bool QuitRequested() const { return quit_; }

    // A headless session: reads `in` line by line, stepping frames only for requests that need
    // them, until a quit request or the end of the input.
    void RunHeadless(App& app, std::istream& in);

private:
    struct Active {
        nlohmann::json id;
        FrameScript script;
        std::size_t next = 0;
    };

    void OnFrameStart();
    void Start(const std::string& line);
    void Answer(const nlohmann::json& id, nlohmann::json body);
    void Refuse(const nlohmann::json& id, const std::string& error);
    std::optional<std::string> PopLine();

    Writer writer_;
    App* app_ = nullptr;
    std::mutex mutex_;
    std::deque<std::string> queue_;
    std::optional<Active> active_;
    bool quit_ = false;
};

}  // namespace engine
