/*
 * Moves the static frame clocks by one step, scaled and unscaled side by side.
 */
#include "platform/core/Time.h"

namespace engine {

void Time::Advance(float unscaledSeconds) {
    unscaledDeltaTime = unscaledSeconds;
    deltaTime = unscaledSeconds * timeScale;
    timeAsDouble += deltaTime;
    unscaledTimeAsDouble += unscaledSeconds;
    // Copied from the double totals instead of summed as floats, so rounding errors do not pile up
    // over a long run.
    time = static_cast<float>(timeAsDouble);
    unscaledTime = static_cast<float>(unscaledTimeAsDouble);
    realtimeSinceStartup = unscaledTime;
    ++frameCount;
}

void Time::Reset() {
    deltaTime = unscaledDeltaTime = time = unscaledTime = realtimeSinceStartup = 0;
    timeAsDouble = unscaledTimeAsDouble = 0;
    timeScale = 1;
    frameCount = 0;
}

}  // namespace engine
