/*
 * Keeps an owned SDL surface as the master copy of the pixels and uploads it to the renderer when
 * drawn. Changes to the pixels reach the screen only after Apply raises the version, which makes
 * the next Upload replace the renderer's copy. The renderer epoch does the same when the renderer
 * has been replaced.
 */
#include "platform/render/Texture.h"

#include <SDL.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <atomic>

#include "platform/render/ImageCodec.h"
#include "platform/render/RenderBackend.h"

namespace engine {
namespace {

// Both formats name byte order in memory, red first, which lets PixelAt and SetPixel index the
// channels as p[0] to p[3] on any platform.
Uint32 PixelFormatOf(Texture::Format format) {
    return format == Texture::Format::RGB24 ? SDL_PIXELFORMAT_RGB24 : SDL_PIXELFORMAT_RGBA32;
}

// Clamps, then rounds to nearest: 0.5 gives 127.5 + 0.5 = 128, and 1 gives 255.5, cut to 255.
Uint8 ToByte(float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

// Atomic, since textures are also made on the background rasterising thread.
std::uint64_t NextId() {
    static std::atomic<std::uint64_t> next{1};
    return next++;
}

}  // namespace

// Takes ownership of the surface, which must not be null because its size is read here.
Texture::Texture(SDL_Surface* surface, Format format, std::string name)
    : surface_(surface), format_(format), name_(std::move(name)), width_(surface->w), height_(surface->h), id_(NextId()) {}

Texture::~Texture() {
    ReleaseUpload();
    SDL_FreeSurface(surface_);
}

std::shared_ptr<Texture> Texture::Create(int width, int height, Format format, std::string name) {
    if (width <= 0 || height <= 0 || width > 16384 || height > 16384) {
        spdlog::warn("texture size {}x{} refused", width, height);
        return nullptr;
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, PixelFormatOf(format));
    if (surface == nullptr) {
        spdlog::warn("cannot create a {}x{} texture: {}", width, height, SDL_GetError());
        return nullptr;
    }
    SDL_FillRect(surface, nullptr, 0);
    return std::shared_ptr<Texture>(new Texture(surface, format, std::move(name)));
}

std::shared_ptr<Texture> Texture::FromSurface(SDL_Surface* surface, std::string name, Format format) {
    if (surface == nullptr) return nullptr;
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, PixelFormatOf(format), 0);
    // The source surface is freed whether or not the conversion worked, so the caller must not
    // touch it again.
    SDL_FreeSurface(surface);
    if (converted == nullptr) {
        spdlog::warn("cannot convert image {}: {}", name, SDL_GetError());
        return nullptr;
    }
    return std::shared_ptr<Texture>(new Texture(converted, format, std::move(name)));
}

std::shared_ptr<Texture> Texture::LoadFile(const std::filesystem::path& file) {
    // A failed decode passes a null surface on, which FromSurface turns into a null texture.
    return FromSurface(ImageCodec::DecodeFile(file), file.stem().string());
}

bool Texture::LoadImage(std::span<const std::uint8_t> bytes) {
    SDL_Surface* decoded = ImageCodec::Decode(bytes);
    if (decoded == nullptr) return false;
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(decoded, PixelFormatOf(format_), 0);
    SDL_FreeSurface(decoded);
    if (converted == nullptr) return false;
    // The old surface goes only once its replacement is complete, so the failures above leave the
    // texture as it was.
    SDL_FreeSurface(surface_);
    surface_ = converted;
    width_ = converted->w;
    height_ = converted->h;
    // Raises the version, so a copy already uploaded is not drawn with the old pixels.
    Apply();
    return true;
}

std::vector<std::uint8_t> Texture::EncodeToPNG() const { return ImageCodec::EncodePng(surface_); }

Color Texture::PixelAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color::Clear();
    // Rows are pitch bytes apart, which can be more than width times bytes per pixel because SDL
    // may pad them.
    const auto* row = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch;
    const int bpp = surface_->format->BytesPerPixel;
    const Uint8* p = row + x * bpp;
    // RGB24 has three bytes per pixel, so p[3] would belong to the next pixel; such textures count
    // as opaque.
    const float alpha = format_ == Format::RGB24 ? 1.0f : p[3] / 255.0f;
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, alpha};
}

// Ignores points outside the texture. It does not raise the version, so call Apply after a batch
// of changes to have them drawn.
void Texture::SetPixel(int x, int y, Color color) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    auto* row = static_cast<Uint8*>(surface_->pixels) + y * surface_->pitch;
    Uint8* p = row + x * surface_->format->BytesPerPixel;
    p[0] = ToByte(color.r);
    p[1] = ToByte(color.g);
    p[2] = ToByte(color.b);
    if (format_ == Format::RGBA32) p[3] = ToByte(color.a);
}

SDL_Texture* Texture::Upload(SDL_Renderer* renderer, std::uint64_t rendererEpoch) {
    // The copy is good only for the same renderer and the same pixels; a change in either epoch or
    // version remakes it.
    if (uploaded_ != nullptr && uploadedEpoch_ == rendererEpoch && uploadedVersion_ == version_) return uploaded_;
    ReleaseUpload();
    // Both back ends draw fastest from the 32-bit layout of their own targets.
    SDL_Surface* native = SDL_ConvertSurfaceFormat(surface_, SDL_PIXELFORMAT_ARGB8888, 0);
    uploaded_ = native ? SDL_CreateTextureFromSurface(renderer, native) : nullptr;
    // Runs on failure too, as SDL_FreeSurface accepts null.
    SDL_FreeSurface(native);
    if (uploaded_ == nullptr) {
        spdlog::warn("cannot upload texture {}: {}", name_, SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(uploaded_, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(uploaded_, smooth_ ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    uploadedEpoch_ = rendererEpoch;
    uploadedVersion_ = version_;
    return uploaded_;
}

void Texture::ReleaseUpload() {
    // A copy made by a renderer that is gone was freed with it.
    if (uploaded_ != nullptr && uploadedEpoch_ == RenderBackend::LiveEpoch()) SDL_DestroyTexture(uploaded_);
    uploaded_ = nullptr;
}

}  // namespace engine
