#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/RectTransform.h"

namespace dressup {

// Shrinks the doll's area on views shorter than the reference canvas (a 4:3 tablet laid out by
// width), so the doll keeps her place between the banner and the wardrobe.
class DollAreaFit : public engine::Component {
public:
    engine::Ref<engine::RectTransform> view;

    void LateUpdate() override;
};

}  // namespace dressup
