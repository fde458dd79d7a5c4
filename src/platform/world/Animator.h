#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/world/AnimatorController.h"

namespace engine {

// Receives clip events that carry a function name instead of a callback.
class IAnimationEventReceiver {
public:
    virtual void OnAnimationEvent(const std::string& functionName) = 0;

protected:
    virtual ~IAnimationEventReceiver() = default;
};

struct AnimatorStateInfo {
    int shortNameHash = 0;
    float normalizedTime = 0;
    float length = 0;
    bool loop = false;
    bool IsName(std::string_view name) const;
};

// Plays the states of a controller on its object: each layer has a current state whose clip is
// sampled as time passes, and whose events fire when playback passes their time (an event at
// the clip's length fires when a non-looping clip ends).
class Animator : public Component {
public:
    std::shared_ptr<AnimatorController> runtimeAnimatorController;
    float speed = 1;

    static int StringToHash(std::string_view name);

    // Starts a state from `normalizedTime`; layer -1 searches every layer. Unknown states log.
    void Play(std::string_view stateName, int layer = -1, float normalizedTime = 0);
    void PlayHash(int stateHash, int layer = -1, float normalizedTime = 0);
    bool HasState(int layer, int stateHash) const;
    int LayerCount() const;
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    // Moves playback by `seconds` (0 shows the current frame at once).
    void Advance(float seconds);

    // Steps every enabled animator by the frame time; the frame loop calls it.
    static void StepAll(float seconds);
    static void Reset();

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    struct LayerState {
        const AnimatorState* state = nullptr;
        float time = 0;
        bool fresh = true;
    };
    void EnsureLayers();
    void FireEvents(const AnimationClip& clip, float from, float to, bool fresh);

    std::vector<LayerState> layers_;
    bool started_ = false;
};

}  // namespace engine
