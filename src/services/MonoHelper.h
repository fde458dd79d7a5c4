#pragma once

#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/RectTransform.h"

namespace services {

// The routine host of the dress-up scene ("monohelpObj", made on first use in the current
// scene), which also keeps the interstitial cool-down.
class MonoHelper : public engine::Component {
public:
    // The host, created when missing (it dies with its scene).
    static MonoHelper* Instance();

    // The component the current dress-up scene lends for the ad back end's routines (its loading
    // component); none once that is destroyed.
    static inline engine::Ref<engine::Component> SceneHost;

    std::int16_t CurruntChaTime = 90;
    bool CanPlayChaP = false;

    // Creates the ad back end and hands it to the facade (which keeps only the first).
    static void InitAds();
    // Rebuilds `rect`'s layout, and again each frame while its width is still 0.
    static engine::Routine RebuildLayout(engine::Ref<engine::RectTransform> rect);

private:
    static inline engine::Ref<MonoHelper> instance_;
};

}  // namespace services
