#pragma once

#include <filesystem>
#include <memory>

namespace engine {

class Texture;

// Decoded image files by path, so each file is read once.
class TextureCache {
public:
    // The texture of an image file; null (logged) when it cannot be read.
    static std::shared_ptr<Texture> Get(const std::filesystem::path& file);
    static void Clear();
};

}  // namespace engine
