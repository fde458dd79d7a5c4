/*
 * Moves one value from where it stands at the start to an end value. CaptureStart has to run
 * before Render, because it stores the start and the change that each frame is computed from; the
 * setter then receives a value built afresh, so no rounding error piles up over frames.
 */
#pragma once

#include <functional>
#include <utility>

#include "platform/tween/TweenCore.h"
#include "platform/tween/TweenValue.h"

namespace engine {

// A tween of one value, read and written through a getter and a setter. Neither is called once
// the target is gone.
template <Tweenable T>
class PropertyTween final : public TweenCore {
public:
    PropertyTween(ObjectId target, std::function<T()> getter, std::function<void(T)> setter, T endValue,
                  float duration)
        : TweenCore(duration), getter_(std::move(getter)), setter_(std::move(setter)), endValue_(endValue) {
        settings.target = target;
    }

protected:
    void CaptureStart() override {
        if (TargetGone()) return;
        start_ = getter_();
        // Relative with start 10 and end value 5 gives end 15 and change 5; absolute gives change
        // -5.
        const T end = settings.relative ? TweenValue<T>::Plus(start_, endValue_) : endValue_;
        change_ = TweenValue<T>::Minus(end, start_);
    }

    bool Render(float, float to, bool forward, int increments, bool) override {
        if (TargetGone()) return true;
        // A zero duration would divide by zero, so the direction picks the end or the start.
        const float progress = Duration() > 0 ? to / Duration() : (forward ? 1.0f : 0.0f);
        const float eased = Evaluate(settings.ease, progress);
        // Each increment shifts the base by a whole change: start 10, change 5, increments 2 and
        // eased 0.5 give 10 + 10 + 2.5 = 22.5.
        const T base = TweenValue<T>::Plus(start_, TweenValue<T>::Times(change_, static_cast<float>(increments)));
        setter_(TweenValue<T>::Plus(base, TweenValue<T>::Times(change_, eased)));
        return true;
    }

private:
    std::function<T()> getter_;
    std::function<void(T)> setter_;
    T endValue_;
    T start_{};
    T change_{};
};

}  // namespace engine
