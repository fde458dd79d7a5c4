#pragma once

#include "platform/core/Component.h"
#include "platform/core/Invoke.h"
#include "platform/core/Ref.h"

namespace dressup {

// Gives the hair the last palette colour once the swatches exist, and again when the doll is reset.
// Lives on the swatch container.
class InitColor : public engine::Component {
public:
    static inline engine::Ref<InitColor> _instance;
    bool done = false;

    void Awake() override;
    void OnDestroy() override;
    // Presses the last swatch: both hair parts take the last palette colour.
    void ResetBodyColor();

private:
    engine::InvokeHandle waiting_;
};

}  // namespace dressup
