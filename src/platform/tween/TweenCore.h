#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Object.h"
#include "platform/tween/Ease.h"
#include "platform/tween/LoopType.h"
#include "platform/tween/TweenId.h"

namespace engine {

// Where a timeline stands: the loop it is in and the seconds into that loop.
struct Playhead {
    int loop = 0;
    float position = 0;
    constexpr bool operator==(const Playhead&) const = default;
};

// What every tween and sequence shares: delay, loops, play direction, completion and callbacks.
// Subclasses draw one moment of their own timeline in Render.
//
// Moving the playhead comes in two kinds. Stepping (the frame update) fires every callback it
// crosses, in either direction: a sequence's callbacks, onUpdate, onStepComplete at each loop
// end, onComplete at the end (forwards only). Seeking (Goto, Rewind, Restart, Complete) only
// draws the new moment; Complete then fires onComplete. A callback may control or kill any
// tween, its own included: the step that called it then stops at once and leaves the new state
// alone.
class TweenCore {
public:
    using Callback = std::function<void()>;

    struct Settings {
        float delay = 0;
        Ease ease = Ease::OutQuad;
        int loops = 1;  // -1: forever
        LoopType loopType = LoopType::Restart;
        bool autoKill = true;
        bool relative = false;  // the end value is added to the start value
        bool unscaled = false;
        std::string id;
        ObjectId target;  // the tween ends quietly once this object is destroyed
        Callback onComplete, onStepComplete, onUpdate, onKill;
    };

    explicit TweenCore(float duration);
    virtual ~TweenCore() = default;
    TweenCore(const TweenCore&) = delete;
    TweenCore& operator=(const TweenCore&) = delete;

    Settings settings;

    // --- state
    TweenId Id() const { return id_; }
    bool IsPlaying() const { return playing_; }
    bool IsBackwards() const { return backwards_; }
    bool IsComplete() const { return atEnd_; }
    bool IsStarted() const { return started_; }
    bool IsKilled() const { return killed_; }
    bool IsNested() const { return parent_ != nullptr; }
    // The sequence this tween is placed in, or null.
    TweenCore* Parent() const { return parent_; }
    // One loop, without the delay.
    float Duration() const { return duration_; }
    // All loops, without the delay; infinite when looping forever.
    float FullDuration() const;
    float Elapsed(bool includeLoops) const;
    int CompletedLoops() const;

    // --- targets
    // True once the target (or, for a sequence, every target inside it) has been destroyed.
    virtual bool TargetGone() const;
    virtual bool Targets(ObjectId target) const { return target && settings.target == target; }
    virtual std::vector<TweenCore*> Children() const { return {}; }

    // --- control (of a tween that is not inside a sequence)
    void Play() { playing_ = true; }
    void Pause() { playing_ = false; }
    void PlayForward();
    void PlayBackwards();
    void Restart(bool includeDelay, float changeDelayTo);
    // Back to the start, paused, facing forwards.
    void Rewind(bool includeDelay);
    // To the end of the last loop (of the current one when looping forever), then onComplete.
    void Complete();
    void Goto(float seconds, bool andPlay);
    void SetLoops(int loops, LoopType type);
    // One frame of play.
    void Step(float seconds);

    // --- used by the owning sequence and the registry
    // Moves to `local` seconds of this tween's own timeline (loops included).
    bool SeekLocal(float local, bool forward, bool stepping, int parentIncrements);
    void AttachTo(TweenCore* parent) { parent_ = parent; }
    void MarkKilled();
    void AssignId(TweenId id) { id_ = id; }
    // Calls `callback`; false when it interrupted the tree this tween belongs to.
    bool Fire(const Callback& callback);

protected:
    // Draws the moment `to` of the timeline, coming from `from`. `increments` counts the
    // incremental loops already done, here and in enclosing sequences. False when a callback
    // interrupted the tree.
    virtual bool Render(float from, float to, bool forward, int increments, bool stepping) = 0;
    // Reads the start values; called once, when the tween first starts playing.
    virtual void CaptureStart() {}
    void SetDuration(float duration) { duration_ = duration; }
    TweenCore* Root();

private:
    int EffectiveLoops() const;
    bool Infinite() const { return EffectiveLoops() < 0; }
    Playhead EndPlayhead() const;
    Playhead PlayheadAt(double full) const;
    Playhead MovedBy(float seconds) const;
    double FullTime() const;
    bool AtStart() const;
    bool Mirrored(int loop) const;
    float Timeline(int loop, float position) const;
    int Increments(int loop) const;
    bool RenderSpan(int loop, float from, float to, bool up, bool stepping, int parentIncrements);
    bool WalkLoopsTo(int loop, bool stepping, int parentIncrements);
    void SkipLoopsBefore(int loop);
    bool TraverseTo(Playhead to, bool toEnd, bool forward, bool stepping, int parentIncrements);
    void SeekTo(Playhead to, bool toEnd, bool forward);
    void StepForward(float seconds);
    void StepBackward(float seconds);

    TweenId id_;
    float duration_;
    TweenCore* parent_ = nullptr;
    Playhead head_;
    int renderedIncrements_ = 0;
    float delayElapsed_ = 0;
    bool playing_ = true;
    bool backwards_ = false;
    bool started_ = false;
    bool atEnd_ = false;
    bool killed_ = false;
    // Changes whenever the tween is controlled, so a running step can tell it was interrupted.
    unsigned stamp_ = 0;
};

}  // namespace engine
