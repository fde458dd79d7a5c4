#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

namespace dressup {

// Labels the screenshot panel in the player's language.
class ScreenShotViews : public engine::Component {
public:
    static constexpr int kSaveAsHeadText = 100008;
    static constexpr int kShareText = 100003;

    engine::Ref<engine::Text> SaveAsHeadText;
    engine::Ref<engine::Text> ShareText;
    engine::Ref<engine::Text> ShareSmallText;

    void Start() override;
};

}  // namespace dressup
