#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/core/Math.h"

struct SDL_Surface;
struct SDL_Texture;
struct SDL_Renderer;

namespace engine {

// Pixels kept in memory (an SDL surface) plus the copy the renderer draws from, made on first
// draw and remade after a change or a new renderer.
class Texture {
public:
    enum class Format { RGBA32, RGB24 };

    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    // A texture of `width` x `height` cleared to transparent black. Null for a bad size.
    static std::shared_ptr<Texture> Create(int width, int height, Format format = Format::RGBA32,
                                           std::string name = {});
    // Takes ownership of `surface` and converts it to the texture's format. Null for null.
    static std::shared_ptr<Texture> FromSurface(SDL_Surface* surface, std::string name,
                                                Format format = Format::RGBA32);
    // Decodes a PNG or SVG file at its own size. Null (logged) when it cannot be read.
    static std::shared_ptr<Texture> LoadFile(const std::filesystem::path& file);

    int Width() const { return width_; }
    int Height() const { return height_; }
    Format GetFormat() const { return format_; }
    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    // Replaces the pixels with a decoded PNG or SVG image, taking its size. False keeps the old ones.
    bool LoadImage(std::span<const std::uint8_t> bytes);
    // The pixels as a PNG file; empty on failure.
    std::vector<std::uint8_t> EncodeToPNG() const;
    // The colour at a pixel; row 0 is the top row. Clear outside the texture.
    Color PixelAt(int x, int y) const;
    void SetPixel(int x, int y, Color color);
    // Marks the pixels changed so the renderer's copy is remade.
    void Apply() { ++version_; }
    // Unique for the life of the process (never reused, unlike an address), and the count of
    // changes to the pixels: together they tell whether two draws showed the same pixels.
    std::uint64_t Id() const { return id_; }
    std::uint64_t Version() const { return version_; }

    SDL_Surface* Surface() const { return surface_; }
    // The renderer's copy of the pixels, made or refreshed when needed.
    SDL_Texture* Upload(SDL_Renderer* renderer, std::uint64_t rendererEpoch);
    void SetSmooth(bool smooth) { smooth_ = smooth; }

private:
    Texture(SDL_Surface* surface, Format format, std::string name);
    void ReleaseUpload();

    SDL_Surface* surface_ = nullptr;
    Format format_ = Format::RGBA32;
    std::string name_;
    int width_ = 0;
    int height_ = 0;
    bool smooth_ = true;
    std::uint64_t id_;
    std::uint64_t version_ = 1;
    SDL_Texture* uploaded_ = nullptr;
    std::uint64_t uploadedVersion_ = 0;
    std::uint64_t uploadedEpoch_ = 0;
};

}  // namespace engine
