/*
 * Runs coroutines frame by frame from one shared list of RoutineState records. Launch wraps a
 * coroutine handle in a state, lists it and resumes it to its first wait, where an awaiter records
 * in the state what it waits for. RunPass walks the list, kills routines whose host is gone or
 * inactive, resumes those that are due and drops the finished ones. A routine that finishes
 * resumes its waiters directly, while one that is merely killed leaves them for a later pass.
 */
#include "platform/core/Routine.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <exception>
#include <limits>

#include "platform/core/Component.h"
#include "platform/core/Time.h"

namespace engine {

enum class WaitKind { None, NextFrame, Seconds, Realtime, EndOfFrame, Until, While, Routine };

struct RoutineState {
    Routine::Handle handle;
    ObjectId host;
    WaitKind kind = WaitKind::None;
    // Frame in which the current wait began; most waits need a later frame than this.
    int frameStamp = 0;
    double until = 0;
    std::function<bool()> predicate;
    std::shared_ptr<RoutineState> awaited;
    // Set only for a child started by awaiting a Routine, which dies with this one. Awaiting a
    // Coroutine sets just `awaited`, so its target outlives a stopped waiter.
    std::shared_ptr<RoutineState> ownedChild;
    // Weak, because a waiter already holds its target through `awaited` and strong links both ways
    // would form a cycle.
    std::vector<std::weak_ptr<RoutineState>> waiters;
    bool done = false;
    bool running = false;
    bool stopRequested = false;
    // Lets code that has only a raw pointer or reference to the state get shared ownership of it.
    std::weak_ptr<RoutineState> self;
};

namespace {

// Slack for rounding: 0.1f widened to double is about 0.1000000015, so a wait begun at 0 would
// otherwise miss a clock reading of 0.1.
constexpr double kTimeEpsilon = 1e-6;

std::vector<std::shared_ptr<RoutineState>>& All() {
    static std::vector<std::shared_ptr<RoutineState>> all;
    return all;
}

bool HostValid(const RoutineState& s) {
    // The cast is unchecked, so a host id must belong to a Component.
    auto* host = static_cast<Component*>(Object::Resolve(s.host));
    return host != nullptr && host->GetNode() != nullptr && host->GetNode()->ActiveInHierarchy();
}

void Resume(const std::shared_ptr<RoutineState>& s);

void WakeWaiters(RoutineState& s) {
    auto waiters = std::move(s.waiters);
    for (auto& weak : waiters) {
        auto waiter = weak.lock();
        if (!waiter || waiter->done || waiter->running) continue;
        // Resumes only a waiter that still waits for this very routine, so another wait is not cut
        // short.
        if (waiter->kind != WaitKind::Routine || waiter->awaited.get() != &s) continue;
        if (!HostValid(*waiter)) continue;
        Resume(waiter);
    }
}

// Destroys the routine's frame; one that is executing is stopped at its next wait instead.
void Kill(RoutineState& s) {
    if (s.done) return;
    if (s.running) {
        s.stopRequested = true;
        return;
    }
    // Set before the frame is destroyed: destructors of the routine's locals may call back into
    // the scheduler, and must find it done.
    s.done = true;
    if (s.ownedChild) Kill(*s.ownedChild);
    s.ownedChild.reset();
    s.awaited.reset();
    s.predicate = nullptr;
    if (s.handle) {
        s.handle.destroy();
        s.handle = {};
    }
}

void Finish(RoutineState& s) {
    Kill(s);
    WakeWaiters(s);
}

void Resume(const std::shared_ptr<RoutineState>& s) {
    // The old wait is cleared before resuming, because the routine records its next wait during
    // resume() and clearing afterwards would erase it.
    s->kind = WaitKind::None;
    s->awaited.reset();
    s->ownedChild.reset();
    s->predicate = nullptr;
    // While this is set, a stop request only raises a flag, since a frame cannot be destroyed
    // while it executes.
    s->running = true;
    s->handle.resume();
    // Must come before Finish, or Kill would take the routine for an executing one and leave its
    // frame in place.
    s->running = false;
    if (s->handle.done() || s->stopRequested) Finish(*s);
}

bool Due(const RoutineState& s) {
    // A zero-second wait begun in frame 7 is due in frame 8 at the earliest, and predicates are
    // not called before then either.
    const bool nextFrame = Time::frameCount > s.frameStamp;
    switch (s.kind) {
        case WaitKind::NextFrame: return nextFrame;
        case WaitKind::Seconds: return nextFrame && Time::timeAsDouble + kTimeEpsilon >= s.until;
        case WaitKind::Realtime: return nextFrame && Time::unscaledTimeAsDouble + kTimeEpsilon >= s.until;
        case WaitKind::Until: return nextFrame && s.predicate();
        case WaitKind::While: return nextFrame && !s.predicate();
        // Needs no new frame. This picks up waiters whose target was killed without waking them.
        case WaitKind::Routine: return s.awaited == nullptr || s.awaited->done;
        case WaitKind::EndOfFrame:
        case WaitKind::None: return false;
    }
    return false;
}

std::shared_ptr<RoutineState> Launch(Routine::Handle handle, ObjectId host) {
    auto state = std::make_shared<RoutineState>();
    state->handle = handle;
    state->host = host;
    state->self = state;
    // The awaiters reach the state through the promise, so this must be set before the first
    // Resume.
    handle.promise().state = state.get();
    All().push_back(state);
    Resume(state);
    return state;
}

void RunPass(bool endOfFrame) {
    // A resumed routine may launch others and grow the list, so the pass walks a copy. The copy
    // also keeps each state alive, and new routines wait for the next pass.
    auto snapshot = All();
    for (auto& s : snapshot) {
        if (s->done || s->running) continue;
        if (!HostValid(*s)) {
            // An inactive host ends its routines for good; activating it again does not continue
            // them.
            Kill(*s);
            continue;
        }
        const bool due = endOfFrame ? s->kind == WaitKind::EndOfFrame : Due(*s);
        if (due) Resume(s);
    }
    std::erase_if(All(), [](const auto& s) { return s->done; });
}

}  // namespace

bool Coroutine::IsRunning() const { return state_ && !state_->done; }

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

// Logs and returns, so the coroutine reaches its final suspend point and Resume finishes it like
// one that ended normally, waking its waiters.
void Routine::promise_type::unhandled_exception() {
    try {
        std::rethrow_exception(std::current_exception());
    } catch (const std::exception& e) {
        spdlog::error("routine stopped by an error: {}", e.what());
    } catch (...) {
        spdlog::error("routine stopped by an unknown error");
    }
}

void Routine::promise_type::WaitAwaiter::await_suspend(Handle h) {
    RoutineState& s = *h.promise().state;
    s.frameStamp = Time::frameCount;
    s.kind = static_cast<WaitKind>(kind);
    if (s.kind == WaitKind::Seconds) s.until = Time::timeAsDouble + seconds;
    if (s.kind == WaitKind::Realtime) s.until = Time::unscaledTimeAsDouble + seconds;
    if (predicate != nullptr) {
        s.predicate = std::move(*predicate);
        // The awaiter is trivially destructible and would not free the predicate itself.
        delete std::exchange(predicate, nullptr);
    }
}

bool Routine::promise_type::ChildAwaiter::await_suspend(Handle h) {
    RoutineState& parent = *h.promise().state;
    // The child runs to its first wait in here, while the parent still counts as running.
    auto launched = Launch(std::exchange(child, {}), parent.host);
    // The child's first run may have stopped the parent. Suspending returns control to Resume,
    // which then finishes the parent.
    if (parent.stopRequested) return true;
    // A child that never had to wait is already done, so the parent carries on in the same frame.
    if (launched->done) return false;
    parent.kind = WaitKind::Routine;
    parent.awaited = launched;
    parent.ownedChild = launched;
    launched->waiters.push_back(parent.self);
    return true;
}

// Awaiting an empty or finished Coroutine does not suspend at all.
bool Routine::promise_type::HandleAwaiter::await_ready() const noexcept { return target == nullptr || target->done; }

bool Routine::promise_type::HandleAwaiter::await_suspend(Handle h) {
    RoutineState& parent = *h.promise().state;
    auto awaited = target->self.lock();
    if (!awaited || awaited->done) return false;
    parent.kind = WaitKind::Routine;
    parent.awaited = awaited;
    awaited->waiters.push_back(parent.self);
    return true;
}

namespace {

Routine::promise_type::WaitAwaiter Wait(WaitKind kind, double seconds = 0, std::function<bool()>* predicate = nullptr) {
    return {static_cast<int>(kind), seconds, predicate};
}

}  // namespace

Routine::promise_type::WaitAwaiter Routine::promise_type::await_transform(NextFrame) { return Wait(WaitKind::NextFrame); }
Routine::promise_type::WaitAwaiter Routine::promise_type::await_transform(WaitSeconds wait) {
    return Wait(WaitKind::Seconds, wait.seconds);
}
Routine::promise_type::WaitAwaiter Routine::promise_type::await_transform(WaitSecondsRealtime wait) {
    return Wait(WaitKind::Realtime, wait.seconds);
}
Routine::promise_type::WaitAwaiter Routine::promise_type::await_transform(EndOfFrame) {
    return Wait(WaitKind::EndOfFrame);
}
Routine::promise_type::WaitAwaiter Routine::promise_type::await_transform(WaitUntil wait) {
    return Wait(WaitKind::Until, 0, wait.predicate);
}
Routine::promise_type::WaitAwaiter Routine::promise_type::await_transform(WaitWhile wait) {
    return Wait(WaitKind::While, 0, wait.predicate);
}
Routine::promise_type::ChildAwaiter Routine::promise_type::await_transform(Routine&& routine) {
    return {routine.Release()};
}
Routine::promise_type::HandleAwaiter Routine::promise_type::await_transform(const Coroutine& coroutine) {
    return {coroutine.State().get()};
}

Coroutine RoutineScheduler::Start(Routine routine, ObjectId host) {
    auto handle = routine.Release();
    if (!handle) return {};
    return Coroutine(Launch(handle, host));
}

void RoutineScheduler::Stop(const Coroutine& coroutine) {
    const auto& s = coroutine.State();
    if (!s || s->done) return;
    if (s->running) {
        s->stopRequested = true;
        return;
    }
    // Stopping counts as finishing for the waiters: they are resumed inside this call if their
    // hosts are valid.
    Finish(*s);
}

void RoutineScheduler::StopAllOn(ObjectId host) {
    auto snapshot = All();
    for (auto& s : snapshot) {
        // Kill does not wake waiters; those on other hosts continue in a later RunFrame.
        if (s->host == host) Kill(*s);
    }
}

void RoutineScheduler::RunFrame() { RunPass(false); }

void RoutineScheduler::RunEndOfFrame() { RunPass(true); }

double RoutineScheduler::SecondsUntilNextTimed() {
    double next = std::numeric_limits<double>::infinity();
    for (const auto& s : All()) {
        if (s->done) continue;
        if (s->kind == WaitKind::Seconds) next = std::min(next, s->until - Time::timeAsDouble);
        if (s->kind == WaitKind::Realtime) next = std::min(next, s->until - Time::unscaledTimeAsDouble);
    }
    // An overdue wait counts as zero: a target of 5.0 with the clock at 5.2 gives -0.2, returned
    // as 0. Infinity passes through.
    return std::max(0.0, next);
}

std::size_t RoutineScheduler::RunningCount() {
    return static_cast<std::size_t>(std::count_if(All().begin(), All().end(), [](const auto& s) { return !s->done; }));
}

void RoutineScheduler::Reset() {
    // The list is emptied first, so destructors that run during the kills do not see the old
    // routines.
    auto all = std::move(All());
    All().clear();
    for (auto& s : all) Kill(*s);
}

}  // namespace engine
