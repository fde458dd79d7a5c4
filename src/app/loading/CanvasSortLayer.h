#pragma once

#include "platform/core/Component.h"
#include "platform/tween/Sequence.h"

namespace app {

// One cloud piece of the curtain: moves from where it stands to its end position in 0.4 s.
class CanvasSortLayer : public engine::Component {
public:
    float sqOpen_EndValueX = 0;
    float sqOpen_EndValueY = 0;

    // Builds the piece's paused, reusable tween from the current position.
    void Init();
    // Moves the piece to its end position from the start.
    void Restart();
    // Moves the piece back to where it started.
    void PlayBackwards();

private:
    engine::Sequence sequence_;
};

}  // namespace app
