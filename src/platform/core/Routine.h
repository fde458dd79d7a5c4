#pragma once

#include <coroutine>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/core/Object.h"

namespace engine {

// Things a routine can wait for with co_await. Every wait but EndOfFrame resumes no earlier than
// the next frame, after Update.
// GCC 12 may destroy the temporaries of a co_await expression twice, so the wait objects and
// awaiters below are trivially destructible. For the same reason a lambda that owns something
// (captures a shared_ptr by value) must be a named local, not a temporary inside co_await:
//   auto loaded = [request] { return request->IsDone(); };
//   co_await WaitUntil{loaded};
struct NextFrame {};
struct WaitSeconds {
    float seconds;  // scaled game time
};
struct WaitSecondsRealtime {
    float seconds;  // unscaled time
};
struct EndOfFrame {};
// The predicate lives on the heap behind a plain pointer so that the wait object stays trivially
// destructible (see above); awaiting it hands the predicate to the routine.
struct WaitUntil {
    template <class F>
    explicit WaitUntil(F&& f) : predicate(new std::function<bool()>(std::forward<F>(f))) {}
    std::function<bool()>* predicate;
};
struct WaitWhile {
    template <class F>
    explicit WaitWhile(F&& f) : predicate(new std::function<bool()>(std::forward<F>(f))) {}
    std::function<bool()>* predicate;
};

class Routine;
struct RoutineState;

// A started routine: can be stopped, polled, or awaited by another routine.
class Coroutine {
public:
    Coroutine() = default;
    explicit Coroutine(std::shared_ptr<RoutineState> state) : state_(std::move(state)) {}
    bool IsRunning() const;
    explicit operator bool() const { return state_ != nullptr; }
    const std::shared_ptr<RoutineState>& State() const { return state_; }

private:
    std::shared_ptr<RoutineState> state_;
};

// The return type of a resumable routine: `Routine Fade() { co_await NextFrame{}; ... }`.
// It starts when handed to Component::StartCoroutine, or when another routine awaits it (then it
// runs on the same host and is stopped with its parent).
class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        RoutineState* state = nullptr;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        struct WaitAwaiter {
            int kind = 0;
            double seconds = 0;
            // Owned until the wait starts, then handed to the routine.
            std::function<bool()>* predicate = nullptr;
            bool await_ready() const noexcept { return false; }
            void await_suspend(Handle h);
            void await_resume() const noexcept {}
        };
        struct ChildAwaiter {
            Handle child;
            bool await_ready() const noexcept { return false; }
            bool await_suspend(Handle h);
            void await_resume() const noexcept {}
        };
        struct HandleAwaiter {
            RoutineState* target = nullptr;
            bool await_ready() const noexcept;
            bool await_suspend(Handle h);
            void await_resume() const noexcept {}
        };

        WaitAwaiter await_transform(NextFrame);
        WaitAwaiter await_transform(WaitSeconds wait);
        WaitAwaiter await_transform(WaitSecondsRealtime wait);
        WaitAwaiter await_transform(EndOfFrame);
        WaitAwaiter await_transform(WaitUntil wait);
        WaitAwaiter await_transform(WaitWhile wait);
        ChildAwaiter await_transform(Routine&& routine);
        HandleAwaiter await_transform(const Coroutine& coroutine);
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();
    explicit operator bool() const { return static_cast<bool>(handle_); }

    // Gives up the coroutine frame to the scheduler.
    Handle Release() { return std::exchange(handle_, {}); }

private:
    explicit Routine(Handle h) : handle_(h) {}
    Handle handle_;
};

// Runs every started routine; the frame loop calls it.
class RoutineScheduler {
public:
    // Starts a routine on the host component and runs it to its first wait.
    static Coroutine Start(Routine routine, ObjectId host);
    static void Stop(const Coroutine& coroutine);
    static void StopAllOn(ObjectId host);
    // Resumes routines whose wait is over (after Update).
    static void RunFrame();
    // Resumes routines that wait for the end of the frame.
    static void RunEndOfFrame();
    static std::size_t RunningCount();
    // Seconds until the next routine waiting for a time is due (scaled or real time, as it
    // waits); infinity when none waits for a time. Routines waiting for a frame or a condition
    // are not counted: they are checked on every frame that runs.
    static double SecondsUntilNextTimed();
    static void Reset();
};

}  // namespace engine
