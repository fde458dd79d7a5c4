#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace dressup {

// Draws the line under a link text as wide as the text: an image stretched to it (`Type_` 1) or a
// row of underscores (`Type_` 0).
class UnderLine : public engine::Component {
public:
    int Type_ = 1;
    engine::Ref<engine::Text> linkText;
    engine::Ref<engine::RectTransform> lineImage;
    engine::Ref<engine::Text> lineText;

    void Start() override { Refresh(); }
    // Fits the line to the link text as it reads now.
    void Refresh();
};

}  // namespace dressup
