/*
 * Makes an SDL target texture of a fixed size on demand and ties it to the renderer epoch it was
 * made for. Target hands back the same texture while the epoch matches, and otherwise releases it
 * and makes another.
 */
#include "platform/render/RenderTexture.h"

#include <SDL.h>
#include <spdlog/spdlog.h>

#include "platform/render/RenderBackend.h"

namespace engine {

RenderTexture::~RenderTexture() { Release(); }

std::shared_ptr<RenderTexture> RenderTexture::Create(int width, int height) {
    if (width <= 0 || height <= 0 || width > 8192 || height > 8192) {
        spdlog::warn("render target size {}x{} refused", width, height);
        return nullptr;
    }
    return std::shared_ptr<RenderTexture>(new RenderTexture(width, height));
}

SDL_Texture* RenderTexture::Target(SDL_Renderer* renderer, std::uint64_t rendererEpoch) {
    if (target_ != nullptr && epoch_ == rendererEpoch) return target_;
    Release();
    target_ = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width_, height_);
    if (target_ == nullptr) {
        spdlog::warn("cannot create a {}x{} render target: {}", width_, height_, SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(target_, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(target_, SDL_ScaleModeLinear);
    epoch_ = rendererEpoch;
    return target_;
}

void RenderTexture::Release() {
    // A target from an older epoch is only forgotten, not destroyed, because its renderer is no
    // longer the live one and the handle means nothing to SDL now.
    if (target_ != nullptr && epoch_ == RenderBackend::LiveEpoch()) SDL_DestroyTexture(target_);
    target_ = nullptr;
}

}  // namespace engine
