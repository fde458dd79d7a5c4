#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/CanvasGroup.h"

namespace dressup {

// A grid page: the content node its cells go under, and the canvas group that shows or hides it.
class EquipBase : public engine::Component {
public:
    engine::Ref<engine::Node> targetParent;
    engine::Ref<engine::CanvasGroup> canvasGroup;

    // Takes the page's canvas group (adding one when the page has none).
    void Start() override;
};

}  // namespace dressup
