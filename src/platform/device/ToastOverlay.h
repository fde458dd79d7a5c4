#pragma once

#include <memory>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {

class CanvasGroup;
class Font;
class RectTransform;
class Text;

// A short message drawn near the bottom of the screen above everything else, fading out when
// its time is up. The pointer passes through it. Runs on unscaled time, so a paused game still
// clears it.
class ToastOverlay : public Component {
public:
    static constexpr int kSortingOrder = 30000;
    static constexpr float kShortSeconds = 2.0f;
    static constexpr float kLongSeconds = 3.5f;

    // The toast of this run, built on first use ("DeviceToast", kept across scene loads).
    static ToastOverlay& Instance();
    // Shows `text` for `seconds`, replacing the toast on screen.
    void Show(std::string text, float seconds);
    // The face toasts are drawn with from now on: the game's language decides it, since the
    // default face has no Chinese.
    static void UseFont(std::shared_ptr<Font> font);
    // Null: the default face.
    static const std::shared_ptr<Font>& ChosenFont();
    bool IsShowing() const;
    const std::string& CurrentText() const;

    void Update() override;

private:
    Ref<CanvasGroup> group_;
    Ref<RectTransform> panel_;
    Ref<Text> label_;
    float remaining_ = 0;
};

}  // namespace engine
