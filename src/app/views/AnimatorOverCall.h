#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/world/Animator.h"

namespace app {

// Sits on an animator's object and hands its clips' "OverCall" events to the manager.
class AnimatorOverCall : public engine::Component, public engine::IAnimationEventReceiver {
public:
    std::string key;

    void OnAnimationEvent(const std::string& functionName) override;
    void OnDestroy() override;
};

}  // namespace app
