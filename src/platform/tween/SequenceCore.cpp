/*
 * Keeps a sorted list of steps and plays them by turning a move of the playhead into seeks on
 * child tweens and callback calls. Building goes through Place, which keeps the order and
 * stretches the duration. Render bends both times by the sequence's ease, then walks the steps in
 * the direction of travel, handing each child its own local time. Target questions are answered
 * from the children unless the sequence has a target itself.
 */
#include "platform/tween/SequenceCore.h"

#include <algorithm>

namespace engine {

SequenceCore::SequenceCore() : TweenCore(0) { settings.ease = Ease::Linear; }

void SequenceCore::Place(Step step) {
    // Upper bound puts a step after those with the same start, so equal starts run in the order
    // they were added.
    const auto after = std::upper_bound(steps_.begin(), steps_.end(), step.start,
                                        [](float start, const Step& s) { return start < s.start; });
    // Reads the step before it is moved away. The maximum keeps a short step placed early from
    // cutting the timeline.
    SetDuration(std::max(Duration(), step.start + step.length));
    steps_.insert(after, std::move(step));
}

void SequenceCore::Insert(float at, TweenCore* tween) {
    // The delay turns into position and is zeroed so that it is not waited for twice. At 2 with
    // delay 0.5 and length 3, the step runs from 2.5 to 5.5, yet lastInsert_ stays 2, where a
    // joined tween begins counting its own delay.
    const float start = std::max(0.0f, at) + tween->settings.delay;
    tween->settings.delay = 0;
    tween->AttachTo(this);
    Place({start, tween->FullDuration(), tween, {}});
    lastInsert_ = std::max(0.0f, at);
}

void SequenceCore::InsertCallback(float at, Callback callback) {
    Place({std::max(0.0f, at), 0, nullptr, std::move(callback)});
    lastInsert_ = std::max(0.0f, at);
}

void SequenceCore::AppendInterval(float seconds) { SetDuration(Duration() + std::max(0.0f, seconds)); }

void SequenceCore::PrependInterval(float seconds) {
    seconds = std::max(0.0f, seconds);
    // All starts move by the same amount, so the list stays sorted without a new sort.
    for (Step& step : steps_) step.start += seconds;
    lastInsert_ += seconds;
    SetDuration(Duration() + seconds);
}

bool SequenceCore::IsSelfOrAncestor(const TweenCore* tween) const {
    for (const TweenCore* core = this; core != nullptr; core = core->Parent())
        if (core == tween) return true;
    return false;
}

float SequenceCore::Warp(float time) const {
    if (settings.ease == Ease::Linear || Duration() <= 0) return time;
    // InQuad over 4 seconds turns time 2 into 0.25 * 4 = 1. The clamp holds overshooting curves
    // such as Back inside the timeline.
    return std::clamp(Evaluate(settings.ease, time / Duration()), 0.0f, 1.0f) * Duration();
}

bool SequenceCore::Render(float from, float to, bool forward, int increments, bool stepping) {
    from = Warp(from);
    to = Warp(to);
    if (forward) {
        for (const Step& step : steps_) {
            if (step.tween == nullptr) {
                // The span excludes from and includes to, so moves 0 to 1 and 1 to 2 fire a
                // callback at 1 once. Starting from 0 is the exception, or a callback at 0 would
                // never fire.
                const bool crossed = (step.start > from || from == 0) && step.start <= to;
                if (stepping && crossed && !Fire(step.callback)) return false;
                continue;
            }
            if (to < step.start || from > step.start + step.length) continue;
            // The local time may pass the child's length: a move from 0 to 5 over a step at 1 of
            // length 2 seeks to 4, which is how a skipped step reaches its end. A false answer
            // ends the walk.
            if (!step.tween->SeekLocal(to - step.start, true, stepping, increments)) return false;
        }
        return true;
    }
    for (auto it = steps_.rbegin(); it != steps_.rend(); ++it) {
        const Step& step = *it;
        if (step.tween == nullptr) {
            // Mirrors the forward span: moving 2 to 1 fires a callback at 1, and moving on from 1
            // to 0 does not repeat it.
            const bool crossed = step.start >= to && step.start < from;
            if (stepping && crossed && !Fire(step.callback)) return false;
            continue;
        }
        if (from < step.start || to > step.start + step.length) continue;
        if (!step.tween->SeekLocal(to - step.start, false, stepping, increments)) return false;
    }
    return true;
}

void SequenceCore::AnyTargets(bool& anyTarget, bool& anyAlive) const {
    for (const Step& step : steps_) {
        if (step.tween == nullptr) continue;
        // A nested sequence without its own target is searched through; one with a target counts
        // as a single tween below.
        if (const auto* inner = dynamic_cast<const SequenceCore*>(step.tween); inner != nullptr && !inner->settings.target) {
            inner->AnyTargets(anyTarget, anyAlive);
            continue;
        }
        if (!step.tween->settings.target) continue;
        anyTarget = true;
        if (!step.tween->TargetGone()) anyAlive = true;
    }
}

// With a target of its own the sequence lives as long as it; without one, until every tween
// inside it has lost its target.
bool SequenceCore::TargetGone() const {
    if (settings.target) return TweenCore::TargetGone();
    bool anyTarget = false;
    bool anyAlive = false;
    AnyTargets(anyTarget, anyAlive);
    // With no targets anywhere the answer is false, so a sequence of callbacks alone is not taken
    // for one that lost its objects.
    return anyTarget && !anyAlive;
}

bool SequenceCore::Targets(ObjectId target) const {
    if (TweenCore::Targets(target)) return true;
    return std::any_of(steps_.begin(), steps_.end(),
                       [&](const Step& step) { return step.tween != nullptr && step.tween->Targets(target); });
}

std::vector<TweenCore*> SequenceCore::Children() const {
    std::vector<TweenCore*> out;
    for (const Step& step : steps_)
        if (step.tween != nullptr) out.push_back(step.tween);
    return out;
}

}  // namespace engine
