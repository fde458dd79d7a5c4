/*
 * Builds clips out of tracks, which are functions that write the state for a given time onto a
 * node tree. AddCurve and AddSpriteFrames wrap their data in such functions, and Sample runs them.
 * Sampling keeps no playback state and fires no events; the caller supplies the time.
 */
#include "platform/world/AnimationClip.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Node.h"
#include "platform/render/Sprite.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/world/SpriteRenderer.h"

namespace engine {
namespace {

// Expects keys sorted by time, which AddCurve ensures. Times outside the keys hold the first or
// last value; between keys (0, 10) and (2, 20), time 0.5 gives 12.5.
float Evaluate(const std::vector<Keyframe>& keys, float time) {
    if (keys.empty()) return 0;
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    for (std::size_t i = 1; i < keys.size(); ++i) {
        if (time > keys[i].time) continue;
        const Keyframe& a = keys[i - 1];
        const Keyframe& b = keys[i];
        const float span = b.time - a.time;
        return span <= 0 ? b.value : a.value + (b.value - a.value) * (time - a.time) / span;
    }
    return keys.back().value;
}

Node* Target(Node& root, const std::string& path) { return path.empty() ? &root : root.Find(path); }

// The first component found wins, so a node with a CanvasGroup fades through it and its graphic's
// colour stays untouched.
void SetAlpha(Node& node, float alpha) {
    if (auto* group = node.GetComponent<CanvasGroup>()) {
        group->alpha = alpha;
    } else if (auto* graphic = node.GetComponent<Graphic>()) {
        graphic->SetAlpha(alpha);
    } else if (auto* sprite = node.GetComponent<SpriteRenderer>()) {
        sprite->SetAlpha(alpha);
    }
}

void Apply(Node& node, AnimationClip::Property property, float v) {
    using P = AnimationClip::Property;
    // The current values are read so that a track for one axis keeps what another track wrote to
    // the others.
    Vec3 p = node.LocalPosition();
    Vec3 s = node.LocalScale();
    switch (property) {
        case P::PositionX: node.SetLocalPosition({v, p.y, p.z}); break;
        case P::PositionY: node.SetLocalPosition({p.x, v, p.z}); break;
        case P::ScaleX: node.SetLocalScale({v, s.y, s.z}); break;
        case P::ScaleY: node.SetLocalScale({s.x, v, s.z}); break;
        case P::RotationZ: {
            Vec3 e = node.LocalEulerAngles();
            node.SetLocalEulerAngles({e.x, e.y, v});
            break;
        }
        case P::Alpha: SetAlpha(node, v); break;
        // Curves are linear, so one from 0 to 1 over a second switches the node on at half a
        // second.
        case P::Active: node.SetActive(v >= 0.5f); break;
    }
}

}  // namespace

void AnimationClip::AddCurve(std::string path, Property property, std::vector<Keyframe> keys) {
    std::sort(keys.begin(), keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
    // The track owns its path and keys. The path is resolved at each sample, so an absent node is
    // skipped and may appear later.
    AddTrack([path = std::move(path), property, keys = std::move(keys)](Node& root, float time) {
        if (Node* target = Target(root, path)) Apply(*target, property, Evaluate(keys, time));
    });
}

void AnimationClip::AddSpriteFrames(std::string path, std::vector<std::shared_ptr<Sprite>> frames, float frameRate) {
    // With no frames the clamp below would get an upper bound of -1 and there would be nothing to
    // index.
    if (frames.empty() || frameRate <= 0) return;
    AddTrack([path = std::move(path), frames = std::move(frames), frameRate](Node& root, float time) {
        Node* target = Target(root, path);
        if (target == nullptr) return;
        // At 12 frames a second, 0.3 seconds gives 3.6 and so frame 3. The last frame holds after
        // the end.
        const auto index = static_cast<std::size_t>(std::clamp(static_cast<int>(std::floor(time * frameRate)), 0,
                                                                static_cast<int>(frames.size()) - 1));
        if (auto* renderer = target->GetComponent<SpriteRenderer>()) renderer->sprite = frames[index];
        else if (auto* image = target->GetComponent<Image>()) image->sprite = frames[index];
    });
}

bool AnimationClip::HasEvent(const std::string& functionName) const {
    return std::any_of(events.begin(), events.end(), [&](const AnimationEvent& e) { return e.functionName == functionName; });
}

// Tracks run in the order they were added, so the later of two on the same property wins.
void AnimationClip::Sample(Node& root, float time) const {
    for (const auto& track : tracks_) track(root, time);
}

}  // namespace engine
