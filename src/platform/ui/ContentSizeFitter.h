#pragma once

#include "platform/core/Component.h"
#include "platform/ui/LayoutInterfaces.h"

namespace engine {

// Sizes its node's rectangle to the preferred size of what the node holds (a text, a layout group).
class ContentSizeFitter : public Component, public ILayoutController {
public:
    ContentSizeFitter() { AddRoles(kLayoutController | kContentSizeFitter); }
    enum class FitMode { Unconstrained, PreferredSize };

    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    void SetLayout() override;
};

}  // namespace engine
