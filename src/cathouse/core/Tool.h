#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Node.h"
#include "platform/core/Routine.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Text.h"

namespace PUX_Cat {

// The tween recipes the cat-house panels share. "Paused" sequences are built but not started;
// their callers restart them.
class Tool {
public:
    static Tool& instance();

    // Scales t to `scale` and back to 1, `time` each way.
    engine::Sequence ScaleWarn(engine::Node* t, float scale, float time);
    // As ScaleWarn, with the first scaling going back and forth `loops` times.
    engine::Sequence ScaleLoopWarn(engine::Node* t, float scale, float time, int loops);
    // A message group rising from startY to endY, fading out, then put back and `action` run.
    engine::Sequence Warning(engine::CanvasGroup* group, std::function<void()> action, float startY, float endY,
                             float time);
    // A banner dropping from startY to endY, staying 3 s, going back and hiding.
    engine::Sequence DropWarn(engine::Node* rt, float startY, float endY, float time);
    // Counts `seconds` down on `text` as "hh:mm:ss" inside `format`'s {0}, one step every `step`
    // seconds, and runs `action` at zero.
    engine::Routine Countdown(engine::Component* host, int seconds, engine::Text* text, std::string format,
                              std::function<void()> action, float step = 1);
    // Waits whole `seconds`, then runs `action`.
    engine::Routine Timerdown(int seconds, std::function<void()> action);
    // Flies each item to `target` in a random share of `duration`, shrinking as it arrives; the
    // target bounces at the first arrival and `action` runs after the last.
    void Collect(const std::vector<engine::Node*>& items, engine::Node* target, float duration,
                 std::function<void()> action);
    // Wobbles t about the view axis by `angle` after every `delay`, endlessly.
    engine::Sequence Shake2D(engine::Node* t, float angle, float delay);
    // Characters after the decimal point in the shortest text of f.
    static int FloatDigits(float f);
    // A paused, reusable scaling of t to `scale`.
    engine::Sequence ShowDelete(engine::Node* t, float scale, float time, engine::Ease ease);
    engine::Sequence ShowDelete(engine::Node* t, engine::Node* other, float scale, float time, int loops, bool flag);
    // A paused, endless little bounce that invites a tap.
    engine::Sequence BtnBounce(engine::Node* t);
    // A paused rotation by -360 degrees per `time`, `loops` times (-1 endless).
    engine::Sequence Rotate(engine::Node* t, float time, int loops);
    // A paused, endless alternation of two pictures.
    engine::Sequence Flicker(engine::Graphic* a, engine::Graphic* b);
    // A paused slide of every item's local x to `x`, each 0.05 s after the one before.
    engine::Sequence LeftToRight(const std::vector<engine::Node*>& items, float x, float time, engine::Ease ease);
    // True on the phone models whose screen has a notch.
    static bool IOSBangSreen();
};

}  // namespace PUX_Cat
