#include "dressup/economy/UnderLine.h"

#include <cmath>
#include <string>

namespace dressup {

void UnderLine::Refresh() {
    if (!linkText) return;
    const float width = linkText->PreferredWidth();
    if (Type_ == 1) {
        if (!lineImage) return;
        lineImage->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, width);
        // As tall as the text, so the line drawn along its bottom sits right under the last line.
        lineImage->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, linkText->PreferredHeight());
        return;
    }
    if (!lineText) return;
    lineText->SetText("_");
    const float one = lineText->PreferredWidth();
    if (one <= 0) return;
    // nearbyint rounds half to even under the default rounding mode.
    const auto count = static_cast<long>(std::nearbyint(width / one));
    if (count < 2) return;
    lineText->SetText(std::string(static_cast<std::size_t>(count), '_'));
}

}  // namespace dressup
