#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

namespace PUX_Cat {

// Sits on the energy display and hands its texts to the energy keeper.
class EnergyMgr : public engine::Component {
public:
    engine::Ref<engine::Text> energyCount;
    engine::Ref<engine::Text> timerCount;

    void Awake() override;
};

}  // namespace PUX_Cat
