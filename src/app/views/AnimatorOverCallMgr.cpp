/*
 * Maps each animator's object to its end-of-clip callbacks. Register prepares the object and its
 * clips, the clip event comes back through AnimatorOverCall to Fire, and Remove drops the entry
 * when the object goes.
 */
#include "app/views/AnimatorOverCallMgr.h"

#include "app/views/AnimatorOverCall.h"
#include "platform/core/Node.h"

namespace app {

std::string AnimatorOverCallMgr::KeyOf(const engine::Animator& animator) {
    return std::to_string(animator.GetNode()->InstanceId());
}

AnimatorOverCallEntry& AnimatorOverCallMgr::Register(engine::Animator& animator) {
    const std::string key = KeyOf(animator);
    AnimatorOverCallEntry& entry = entries[key];
    entry.animator = &animator;
    engine::Node* node = animator.GetNode();
    // The component doubles as the mark that this object was set up before, so its clips are not
    // walked again.
    if (node->GetComponent<AnimatorOverCall>() != nullptr) return entry;
    node->AddComponent<AnimatorOverCall>()->key = key;
    if (!animator.runtimeAnimatorController) return entry;
    for (const auto& clip : animator.runtimeAnimatorController->AnimationClips()) {
        // A clip that already carries the event is skipped, as a second one would call Fire twice
        // per run.
        if (clip->HasEvent(kEventName)) continue;
        clip->AddEvent({clip->length, kEventName, {}});
    }
    return entry;
}

void AnimatorOverCallMgr::Fire(const std::string& key) {
    auto it = entries.find(key);
    if (it == entries.end()) return;
    const engine::Ref<engine::Animator> animator = it->second.animator;
    if (!it->second.listeners.Empty() && animator) {
        // Emitting from a copy lets a listener change the list or destroy the object while the
        // loop runs.
        const auto listeners = it->second.listeners;
        for (int layer = 0; layer < animator->LayerCount(); ++layer)
            listeners.Emit(layer, animator->GetCurrentAnimatorStateInfo(layer).shortNameHash);
    }
    // A listener may have led to Remove, so the old iterator cannot be trusted and the entry is
    // looked up again.
    it = entries.find(key);
    if (it == entries.end()) return;
    // The callbacks are moved out before they run, so one that plays another state registers for
    // that state's end instead of being run or cleared here.
    const engine::Signal<> once = std::exchange(it->second.callback, {});
    once.Emit();
}

void AnimatorOverCallMgr::Remove(const std::string& key) { entries.erase(key); }

}  // namespace app
