#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"
#include "platform/world/Animator.h"

namespace app {

// The tip window: shows a short text, fades it in and out, then hides itself.
class PopWindow : public engine::Component {
public:
    static constexpr const char* kFadeState = "PopFadeAnim";

    engine::Ref<engine::Animator> showAnimator;
    engine::Ref<engine::Text> TipText;

    // Shows the text of a text number.
    void OnOpen(int number);
    void OnOpen(const std::string& text);

private:
    void Show();
    void Hide();
};

}  // namespace app
