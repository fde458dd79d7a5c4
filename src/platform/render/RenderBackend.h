#pragma once

#include <cstdint>

struct SDL_Renderer;

namespace engine {

// Where frames are drawn: an SDL renderer plus what surrounds it (a window, or a surface in
// memory). Everything above this class is the same for every back end.
class RenderBackend {
public:
    virtual ~RenderBackend();
    RenderBackend(const RenderBackend&) = delete;
    RenderBackend& operator=(const RenderBackend&) = delete;

    SDL_Renderer* Renderer() const { return renderer_; }
    // Changes whenever a renderer is made, so copies made for an older renderer are remade.
    std::uint64_t Epoch() const { return epoch_; }
    // Drawable size in pixels.
    virtual int Width() const = 0;
    virtual int Height() const = 0;
    virtual bool IsHeadless() const = 0;
    // Shows the finished frame.
    virtual void Present() {}
    // Reads pending window and device events into Input.
    virtual void PumpEvents() {}
    // False while the window is hidden or minimised.
    virtual bool IsVisible() const { return true; }
    // Waits up to `milliseconds` for an event (used while hidden or while nothing changes).
    virtual void WaitForEvents(int /*milliseconds*/) {}
    // Whether the shown frame was lost or spoilt (exposed, resized, restored) since the last
    // call, so it must be drawn again even if nothing in the game changed.
    bool TakeRedrawRequest() {
        const bool requested = redrawRequested_;
        redrawRequested_ = false;
        return requested;
    }
    void RequestRedraw() { redrawRequested_ = true; }
    virtual void StartTextInput() {}
    virtual void StopTextInput() {}

    // The back end in use, or null.
    static RenderBackend* Current() { return current_; }
    // The epoch of the live renderer, 0 when there is none.
    static std::uint64_t LiveEpoch();

protected:
    RenderBackend() = default;
    // Takes ownership of `renderer` and makes this the current back end.
    void Adopt(SDL_Renderer* renderer);
    void DestroyRenderer();

private:
    SDL_Renderer* renderer_ = nullptr;
    std::uint64_t epoch_ = 0;
    bool redrawRequested_ = true;
    static inline RenderBackend* current_ = nullptr;
    static inline std::uint64_t nextEpoch_ = 0;
};

}  // namespace engine
