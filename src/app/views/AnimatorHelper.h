#pragma once

#include <string_view>

#include "app/views/AnimatorCallback.h"
#include "platform/world/Animator.h"

namespace app {

// Plays animator states with a callback at the end of the clip.
class AnimatorHelper {
public:
    // Plays `state` on `layer` and calls `callback` once when its clip ends; the same callback
    // registered again runs once. A missing state (or animator) calls back at once and logs.
    static void Play(engine::Animator* animator, std::string_view state, AnimatorCallback callback, int layer = 0);
    static void AddOverCall(engine::Animator* animator, AnimatorStateListener listener);
    static void RemoveOverCall(engine::Animator* animator, const AnimatorStateListener& listener);
};

}  // namespace app
