#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"

namespace dressup {

// Keeps a layer drawn above the doll in step with its view: the same offsets as `view` as it
// slides, and shown only while `shownWith` is active.
class ViewFollower : public engine::Component {
public:
    engine::Ref<engine::RectTransform> view;
    engine::Ref<engine::Node> shownWith;

    void LateUpdate() override;
};

}  // namespace dressup
