#pragma once

#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Signal.h"

namespace engine {

class Sprite;

// Flips through sprites on the node's SpriteRenderer or Image at a frame rate.
class SpriteFrameAnimation : public Component {
public:
    std::vector<std::shared_ptr<Sprite>> frames;
    float frameRate = 12;
    bool loop = true;
    bool playOnAwake = true;
    // Raised when a non-looping run shows its last frame to the end.
    Signal<> onFinished;

    void Play();
    void Stop() { playing_ = false; }
    bool IsPlaying() const { return playing_; }
    int CurrentFrame() const { return frame_; }

    void OnEnable() override;
    void Update() override;

private:
    void Show(int frame);

    bool playing_ = false;
    float elapsed_ = 0;
    int frame_ = 0;
};

}  // namespace engine
