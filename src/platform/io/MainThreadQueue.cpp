/*
 * Collects callbacks in one process-wide queue and runs them from the app's frame loop. Posting
 * threads append under a mutex; the pump sorts entries into due and waiting under that mutex, then
 * calls the due ones after releasing it. Installing hooks the pump to the Input phase and the
 * clearing to Shutdown.
 */
#include "platform/io/MainThreadQueue.h"

#include <deque>
#include <mutex>
#include <utility>
#include <vector>

#include "platform/core/App.h"
#include "platform/core/Time.h"

namespace engine {
namespace {

struct Entry {
    std::function<void()> action;
    int afterFrame;
};

struct Queue {
    std::mutex mutex;
    std::deque<Entry> entries;
    App* installedOn = nullptr;
};

Queue& TheQueue() {
    static Queue queue;
    return queue;
}

}  // namespace

void MainThreadQueue::Post(std::function<void()> action, int afterFrame) {
    // Calling an empty std::function throws, so an empty one is never queued.
    if (!action) return;
    auto& queue = TheQueue();
    std::lock_guard lock(queue.mutex);
    queue.entries.push_back({std::move(action), afterFrame});
}

void MainThreadQueue::Pump() {
    auto& queue = TheQueue();
    std::vector<std::function<void()>> due;
    {
        std::lock_guard lock(queue.mutex);
        std::deque<Entry> waiting;
        for (auto& entry : queue.entries) {
            // Strictly less: an entry posted with afterFrame 10 stays waiting at frame 10 and is
            // due at frame 11.
            if (entry.afterFrame < Time::frameCount)
                due.push_back(std::move(entry.action));
            else
                waiting.push_back(std::move(entry));
        }
        queue.entries.swap(waiting);
    }
    // Run without the lock, since an action that posts would otherwise lock the same mutex twice.
    for (auto& action : due) action();
}

void MainThreadQueue::Clear() {
    auto& queue = TheQueue();
    std::deque<Entry> dropped;
    {
        std::lock_guard lock(queue.mutex);
        dropped.swap(queue.entries);
    }
    // The dropped actions are destroyed outside the lock: their captures may post again.
}

std::size_t MainThreadQueue::PendingCount() {
    auto& queue = TheQueue();
    std::lock_guard lock(queue.mutex);
    return queue.entries.size();
}

void MainThreadQueue::Install(App& app) {
    auto& queue = TheQueue();
    if (queue.installedOn == &app) return;
    queue.installedOn = &app;
    app.AddPhaseHandler(App::Phase::Input, Pump);
    app.AddPhaseHandler(App::Phase::Shutdown, [] {
        Clear();
        // Forgets the app, so that a later app at the same address is not mistaken for an
        // installed one.
        TheQueue().installedOn = nullptr;
    });
}

}  // namespace engine
