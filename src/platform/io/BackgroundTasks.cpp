/*
 * Runs each task on its own thread and keeps that thread with a finished flag in entries_, guarded
 * by mutex_. Start and Running first join the finished threads through ReapFinished;
 * CancelAndJoin, which the destructor also calls, raises the cancel flag and joins the rest.
 */
#include "platform/io/BackgroundTasks.h"

#include <spdlog/spdlog.h>

#include <exception>
#include <system_error>
#include <utility>

namespace engine {

BackgroundTasks::~BackgroundTasks() { CancelAndJoin(); }

bool BackgroundTasks::Start(Task task) {
    ReapFinished();
    // Shared by the thread and its entry, because entries move within the vector while the task
    // may still be setting the flag.
    auto finished = std::make_shared<std::atomic<bool>>(false);
    std::thread thread;
    try {
        thread = std::thread([this, task = std::move(task), finished] {
            try {
                task(cancelled_);
            } catch (const std::exception& error) {
                spdlog::error("a background task failed: {}", error.what());
            }
            finished->store(true);
        });
    } catch (const std::system_error& error) {
        spdlog::error("cannot start a background task: {}", error.what());
        return false;
    }
    std::lock_guard lock(mutex_);
    entries_.push_back({std::move(thread), std::move(finished)});
    return true;
}

void BackgroundTasks::CancelAndJoin() {
    cancelled_.store(true);
    std::vector<Entry> entries;
    {
        // The entries are taken out under the lock and joined after it is released, so the mutex
        // is not held while waiting for a task.
        std::lock_guard lock(mutex_);
        entries.swap(entries_);
    }
    for (auto& entry : entries) entry.thread.join();
    // Lowered only after the joins; earlier, a task that polls rarely could miss the request to
    // stop.
    cancelled_.store(false);
}

std::size_t BackgroundTasks::Running() {
    ReapFinished();
    std::lock_guard lock(mutex_);
    return entries_.size();
}

void BackgroundTasks::ReapFinished() {
    std::vector<Entry> done;
    {
        std::lock_guard lock(mutex_);
        for (auto it = entries_.begin(); it != entries_.end();) {
            if (it->finished->load()) {
                done.push_back(std::move(*it));
                it = entries_.erase(it);
            } else {
                ++it;
            }
        }
    }
    for (auto& entry : done) entry.thread.join();
}

}  // namespace engine
