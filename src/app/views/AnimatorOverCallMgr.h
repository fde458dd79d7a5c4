#pragma once

#include <map>
#include <string>

#include "platform/core/SingleTon.h"
#include "platform/core/Ref.h"
#include "platform/core/Signal.h"
#include "platform/world/Animator.h"

namespace app {

// Per animator: a one-shot callback for the end of the clip that plays, and state listeners.
struct AnimatorOverCallEntry {
    engine::Ref<engine::Animator> animator;
    engine::Signal<> callback;
    engine::Signal<int, int> listeners;
};

// Keeps the end-of-animation callbacks of every animator that has one, keyed by the decimal
// instance id of the animator's object.
class AnimatorOverCallMgr : public engine::SingleTon<AnimatorOverCallMgr> {
public:
    static constexpr const char* kEventName = "OverCall";

    std::map<std::string, AnimatorOverCallEntry> entries;

    static std::string KeyOf(const engine::Animator& animator);
    // The animator's entry; the first time it also adds an AnimatorOverCall to the object and an
    // "OverCall" event at the end of every clip that has none.
    AnimatorOverCallEntry& Register(engine::Animator& animator);
    // A clip ended: tells the listeners each layer's current state, then runs and clears the callback.
    void Fire(const std::string& key);
    void Remove(const std::string& key);
};

}  // namespace app
