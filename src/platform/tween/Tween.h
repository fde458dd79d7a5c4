#pragma once

#include <functional>
#include <string>

#include "platform/core/Ref.h"
#include "platform/tween/Ease.h"
#include "platform/tween/LoopType.h"
#include "platform/tween/TweenId.h"

namespace engine {

class TweenCore;

// A handle to a tween or a sequence. It reads as dead once the tween is killed; every call on a
// dead handle does nothing and every query answers as for a tween that is gone. A tween placed
// inside a sequence belongs to it: its handle can still be read, but settings and controls on
// it are refused (logged) and only the sequence is controlled.
//
// A new tween plays from the next update unless paused. Its start value is read when it first
// starts playing, after its delay. With auto-kill on (the default) it dies when it completes;
// with auto-kill off it holds its end state and can be played backwards, restarted or rewound
// any number of times.
class Tween {
public:
    using Callback = std::function<void()>;

    Tween() = default;
    explicit Tween(TweenId id) : id_(id) {}

    TweenId Id() const { return id_; }
    bool IsAlive() const;
    explicit operator bool() const { return IsAlive(); }
    bool operator==(const Tween& other) const { return id_ == other.id_; }

    // --- settings, chainable
    // Seconds to wait before the first start (and on restarts that include the delay).
    Tween& SetDelay(float seconds);
    // Tweens ease OutQuad and sequences Linear unless told otherwise.
    Tween& SetEase(Ease ease);
    // `loops` < 0 loops forever.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    Tween& SetAutoKill(bool autoKill);
    Tween& SetPaused(bool paused = true);
    // The end value is added to the start value; read when the tween starts.
    Tween& SetRelative(bool relative = true);
    // Plays on unscaled time, ignoring the time scale.
    Tween& SetUnscaled(bool unscaled = true);
    Tween& SetId(std::string id);
    // Binds a tween that has no target yet (a sequence, an owner-less value tween) to an object:
    // it is found by that object and ends quietly when the object is destroyed.
    Tween& SetTarget(Ref<Object> target);
    Tween& OnComplete(Callback callback);
    // After every loop, the last one included (a single frame reports at most about 100).
    Tween& OnStepComplete(Callback callback);
    // After every frame in which the tween moved.
    Tween& OnUpdate(Callback callback);
    // When the tween is killed, by Kill or by auto-kill; not when its target died.
    Tween& OnKill(Callback callback);

    // --- control
    void Play();
    void Pause();
    void PlayForward();
    // Runs the elapsed time down to the start.
    void PlayBackwards();
    // Back to the start and playing forwards; `changeDelayTo` >= 0 replaces the delay.
    void Restart(bool includeDelay = true, float changeDelayTo = -1);
    // Back to the start, paused, facing forwards.
    void Rewind(bool includeDelay = true);
    // To the end at once, then onComplete (and death with auto-kill). Looping forever, it ends
    // the current loop.
    void Complete();
    void Kill(bool complete = false);
    // To `seconds` (loops included, delay skipped) without callbacks.
    void Goto(float seconds, bool andPlay = false);

    // --- queries
    bool IsPlaying() const;
    bool IsComplete() const;
    bool IsBackwards() const;
    bool IsNested() const;
    // Seconds played, without the delay.
    float Elapsed(bool includeLoops = true) const;
    // Seconds of one loop or of all loops (infinite when looping forever), without the delay.
    float Duration(bool includeLoops = true) const;
    int CompletedLoops() const;
    float Delay() const;
    int Loops() const;

protected:
    TweenCore* Core() const;
    // The tween when it is alive and controls itself; logs and answers null otherwise.
    TweenCore* Editable(const char* operation) const;

private:
    TweenId id_;
};

}  // namespace engine
