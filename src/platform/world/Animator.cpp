/*
 * Plays controller states on a node and fires their clips' events. Enabled animators sit in a
 * shared list that StepAll walks, calling Advance, which moves each layer's time, samples the clip
 * and then passes the covered span to FireEvents. Play and PlayHash replace a layer's state, and
 * event callbacks may call them or destroy the animator, so much of the order here exists to allow
 * that.
 */
#include "platform/world/Animator.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>

#include "platform/core/Node.h"

namespace engine {
namespace {

std::vector<Animator*>& Running() {
    static std::vector<Animator*> animators;
    return animators;
}

}  // namespace

bool AnimatorStateInfo::IsName(std::string_view name) const { return Animator::StringToHash(name) == shortNameHash; }

// 32-bit FNV-1a. Bytes are read as unsigned so that non-ASCII names hash alike on every platform.
int Animator::StringToHash(std::string_view name) {
    std::uint32_t hash = 2166136261u;
    for (unsigned char c : name) {
        hash ^= c;
        hash *= 16777619u;
    }
    return static_cast<int>(hash);
}

void Animator::EnsureLayers() {
    const std::size_t count = runtimeAnimatorController ? runtimeAnimatorController->layers.size() : 0;
    // With a matching count the layers are left alone, so repeated calls do not restart playback.
    if (layers_.size() == count) return;
    layers_.assign(count, {});
    for (std::size_t i = 0; i < count; ++i) {
        const auto& layer = runtimeAnimatorController->layers[i];
        if (layer.states.empty()) continue;
        const auto index = static_cast<std::size_t>(std::clamp(layer.defaultState, 0, static_cast<int>(layer.states.size()) - 1));
        // Points into the controller's own states, which must stay in place while a layer plays
        // them.
        layers_[i].state = &layer.states[index];
    }
}

int Animator::LayerCount() const { return runtimeAnimatorController ? static_cast<int>(runtimeAnimatorController->layers.size()) : 0; }

bool Animator::HasState(int layer, int stateHash) const {
    return runtimeAnimatorController && runtimeAnimatorController->FindState(layer, stateHash) != nullptr;
}

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
    const int hash = StringToHash(stateName);
    for (int l = 0; l < LayerCount(); ++l) {
        if (layer >= 0 && l != layer) continue;
        if (HasState(l, hash)) {
            // Passes the layer found, so the state starts there only.
            PlayHash(hash, l, normalizedTime);
            return;
        }
    }
    spdlog::warn("animator on '{}' has no state {}", GetNode()->Name(), stateName);
}

void Animator::PlayHash(int stateHash, int layer, float normalizedTime) {
    EnsureLayers();
    for (int l = 0; l < LayerCount(); ++l) {
        if (layer >= 0 && l != layer) continue;
        const AnimatorState* state = runtimeAnimatorController->FindState(l, stateHash);
        if (state == nullptr) continue;
        const float length = state->clip ? state->clip->length : 0;
        // Starting a 2 second clip at 0.5 sets the time to 1 second. The last flag marks the layer
        // as fresh, so an event exactly at the start time can fire.
        layers_[static_cast<std::size_t>(l)] = {state, std::max(0.0f, normalizedTime) * length, true};
        started_ = true;
        return;
    }
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    if (layer < 0 || layer >= static_cast<int>(layers_.size())) return {};
    const LayerState& l = layers_[static_cast<std::size_t>(layer)];
    if (l.state == nullptr) return {};
    const float length = l.state->clip ? l.state->clip->length : 0;
    const bool loop = l.state->clip && l.state->clip->loop;
    // A state without length reports 1, as if finished. Advance wraps looping time, so this does
    // not count cycles.
    return {l.state->nameHash, length > 0 ? l.time / length : 1.0f, length, loop};
}

void Animator::FireEvents(const AnimationClip& clip, float from, float to, bool fresh) {
    // A copy, because a callback may edit the clip's events.
    const auto events = clip.events;
    const Ref<Animator> self(this);
    for (const auto& e : events) {
        if (!self) return;
        // The span excludes its start and includes its end: an event at 0.4 fires in the step from
        // 0.2 to 0.4 and not in the next one. A fresh span includes its start as well.
        const bool passed = (from < e.time || (fresh && e.time == from)) && e.time <= to;
        if (!passed) continue;
        if (e.callback) {
            e.callback();
            continue;
        }
        // Collected before any call, since a receiver may add or remove components.
        std::vector<Ref<Component>> receivers;
        for (const auto& c : GetNode()->Components())
            if (dynamic_cast<IAnimationEventReceiver*>(c.get())) receivers.emplace_back(c.get());
        for (auto& ref : receivers)
            if (Component* c = ref.Get(); c && c->IsActiveAndEnabled())
                dynamic_cast<IAnimationEventReceiver*>(c)->OnAnimationEvent(e.functionName);
    }
}

void Animator::Advance(float seconds) {
    EnsureLayers();
    const Ref<Animator> self(this);
    for (std::size_t i = 0; i < layers_.size() && self; ++i) {
        LayerState& l = layers_[i];
        if (l.state == nullptr || !l.state->clip) continue;
        // Holds the clip while callbacks run, even if one of them changes the state.
        const std::shared_ptr<AnimationClip> clip = l.state->clip;
        const float length = std::max(clip->length, 0.0f);
        const float from = l.time;
        // Negative speeds give a step of 0, so playback never runs backwards.
        float to = from + std::max(0.0f, seconds * speed * l.state->speed);
        const bool fresh = l.fresh;
        // A zero step shows the frame but leaves the layer fresh, so events at the start wait for
        // the first real step. Cleared before events fire, so that a Play from a callback can set
        // it again.
        if (seconds > 0) l.fresh = false;
        if (!clip->loop) {
            to = std::min(to, length);
            // Stored before the events, so a callback's Play is not overwritten.
            l.time = to;
            clip->Sample(*GetNode(), to);
            if (seconds > 0 || fresh) FireEvents(*clip, from, to, fresh && seconds > 0);
            continue;
        }
        if (length <= 0) continue;
        l.time = std::fmod(to, length);
        clip->Sample(*GetNode(), l.time);
        // A loop passes its events once per cycle crossed.
        float start = from;
        float end = to;
        bool first = fresh;
        // Splits the step at cycle ends. With length 1, a step from 0.8 to 1.3 fires the span 0.8
        // to 1, then 0 to 0.3.
        while (self && end > start && seconds > 0) {
            const float cycleEnd = (std::floor(start / length) + 1) * length;
            const float stop = std::min(end, cycleEnd);
            const float offset = std::floor(start / length) * length;
            FireEvents(*clip, start - offset, stop - offset, first);
            // A span that follows a crossing within the step is fresh, so an event at 0 fires
            // there.
            first = stop >= cycleEnd;
            start = stop;
        }
    }
}

void Animator::StepAll(float seconds) {
    // Works on a snapshot, as callbacks can enable or disable animators and so change the list.
    // One enabled during the walk waits for the next step.
    std::vector<Ref<Animator>> animators(Running().begin(), Running().end());
    for (auto& ref : animators)
        if (Animator* a = ref.Get(); a && a->IsActiveAndEnabled()) a->Advance(seconds);
}

void Animator::Reset() { Running().clear(); }

void Animator::Start() {
    EnsureLayers();
    // Shows the default state's first frame at once, unless a state was already started.
    if (!started_) Advance(0);
}

void Animator::OnEnable() {
    // A second entry would step the animator twice per frame.
    if (std::find(Running().begin(), Running().end(), this) == Running().end()) Running().push_back(this);
}

void Animator::OnDisable() { std::erase(Running(), this); }

void Animator::OnDestroy() { std::erase(Running(), this); }

}  // namespace engine
