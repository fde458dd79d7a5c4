#pragma once

#include <cstdint>
#include <memory>

struct SDL_Texture;
struct SDL_Renderer;

namespace engine {

// An off-screen target a camera can draw into; lives on the renderer.
class RenderTexture {
public:
    ~RenderTexture();
    RenderTexture(const RenderTexture&) = delete;
    RenderTexture& operator=(const RenderTexture&) = delete;

    // Null for a bad size.
    static std::shared_ptr<RenderTexture> Create(int width, int height);

    int Width() const { return width_; }
    int Height() const { return height_; }
    // The renderer's target, made on first use and remade for a new renderer. Null on failure.
    SDL_Texture* Target(SDL_Renderer* renderer, std::uint64_t rendererEpoch);

private:
    RenderTexture(int width, int height) : width_(width), height_(height) {}
    void Release();

    int width_;
    int height_;
    SDL_Texture* target_ = nullptr;
    std::uint64_t epoch_ = 0;
};

}  // namespace engine
