#pragma once

#include <cstdint>
#include <functional>

#include "platform/core/Object.h"

namespace engine {

struct InvokeHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

// Delayed and repeating calls on scaled time, owned by a host object; a dead host cancels them.
class InvokeScheduler {
public:
    // `every` <= 0 means once.
    static InvokeHandle Schedule(ObjectId host, float first, float every, std::function<void()> action);
    static void Cancel(InvokeHandle handle);
    static void CancelAllOn(ObjectId host);
    static bool AnyOn(ObjectId host);
    static bool IsPending(InvokeHandle handle);
    // Runs the calls that are due.
    static void RunFrame();
    // Scaled seconds until the next call is due; infinity when none is waiting.
    static double SecondsUntilNext();
    static void Reset();
};

}  // namespace engine
