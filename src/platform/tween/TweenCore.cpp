/*
 * Moves tweens along a timeline of repeated loops and calls their callbacks on the way. Step feeds
 * frame time through the delay and turns it into a new playhead, while Goto, Complete, Rewind and
 * Restart choose a playhead directly. Both routes meet in TraverseTo, which first walks off the
 * loops left behind, then draws the rest through the subclass's Render. A false return travels
 * back up the chain when a callback has killed or controlled the root, and the callers then leave
 * the state as they find it. Complete and StepForward also hand finished tweens to the registry
 * when autoKill is set.
 */
#include "platform/tween/TweenCore.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "platform/tween/TweenRegistry.h"

namespace engine {

// NaN, infinite and negative durations all become 0, so a bad length gives an instant tween
// instead of spoiling the loop arithmetic.
TweenCore::TweenCore(float duration) : duration_(std::isfinite(duration) ? std::max(0.0f, duration) : 0.0f) {}

// Gives -1 for endless looping, otherwise at least 1. An instant tween has one loop whatever the
// settings say, so it can finish even when asked to loop forever.
int TweenCore::EffectiveLoops() const {
    if (duration_ <= 0) return 1;
    if (settings.loops < 0) return -1;
    return std::max(1, settings.loops);
}

float TweenCore::FullDuration() const {
    if (Infinite()) return std::numeric_limits<float>::infinity();
    return duration_ * static_cast<float>(EffectiveLoops());
}

// Computed in double because a float would lose small frame steps once many loops have added up.
double TweenCore::FullTime() const { return static_cast<double>(head_.loop) * duration_ + head_.position; }

float TweenCore::Elapsed(bool includeLoops) const {
    return includeLoops ? static_cast<float>(FullTime()) : head_.position;
}

// At the end the playhead stays in the last loop rather than entering the next. Three finished
// loops therefore stand at loop 2, and the extra 1 makes the count 3.
int TweenCore::CompletedLoops() const { return head_.loop + (atEnd_ ? 1 : 0); }

Playhead TweenCore::EndPlayhead() const { return {EffectiveLoops() - 1, duration_}; }

// Splits a total time into loop and position. With duration 2 and 3 loops, 5 gives loop 2 at 1,
// and 4 gives loop 2 at 0. A time of 6 gives loop 2 at 2, because the end belongs to the last loop
// and not to a loop 3.
Playhead TweenCore::PlayheadAt(double full) const {
    if (duration_ <= 0) return {};
    full = std::max(0.0, full);
    if (!Infinite() && full >= FullDuration()) return EndPlayhead();
    const double loop = std::floor(full / duration_);
    const float position = static_cast<float>(full - loop * duration_);
    return {static_cast<int>(loop), std::clamp(position, 0.0f, duration_)};
}

// Most frames stay inside the current loop; only the others need the division.
Playhead TweenCore::MovedBy(float seconds) const {
    const float position = head_.position + seconds;
    // Both bounds are strict, so landing exactly on an edge goes to PlayheadAt, which decides
    // between the next loop and the end.
    if (position > 0 && position < duration_) return {head_.loop, position};
    return PlayheadAt(FullTime() + seconds);
}

bool TweenCore::AtStart() const {
    // An instant tween has the same playhead at both ends, so only atEnd_ tells them apart.
    if (duration_ <= 0) return !atEnd_;
    return head_ == Playhead{};
}

bool TweenCore::Mirrored(int loop) const { return settings.loopType == LoopType::Yoyo && loop % 2 == 1; }

// Converts a position within a loop to the moment to draw. With duration 2, position 0.5 of yoyo
// loop 1 is drawn as 1.5.
float TweenCore::Timeline(int loop, float position) const { return Mirrored(loop) ? duration_ - position : position; }

int TweenCore::Increments(int loop) const { return settings.loopType == LoopType::Incremental ? loop : 0; }

bool TweenCore::TargetGone() const { return settings.target && !Object::IsAlive(settings.target); }

TweenCore* TweenCore::Root() {
    TweenCore* core = this;
    while (core->parent_ != nullptr) core = core->parent_;
    return core;
}

// Compares the root's stamp before and after the call, since control is applied to the outermost
// tween. An empty callback counts as uninterrupted.
bool TweenCore::Fire(const Callback& callback) {
    if (!callback) return true;
    TweenCore* root = Root();
    const unsigned stamp = root->stamp_;
    const Callback call = callback;  // the callback may replace itself while it runs
    call();
    return !root->killed_ && root->stamp_ == stamp;
}

void TweenCore::MarkKilled() {
    killed_ = true;
    playing_ = false;
    // Makes a Fire that is still running further up the call stack return false.
    ++stamp_;
}

bool TweenCore::RenderSpan(int loop, float from, float to, bool up, bool stepping, int parentIncrements) {
    renderedIncrements_ = Increments(loop) + parentIncrements;
    // A mirrored loop runs its timeline the other way, so the direction is flipped along with the
    // positions.
    return Render(Timeline(loop, from), Timeline(loop, to), Mirrored(loop) ? !up : up, renderedIncrements_, stepping);
}

// State is written before anything is drawn, so a callback that controls this tween mid-way
// starts from where the step was going.
bool TweenCore::TraverseTo(Playhead to, bool toEnd, bool forward, bool stepping, int parentIncrements) {
    bool firstDraw = false;
    if (!started_) {
        if (!forward) return true;  // nothing drawn yet, so nothing to take back
        started_ = true;
        firstDraw = true;
        CaptureStart();
    }
    const bool wasAtEnd = atEnd_;
    if (duration_ <= 0) {
        // An instant tween has only a before and an after state, so it is redrawn only when that
        // state or the enclosing increments change.
        if (!firstDraw && toEnd == atEnd_ && parentIncrements == renderedIncrements_) return true;
        atEnd_ = toEnd;
        renderedIncrements_ = parentIncrements;
        if (toEnd && !wasAtEnd && parent_ == nullptr) playing_ = false;
        if (!Render(0, 0, toEnd, parentIncrements, stepping)) return false;
    } else {
        // The first draw is never skipped, even at position 0, because the start values have just
        // been captured.
        if (!firstDraw && to == head_ && toEnd == atEnd_ && Increments(to.loop) + parentIncrements == renderedIncrements_)
            return true;
        // On success the playhead is in the target loop, so the rest is a single span inside it.
        if (!WalkLoopsTo(to.loop, stepping, parentIncrements)) return false;
        const Playhead from = head_;
        head_ = to;
        atEnd_ = toEnd;
        if (toEnd && !wasAtEnd && parent_ == nullptr) playing_ = false;
        // Landing exactly on a new loop's start draws nothing more: its instant-zero callbacks
        // belong to the frame that moves past it.
        const bool moved = firstDraw || from.position != to.position ||
                           Increments(to.loop) + parentIncrements != renderedIncrements_;
        // When the position is unchanged, as on a first draw at 0, the caller's direction decides.
        const bool up = to.position != from.position ? to.position > from.position : forward;
        if (moved && !RenderSpan(to.loop, from.position, to.position, up, stepping, parentIncrements)) return false;
    }
    if (!stepping) return true;
    if (!Fire(settings.onUpdate)) return false;
    // WalkLoopsTo reports only the loops it leaves, so the last loop's onStepComplete is fired
    // here. The wasAtEnd test stops it firing again while the tween rests at its end.
    if (atEnd_ && !wasAtEnd) {
        if (!Fire(settings.onStepComplete)) return false;
        if (!Fire(settings.onComplete)) return false;
    }
    return true;
}

// Runs out every loop between here and `loop`, ending on that loop's near edge.
bool TweenCore::WalkLoopsTo(int loop, bool stepping, int parentIncrements) {
    if (head_.loop != loop) atEnd_ = false;
    SkipLoopsBefore(loop);
    while (head_.loop != loop) {
        const bool up = loop > head_.loop;
        const float edge = up ? duration_ : 0;
        const Playhead from = head_;
        head_.position = edge;
        if (!RenderSpan(from.loop, from.position, edge, up, stepping, parentIncrements)) return false;
        if (stepping && !Fire(settings.onStepComplete)) return false;
        const int next = from.loop + (up ? 1 : -1);
        const float entry = up ? 0 : duration_;
        head_ = {next, entry};
        // A restarting loop jumps back to its beginning without callbacks.
        const float leaving = Timeline(from.loop, edge);
        const float entering = Timeline(next, entry);
        // Yoyo loops meet at the same moment: with duration 2, loop 0 leaves at 2 and loop 1
        // enters at 2, so nothing is redrawn. A restarting loop goes from 2 to 0 and needs the
        // jump.
        if (leaving == entering && Increments(from.loop) == Increments(next)) continue;
        renderedIncrements_ = Increments(next) + parentIncrements;
        if (!Render(leaving, entering, entering > leaving, renderedIncrements_, false)) return false;
    }
    return true;
}

// One enormous frame over a short loop would otherwise walk every loop in between; those loops
// show nothing anyway. An even count is skipped so a yoyo keeps its direction.
void TweenCore::SkipLoopsBefore(int loop) {
    constexpr int kMaxLoopsPerMove = 100;
    const int gap = loop - head_.loop;
    // A gap of 250 skips 150 loops and walks 100. A gap of 151 would skip 51, which is lowered to
    // 50, so 101 are walked.
    int skip = std::abs(gap) - kMaxLoopsPerMove;
    if (skip <= 0) return;
    skip -= skip % 2;
    head_.loop += gap > 0 ? skip : -skip;
}

void TweenCore::SeekTo(Playhead to, bool toEnd, bool forward) { TraverseTo(to, toEnd, forward, false, 0); }

bool TweenCore::SeekLocal(float local, bool forward, bool stepping, int parentIncrements) {
    const double full = std::clamp(static_cast<double>(local), 0.0, static_cast<double>(FullDuration()));
    // Only forward movement can set the end state; a parent running backwards over the last moment
    // leaves this tween unfinished.
    const bool toEnd = forward && full >= FullDuration();
    return TraverseTo(PlayheadAt(full), toEnd, forward, stepping, parentIncrements);
}

void TweenCore::Step(float seconds) {
    if (!playing_ || killed_) return;
    if (backwards_)
        StepBackward(seconds);
    else
        StepForward(seconds);
}

void TweenCore::StepForward(float seconds) {
    if (atEnd_) {
        playing_ = false;
        return;
    }
    if (delayElapsed_ < settings.delay) {
        delayElapsed_ += seconds;
        if (delayElapsed_ < settings.delay) return;
        // With a delay of 0.5, 0.4 already waited and a frame of 0.2, the tween itself receives
        // 0.1.
        seconds = delayElapsed_ - settings.delay;  // the rest of the frame goes to the tween
        delayElapsed_ = settings.delay;
    }
    // An instant tween must pass even with no time left, or it could not finish in this frame.
    if (seconds <= 0 && duration_ > 0) return;
    const Playhead to = MovedBy(seconds);
    const bool toEnd = !Infinite() && to == EndPlayhead();
    // After an interruption the tween may be killed or restarted, so the autoKill check must not
    // run.
    if (!TraverseTo(to, toEnd, true, true, 0)) return;
    if (atEnd_ && settings.autoKill) TweenRegistry::Kill(this, false);
}

void TweenCore::StepBackward(float seconds) {
    // There is nothing to undo before the first draw or at the start, so backward play just stops.
    // The delay is not played back.
    if (!started_ || AtStart()) {
        playing_ = false;
        return;
    }
    if (seconds <= 0 && duration_ > 0) return;
    if (!TraverseTo(MovedBy(-seconds), false, false, true, 0)) return;
    if (AtStart()) playing_ = false;
}

void TweenCore::PlayForward() {
    backwards_ = false;
    playing_ = true;
}

void TweenCore::PlayBackwards() {
    backwards_ = true;
    playing_ = true;
}

void TweenCore::Restart(bool includeDelay, float changeDelayTo) {
    // The stamp changes first, so a step that is calling back into here stops instead of carrying
    // on from the restarted state.
    ++stamp_;
    if (changeDelayTo >= 0) settings.delay = changeDelayTo;
    if (started_) SeekTo({}, false, false);
    // Without the delay, the whole wait is counted as already served.
    delayElapsed_ = includeDelay ? 0 : settings.delay;
    backwards_ = false;
    playing_ = true;
}

void TweenCore::Rewind(bool includeDelay) {
    ++stamp_;
    if (started_) SeekTo({}, false, false);
    if (includeDelay) delayElapsed_ = 0;
    backwards_ = false;
    playing_ = false;
}

void TweenCore::Complete() {
    // A tween already at its end does not fire onComplete a second time.
    if (killed_ || atEnd_) return;
    ++stamp_;
    delayElapsed_ = settings.delay;
    // An endless tween has no last loop, so it finishes the loop it is in.
    SeekTo(Infinite() ? Playhead{head_.loop, duration_} : EndPlayhead(), true, true);
    playing_ = false;
    backwards_ = false;
    if (!Fire(settings.onComplete)) return;
    if (settings.autoKill) TweenRegistry::Kill(this, false);
}

void TweenCore::Goto(float seconds, bool andPlay) {
    ++stamp_;
    const double limit = FullDuration();
    const double full = std::isnan(seconds) ? 0.0 : std::clamp(static_cast<double>(seconds), 0.0, limit);
    // Judged before the playhead moves. Staying in place counts as forward, so a tween that has
    // not started still captures its start values and draws.
    const bool forward = full >= FullTime();
    const bool toEnd = forward && !Infinite() && full >= limit;
    delayElapsed_ = settings.delay;
    SeekTo(PlayheadAt(full), toEnd, forward);
    playing_ = andPlay;
}

void TweenCore::SetLoops(int loops, LoopType type) {
    settings.loops = loops < 0 ? -1 : std::max(1, loops);
    settings.loopType = type;
    // Keeps the playhead within the new range: at loop 4 with loops cut to 2, it moves to the end
    // of loop 1.
    if (!Infinite() && head_.loop >= EffectiveLoops()) head_ = EndPlayhead();
}

}  // namespace engine
