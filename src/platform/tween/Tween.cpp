/*
 * Turns calls on a small copyable handle into calls on the TweenCore that the registry finds for
 * its id. The lookup is repeated on every call and no pointer is kept, so a handle may outlive its
 * tween. Playback settings and controls pass through Editable, which can refuse; the id, the
 * callbacks and the queries use Core directly and so also work on a tween inside a sequence.
 */
#include "platform/tween/Tween.h"

#include <cmath>

#include <spdlog/spdlog.h>

#include "platform/tween/TweenCore.h"
#include "platform/tween/TweenRegistry.h"

namespace engine {

TweenCore* Tween::Core() const { return TweenRegistry::Find(id_); }

// A dead tween gives null without a log line. Nesting is tested before the target, so a child of a
// sequence is never killed through its own handle.
TweenCore* Tween::Editable(const char* operation) const {
    TweenCore* core = Core();
    if (core == nullptr) return nullptr;
    if (core->IsNested()) {
        spdlog::warn("tween {}: refused on a tween inside a sequence", operation);
        return nullptr;
    }
    if (core->TargetGone()) {
        // A lost target is noticed here too, so a call made before the next update ends the tween
        // instead of changing it.
        TweenRegistry::Kill(core, true);
        return nullptr;
    }
    return core;
}

bool Tween::IsAlive() const { return Core() != nullptr; }

Tween& Tween::SetDelay(float seconds) {
    // NaN and infinities count as no delay; an infinite one would keep the tween from ever
    // starting.
    if (TweenCore* core = Editable("SetDelay")) core->settings.delay = std::isfinite(seconds) ? std::fmax(0.0f, seconds) : 0.0f;
    return *this;
}

Tween& Tween::SetEase(Ease ease) {
    if (TweenCore* core = Editable("SetEase")) core->settings.ease = ease;
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    // Goes through the core's own method, where the other settings are written directly.
    if (TweenCore* core = Editable("SetLoops")) core->SetLoops(loops, type);
    return *this;
}

Tween& Tween::SetAutoKill(bool autoKill) {
    if (TweenCore* core = Editable("SetAutoKill")) core->settings.autoKill = autoKill;
    return *this;
}

Tween& Tween::SetPaused(bool paused) {
    // Shares the path of Play and Pause, so a nested tween is refused under those names in the
    // log.
    if (paused)
        Pause();
    else
        Play();
    return *this;
}

Tween& Tween::SetRelative(bool relative) {
    if (TweenCore* core = Editable("SetRelative")) core->settings.relative = relative;
    return *this;
}

Tween& Tween::SetUnscaled(bool unscaled) {
    if (TweenCore* core = Editable("SetUnscaled")) core->settings.unscaled = unscaled;
    return *this;
}

Tween& Tween::SetId(std::string id) {
    if (TweenCore* core = Core()) core->settings.id = std::move(id);
    return *this;
}

Tween& Tween::SetTarget(Ref<Object> target) {
    TweenCore* core = Editable("SetTarget");
    if (core == nullptr) return *this;
    // A target can be set once and not replaced, so a tween made for an object stays tied to it.
    if (core->settings.target) {
        spdlog::warn("tween SetTarget: the tween already has a target");
        return *this;
    }
    core->settings.target = target.Id();
    return *this;
}

Tween& Tween::OnComplete(Callback callback) {
    // Each event has one slot: a second call replaces the first callback, and an empty one removes
    // it. The same holds for the three setters below.
    if (TweenCore* core = Core()) core->settings.onComplete = std::move(callback);
    return *this;
}

Tween& Tween::OnStepComplete(Callback callback) {
    if (TweenCore* core = Core()) core->settings.onStepComplete = std::move(callback);
    return *this;
}

Tween& Tween::OnUpdate(Callback callback) {
    if (TweenCore* core = Core()) core->settings.onUpdate = std::move(callback);
    return *this;
}

Tween& Tween::OnKill(Callback callback) {
    if (TweenCore* core = Core()) core->settings.onKill = std::move(callback);
    return *this;
}

void Tween::Play() {
    if (TweenCore* core = Editable("Play")) core->Play();
}

void Tween::Pause() {
    if (TweenCore* core = Editable("Pause")) core->Pause();
}

void Tween::PlayForward() {
    if (TweenCore* core = Editable("PlayForward")) core->PlayForward();
}

void Tween::PlayBackwards() {
    if (TweenCore* core = Editable("PlayBackwards")) core->PlayBackwards();
}

void Tween::Restart(bool includeDelay, float changeDelayTo) {
    if (TweenCore* core = Editable("Restart")) core->Restart(includeDelay, changeDelayTo);
}

void Tween::Rewind(bool includeDelay) {
    if (TweenCore* core = Editable("Rewind")) core->Rewind(includeDelay);
}

void Tween::Complete() {
    if (TweenCore* core = Editable("Complete")) core->Complete();
}

void Tween::Kill(bool complete) {
    // If the target is gone, Editable has already killed the tween and returns null, so nothing is
    // completed even when asked for.
    TweenCore* core = Editable("Kill");
    if (core == nullptr) return;
    // Completing has to come first, while the tween can still be moved to its end.
    if (complete) core->Complete();
    TweenRegistry::Kill(core, false);
}

void Tween::Goto(float seconds, bool andPlay) {
    if (TweenCore* core = Editable("Goto")) core->Goto(seconds, andPlay);
}

bool Tween::IsPlaying() const {
    const TweenCore* core = Core();
    // The null test comes first in each query, so a dead tween reads as not playing, not complete,
    // not backwards and not nested.
    return core != nullptr && core->IsPlaying();
}

bool Tween::IsComplete() const {
    const TweenCore* core = Core();
    return core != nullptr && core->IsComplete();
}

bool Tween::IsBackwards() const {
    const TweenCore* core = Core();
    return core != nullptr && core->IsBackwards();
}

bool Tween::IsNested() const {
    const TweenCore* core = Core();
    return core != nullptr && core->IsNested();
}

float Tween::Elapsed(bool includeLoops) const {
    const TweenCore* core = Core();
    return core != nullptr ? core->Elapsed(includeLoops) : 0.0f;
}

float Tween::Duration(bool includeLoops) const {
    const TweenCore* core = Core();
    if (core == nullptr) return 0;
    // A 2 second tween with 3 loops answers 6 with loops and 2 without.
    return includeLoops ? core->FullDuration() : core->Duration();
}

int Tween::CompletedLoops() const {
    const TweenCore* core = Core();
    return core != nullptr ? core->CompletedLoops() : 0;
}

float Tween::Delay() const {
    const TweenCore* core = Core();
    // Reads 0 once the tween is placed in a sequence, because its delay has become part of its
    // position there.
    return core != nullptr ? core->settings.delay : 0.0f;
}

int Tween::Loops() const {
    const TweenCore* core = Core();
    // 0 means the tween is gone; one that loops forever answers a negative number.
    return core != nullptr ? core->settings.loops : 0;
}

}  // namespace engine
