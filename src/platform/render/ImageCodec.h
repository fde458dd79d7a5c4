#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

struct SDL_Surface;

namespace engine {

// PNG and SVG decoding and PNG encoding through SDL2_image.
class ImageCodec {
public:
    // A new surface with the decoded image, or null (logged).
    static SDL_Surface* Decode(std::span<const std::uint8_t> bytes);
    static SDL_Surface* DecodeFile(const std::filesystem::path& file);
    // The surface as PNG bytes; empty on failure.
    static std::vector<std::uint8_t> EncodePng(SDL_Surface* surface);
};

}  // namespace engine
