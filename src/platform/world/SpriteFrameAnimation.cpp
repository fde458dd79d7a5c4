/*
 * Turns the time since Play() into a frame index and writes that frame's sprite to the node's
 * SpriteRenderer, or to its Image when it has no renderer.
 */
#include "platform/world/SpriteFrameAnimation.h"

#include <cmath>

#include "platform/core/Node.h"
#include "platform/core/Time.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/world/SpriteRenderer.h"

namespace engine {

void SpriteFrameAnimation::Play() {
    playing_ = !frames.empty() && frameRate > 0;
    elapsed_ = 0;
    Show(0);
}

void SpriteFrameAnimation::OnEnable() {
    if (playOnAwake) Play();
}

void SpriteFrameAnimation::Update() {
    if (!playing_) return;
    elapsed_ += Time::deltaTime;
    const int count = static_cast<int>(frames.size());
    // At 12 frames a second, 0.3 s gives 3.6, so frame 3. With four frames, 0.34 s gives 4, which
    // wraps to 0 or ends the run.
    int frame = static_cast<int>(std::floor(elapsed_ * frameRate));
    if (frame >= count && !loop) {
        Show(count - 1);
        // Cleared before the signal, so a handler may call Play() and its new run goes on.
        playing_ = false;
        onFinished.Emit();
        return;
    }
    Show(frame % count);
}

void SpriteFrameAnimation::Show(int frame) {
    if (frames.empty()) return;
    frame_ = frame;
    const auto& sprite = frames[static_cast<std::size_t>(frame)];
    if (auto* renderer = GetNode()->GetComponent<SpriteRenderer>()) renderer->sprite = sprite;
    else if (auto* image = GetNode()->GetComponent<Image>()) image->sprite = sprite;
}

}  // namespace engine
