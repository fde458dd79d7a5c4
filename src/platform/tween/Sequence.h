#pragma once

#include "platform/tween/Tween.h"

namespace engine {

class SequenceCore;

// A handle to a sequence: tweens, intervals and callbacks on one timeline. Only tweens that
// have not started yet can be placed, and only while the sequence itself has not started; a
// placed tween's delay moves its place later. Sequences nest.
class Sequence : public Tween {
public:
    Sequence() = default;
    explicit Sequence(TweenId id) : Tween(id) {}

    // Places `tween` at the current end.
    Sequence& Append(Tween tween);
    // Places `tween` where the last tween or callback was placed.
    Sequence& Join(Tween tween);
    Sequence& Insert(float atTime, Tween tween);
    Sequence& AppendInterval(float seconds);
    // Moves everything placed so far later by `seconds`.
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(Callback callback);
    Sequence& InsertCallback(float atTime, Callback callback);

private:
    // The sequence when it can still be built; logs and answers null otherwise.
    SequenceCore* Buildable(const char* operation) const;
    Sequence& Place(const char* operation, Tween tween, bool join, float atTime);
};

}  // namespace engine
