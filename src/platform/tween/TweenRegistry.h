#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "platform/tween/TweenCore.h"
#include "platform/tween/TweenId.h"

namespace engine {

// Owns every live tween in slots with generations, and runs the frame update. A killed tween
// loses its slot at once (its handles read as dead) but its memory lives until the end of the
// update, so a callback may kill the tween that is calling it.
class TweenRegistry {
public:
    // Takes a new tween that plays on its own (not inside a sequence).
    static TweenId Add(std::unique_ptr<TweenCore> core);
    // The live tween of `id`, or null.
    static TweenCore* Find(TweenId id);
    // Kills the tween and everything inside it; `quiet` skips the kill callbacks.
    static void Kill(TweenCore* core, bool quiet);
    // The live tweens that play on their own, in creation order.
    static std::vector<TweenCore*> Roots();
    // Steps every playing tween; tweens created during the update start on the next one.
    static void Update(float deltaTime, float unscaledDeltaTime);
    // Drops every tween without calling anything.
    static void Reset();
    // Live tweens, those inside sequences included.
    static std::size_t LiveCount();
};

}  // namespace engine
