/*
 * Builds the per-layer state lists and answers lookups by name hash. Both lookups are linear scans
 * in the order states were added, so of two states with one hash in a layer the earlier wins.
 */
#include "platform/world/AnimatorController.h"

#include <algorithm>

#include "platform/world/Animator.h"

namespace engine {

AnimatorState& AnimatorController::AddState(std::string name, std::shared_ptr<AnimationClip> clip, int layer) {
    // A negative layer counts as 0. Asking for layer 2 on an empty controller also makes layers 0
    // and 1.
    layer = std::max(layer, 0);
    while (static_cast<int>(layers.size()) <= layer) layers.push_back({"Layer " + std::to_string(layers.size()), {}, 0});
    auto& states = layers[static_cast<std::size_t>(layer)].states;
    // Hashed first, because the name is moved from below.
    const int hash = Animator::StringToHash(name);
    states.push_back({std::move(name), hash, std::move(clip), 1});
    // The reference lasts only until the layer's vector grows again.
    return states.back();
}

const AnimatorState* AnimatorController::FindState(int layer, int nameHash) const {
    if (layer < 0 || layer >= static_cast<int>(layers.size())) return nullptr;
    for (const auto& s : layers[static_cast<std::size_t>(layer)].states)
        if (s.nameHash == nameHash) return &s;
    return nullptr;
}

std::vector<std::shared_ptr<AnimationClip>> AnimatorController::AnimationClips() const {
    std::vector<std::shared_ptr<AnimationClip>> out;
    for (const auto& layer : layers)
        for (const auto& s : layer.states)
            if (s.clip && std::find(out.begin(), out.end(), s.clip) == out.end()) out.push_back(s.clip);
    return out;
}

}  // namespace engine
