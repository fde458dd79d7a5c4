#pragma once

#include "platform/core/Math.h"

namespace engine {

// The size of what the player sees, in pixels. Screen coordinates start at the bottom-left
// corner with y pointing up, like canvas coordinates.
struct Screen {
    static inline int width = 540;
    static inline int height = 960;
    static inline float dpi = 160;
    // The part of the screen not covered by notches or system bars; the whole screen on desktop.
    static inline Rect safeArea{0, 0, 540, 960};

    static void SetSize(int w, int h) {
        width = w;
        height = h;
        safeArea = Rect{0, 0, static_cast<float>(w), static_cast<float>(h)};
    }
    // A window pixel (top-left origin, y down) as a screen point.
    static Vec2 FromTopLeft(float x, float y) { return {x, static_cast<float>(height) - y}; }
    static Vec2 ToTopLeft(Vec2 screen) { return {screen.x, static_cast<float>(height) - screen.y}; }
};

}  // namespace engine
