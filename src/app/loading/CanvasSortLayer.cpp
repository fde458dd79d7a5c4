/*
 * Builds one move tween on first use and replays it in either direction.
 */
#include "app/loading/CanvasSortLayer.h"

#include "platform/tween/Tweens.h"

namespace app {

void CanvasSortLayer::Init() {
    if (sequence_) return;
    sequence_ = engine::Tweens::NewSequence();
    sequence_.Append(engine::Tweens::LocalMove(GetNode(), {sqOpen_EndValueX, sqOpen_EndValueY, 0}, 0.4f)
                         .SetEase(engine::Ease::Linear));
    // Replays need the tween kept after it completes, and pausing it lets Init() prepare the piece
    // without moving it.
    sequence_.SetAutoKill(false).SetPaused(true);
}

void CanvasSortLayer::Restart() {
    Init();
    sequence_.Restart();
}

void CanvasSortLayer::PlayBackwards() {
    Init();
    sequence_.PlayBackwards();
}

}  // namespace app
