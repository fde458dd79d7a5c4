#pragma once

#include "platform/render/RenderBackend.h"

struct SDL_Surface;

namespace engine {

// Draws into a surface in memory with SDL's software renderer; needs no display.
class HeadlessBackend final : public RenderBackend {
public:
    HeadlessBackend(int width, int height);
    ~HeadlessBackend() override;

    int Width() const override { return width_; }
    int Height() const override { return height_; }
    bool IsHeadless() const override { return true; }
    // Runs the queued drawing into the surface.
    void Present() override;
    // Replaces the surface with one of a new size (like resizing a window).
    void Resize(int width, int height);
    bool IsValid() const { return Renderer() != nullptr; }

private:
    SDL_Surface* surface_ = nullptr;
    int width_ = 0;
    int height_ = 0;
};

}  // namespace engine
