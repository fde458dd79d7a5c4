/*
 * Starts animator states and keeps what should run at their end in AnimatorOverCallMgr's entry for
 * that animator. Play and AddOverCall create the entry through Register, and the manager's Fire
 * later empties the one-shot callbacks but keeps the listeners.
 */
#include "app/views/AnimatorHelper.h"

#include <spdlog/spdlog.h>

#include "app/views/AnimatorOverCallMgr.h"

namespace app {

void AnimatorHelper::Play(engine::Animator* animator, std::string_view state, AnimatorCallback callback, int layer) {
    if (animator == nullptr || !animator->HasState(layer, engine::Animator::StringToHash(state))) {
        spdlog::error("没有：{}State", state);
        if (callback.action) callback.action();
        return;
    }
    animator->Play(state, layer);
    AnimatorOverCallEntry& entry = AnimatorOverCallMgr::Instance().Register(*animator);
    // Taking out the same target and method first keeps a replayed state from calling back twice.
    // Anonymous callbacks skip this, so each one is added.
    if (callback.HasIdentity()) entry.callback.Disconnect(callback.target, callback.method);
    if (callback.action) entry.callback.Connect(callback.target, callback.method, std::move(callback.action));
}

void AnimatorHelper::AddOverCall(engine::Animator* animator, AnimatorStateListener listener) {
    if (animator == nullptr || !listener.action) return;
    AnimatorOverCallEntry& entry = AnimatorOverCallMgr::Instance().Register(*animator);
    entry.listeners.Connect(listener.target, listener.method, std::move(listener.action));
}

void AnimatorHelper::RemoveOverCall(engine::Animator* animator, const AnimatorStateListener& listener) {
    // Checking Exists and using find, not Register, means a removal never creates an entry or adds
    // events to clips.
    if (animator == nullptr || !listener.HasIdentity() || !AnimatorOverCallMgr::Exists()) return;
    auto& entries = AnimatorOverCallMgr::Instance().entries;
    const auto it = entries.find(AnimatorOverCallMgr::KeyOf(*animator));
    if (it != entries.end()) it->second.listeners.Disconnect(listener.target, listener.method);
}

}  // namespace app
