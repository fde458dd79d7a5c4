#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace services {

// Runs the interstitial cool-down of the dress-up scene and gives the interstitial chance.
class AdScheduleMgr : public engine::Component {
public:
    static inline engine::Ref<AdScheduleMgr> instance;

    void Awake() override { instance = this; }
    void Start() override;
    // Shows an interstitial when the cool-down has run out.
    static void ChaPing();
};

}  // namespace services
