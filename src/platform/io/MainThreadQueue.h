#pragma once

#include <cstddef>
#include <functional>

namespace engine {

class App;

// Work handed from other threads (or from earlier in the frame) to the main thread. The Input
// phase of the frame loop runs what is due, once per frame.
class MainThreadQueue {
public:
    // Queues `action` (any thread). It runs at the first pump of a frame later than
    // `afterFrame` (a Time::frameCount); the default runs it at the next pump.
    static void Post(std::function<void()> action, int afterFrame = -1);
    // Runs every due action in the order posted; actions posted meanwhile wait for the next pump.
    static void Pump();
    // Drops every waiting action.
    static void Clear();
    static std::size_t PendingCount();
    // Pumps in the app's Input phase and clears at its shutdown. Installing twice on one app
    // changes nothing.
    static void Install(App& app);
};

}  // namespace engine
