/*
 * Keeps delayed and repeating calls in one shared list and runs the due ones from RunFrame,
 * against the scaled clock. Cancelling only marks an entry; RunFrame skips marked entries and
 * erases them at its end. Entries are shared pointers, so a mark set by one action is seen by the
 * copy of the list that RunFrame is walking.
 */
#include "platform/core/Invoke.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <exception>
#include <limits>
#include <memory>
#include <vector>

#include "platform/core/Time.h"

namespace engine {
namespace {

constexpr double kTimeEpsilon = 1e-6;

struct Entry {
    std::uint64_t id;
    ObjectId host;
    double due;
    double every;
    std::function<void()> action;
    bool cancelled = false;
};

struct State {
    std::vector<std::shared_ptr<Entry>> entries;
    // Starts at 1 because an id of 0 is the empty handle. Reset leaves the counter alone, so old
    // handles match no new entry.
    std::uint64_t nextId = 1;
};

State& TheState() {
    static State state;
    return state;
}

}  // namespace

InvokeHandle InvokeScheduler::Schedule(ObjectId host, float first, float every, std::function<void()> action) {
    State& s = TheState();
    auto entry = std::make_shared<Entry>(
        Entry{s.nextId++, host, Time::timeAsDouble + std::max(0.0f, first), every, std::move(action)});
    s.entries.push_back(entry);
    return {entry->id};
}

void InvokeScheduler::Cancel(InvokeHandle handle) {
    for (auto& e : TheState().entries)
        if (e->id == handle.id) e->cancelled = true;
}

void InvokeScheduler::CancelAllOn(ObjectId host) {
    for (auto& e : TheState().entries)
        if (e->host == host) e->cancelled = true;
}

bool InvokeScheduler::AnyOn(ObjectId host) {
    const auto& entries = TheState().entries;
    return std::any_of(entries.begin(), entries.end(), [&](const auto& e) { return e->host == host && !e->cancelled; });
}

bool InvokeScheduler::IsPending(InvokeHandle handle) {
    const auto& entries = TheState().entries;
    return std::any_of(entries.begin(), entries.end(),
                       [&](const auto& e) { return e->id == handle.id && !e->cancelled; });
}

double InvokeScheduler::SecondsUntilNext() {
    double next = std::numeric_limits<double>::infinity();
    for (const auto& e : TheState().entries)
        if (!e->cancelled) next = std::min(next, e->due - Time::timeAsDouble);
    return std::max(0.0, next);
}

void InvokeScheduler::RunFrame() {
    State& s = TheState();
    // Actions may schedule more calls while this runs; those go into the real list and wait for
    // the next RunFrame, even with a delay of 0.
    auto snapshot = s.entries;
    for (auto& e : snapshot) {
        if (e->cancelled) continue;
        if (!Object::IsAlive(e->host)) {
            e->cancelled = true;
            continue;
        }
        if (Time::timeAsDouble + kTimeEpsilon < e->due) continue;
        // Settled before the action runs, so a single call that throws is not repeated. A
        // repeating call advances one interval per frame: due at 1.0 every 0.5, with the clock at
        // 2.2, it runs in this frame and the next two, then waits for 2.5.
        if (e->every > 0)
            e->due += e->every;
        else
            e->cancelled = true;
        try {
            e->action();
        } catch (const std::exception& ex) {
            spdlog::error("delayed call failed: {}", ex.what());
        }
    }
    std::erase_if(s.entries, [](const auto& e) { return e->cancelled; });
}

void InvokeScheduler::Reset() {
    TheState().entries.clear();
}

}  // namespace engine
