#pragma once

#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

// Runs tasks off the main thread, one thread each, and keeps track of them so that shutdown can
// ask them to stop and wait for them. Tasks hand their results back through MainThreadQueue.
class BackgroundTasks {
public:
    // A task polls `cancelled` wherever it can stop early.
    using Task = std::function<void(const std::atomic<bool>& cancelled)>;

    BackgroundTasks() = default;
    ~BackgroundTasks();
    BackgroundTasks(const BackgroundTasks&) = delete;
    BackgroundTasks& operator=(const BackgroundTasks&) = delete;

    // False (logged) when no thread can be started; the task then never runs.
    bool Start(Task task);
    // Raises the cancel flag, waits for every task, then lowers the flag for later tasks.
    void CancelAndJoin();
    // Tasks started and not yet finished.
    std::size_t Running();

private:
    struct Entry {
        std::thread thread;
        std::shared_ptr<std::atomic<bool>> finished;
    };
    // Joins the threads whose task has returned.
    void ReapFinished();

    std::mutex mutex_;
    std::vector<Entry> entries_;
    std::atomic<bool> cancelled_{false};
};

}  // namespace engine
