#pragma once

namespace engine {

// Frame timing, written by the frame loop once per frame and read by everything else.
struct Time {
    static inline float deltaTime = 0;          // scaled seconds of this frame
    static inline float unscaledDeltaTime = 0;  // seconds of this frame, ignoring timeScale
    static inline float time = 0;               // scaled seconds since start
    static inline float unscaledTime = 0;
    static inline double timeAsDouble = 0;
    static inline double unscaledTimeAsDouble = 0;
    static inline float realtimeSinceStartup = 0;  // seconds the frame loop has run, unscaled
    static inline float timeScale = 1;
    static inline int frameCount = 0;

    // Moves the clocks by one frame of `unscaledSeconds`.
    static void Advance(float unscaledSeconds);
    static void Reset();
};

}  // namespace engine
