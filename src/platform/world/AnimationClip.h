#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Node;
class Sprite;

// A moment in a clip. With a callback it calls that; otherwise it calls OnAnimationEvent(name)
// on the animator object's IAnimationEventReceiver components.
struct AnimationEvent {
    float time = 0;
    std::string functionName;
    std::function<void()> callback;
};

struct Keyframe {
    float time = 0;
    float value = 0;
};

// A timeline of property curves, sprite frames and events, played by an Animator on its object.
class AnimationClip {
public:
    enum class Property { PositionX, PositionY, ScaleX, ScaleY, RotationZ, Alpha, Active };
    // Applies the clip's state at `time` to the animated object.
    using Track = std::function<void(Node& root, float time)>;

    std::string name;
    float length = 1;
    bool loop = false;
    std::vector<AnimationEvent> events;

    explicit AnimationClip(std::string clipName = {}, float clipLength = 1, bool looping = false)
        : name(std::move(clipName)), length(clipLength), loop(looping) {}

    void AddTrack(Track track) { tracks_.push_back(std::move(track)); }
    // Linear keyframes for a property of the object at `path` under the animated object ("" = itself).
    // Alpha drives a CanvasGroup, an image/text colour or a sprite colour, whichever the object has.
    void AddCurve(std::string path, Property property, std::vector<Keyframe> keys);
    // Shows the sprites one after another at `frameRate` on the object's SpriteRenderer or Image.
    void AddSpriteFrames(std::string path, std::vector<std::shared_ptr<Sprite>> frames, float frameRate);
    void AddEvent(AnimationEvent event) { events.push_back(std::move(event)); }
    bool HasEvent(const std::string& functionName) const;

    void Sample(Node& root, float time) const;

private:
    std::vector<Track> tracks_;
};

}  // namespace engine
