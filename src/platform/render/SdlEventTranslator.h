#pragma once

union SDL_Event;

namespace engine {

// Turns SDL window, mouse, touch and key events into Input events.
class SdlEventTranslator {
public:
    // Window size in points and drawable size in pixels (they differ on high-DPI screens).
    struct Metrics {
        int windowWidth = 1, windowHeight = 1;
        int pixelWidth = 1, pixelHeight = 1;
    };
    static void Translate(const SDL_Event& event, const Metrics& metrics);
};

}  // namespace engine
