#pragma once

#include <vector>

#include "platform/tween/TweenCore.h"

namespace engine {

// A timeline of tweens and callbacks placed at times. Steps are kept in start order; moving
// forwards visits them first to last and backwards last to first, so overlapping steps on one
// value leave the value the timeline order says. A step the playhead jumps over still runs to
// its end (or back to its start).
class SequenceCore final : public TweenCore {
public:
    SequenceCore();

    // Places a tween that has not started yet at `at` seconds (its own delay is added).
    void Insert(float at, TweenCore* tween);
    void InsertCallback(float at, Callback callback);
    void AppendInterval(float seconds);
    // Shifts everything already placed by `seconds`.
    void PrependInterval(float seconds);
    // Where the last tween or callback was placed (Join places the next one there too).
    float LastInsertTime() const { return lastInsert_; }
    // True when `tween` is this sequence or one that holds it.
    bool IsSelfOrAncestor(const TweenCore* tween) const;

    bool TargetGone() const override;
    bool Targets(ObjectId target) const override;
    std::vector<TweenCore*> Children() const override;

protected:
    bool Render(float from, float to, bool forward, int increments, bool stepping) override;

private:
    struct Step {
        float start = 0;
        float length = 0;
        TweenCore* tween = nullptr;  // null for a callback
        Callback callback;
    };

    void Place(Step step);
    float Warp(float time) const;
    void AnyTargets(bool& anyTarget, bool& anyAlive) const;

    std::vector<Step> steps_;
    float lastInsert_ = 0;
};

}  // namespace engine
