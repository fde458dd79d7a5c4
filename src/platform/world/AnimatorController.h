#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/world/AnimationClip.h"

namespace engine {

struct AnimatorState {
    std::string name;
    int nameHash = 0;
    std::shared_ptr<AnimationClip> clip;
    float speed = 1;
};

// The states an Animator can be in, per layer; shared by animators like an asset.
class AnimatorController {
public:
    struct Layer {
        std::string name;
        std::vector<AnimatorState> states;
        int defaultState = 0;
    };

    std::vector<Layer> layers;

    // Adds a state to a layer (made when missing); the first state of a layer is its default.
    AnimatorState& AddState(std::string name, std::shared_ptr<AnimationClip> clip, int layer = 0);
    const AnimatorState* FindState(int layer, int nameHash) const;
    // Every clip used by the states, each once.
    std::vector<std::shared_ptr<AnimationClip>> AnimationClips() const;
};

}  // namespace engine
