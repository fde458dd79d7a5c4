/*
 * Pairs a surface in memory with the software renderer that draws into it; each resize replaces
 * both, and a failed one leaves the size at zero.
 */
#include "platform/render/HeadlessBackend.h"

#include <SDL.h>
#include <spdlog/spdlog.h>

#include <algorithm>

namespace engine {

HeadlessBackend::HeadlessBackend(int width, int height) { Resize(width, height); }

HeadlessBackend::~HeadlessBackend() {
    DestroyRenderer();
    SDL_FreeSurface(surface_);
}

void HeadlessBackend::Present() { SDL_RenderFlush(Renderer()); }

void HeadlessBackend::Resize(int width, int height) {
    width = std::clamp(width, 1, 8192);
    height = std::clamp(height, 1, 8192);
    // The renderer draws into the surface, so it goes first, as it does in the destructor.
    DestroyRenderer();
    SDL_FreeSurface(surface_);
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr;
    if (renderer == nullptr) {
        spdlog::error("cannot create the headless renderer: {}", SDL_GetError());
        width_ = height_ = 0;
        return;
    }
    width_ = width;
    height_ = height;
    Adopt(renderer);
}

}  // namespace engine
