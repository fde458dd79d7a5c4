#pragma once

#include <filesystem>
#include <memory>
#include <vector>

namespace engine {

class Texture;
class VectorArt;

// Image files by path, so each file is read once: raster files decoded, vector files opened
// for rasterising at the sizes they are drawn at.
class TextureCache {
public:
    // The texture of an image file; null (logged) when it cannot be read.
    static std::shared_ptr<Texture> Get(const std::filesystem::path& file);
    // The vector picture of an SVG file; null for other files and unreadable SVGs.
    static std::shared_ptr<VectorArt> GetVector(const std::filesystem::path& file);
    // Every image file asked for since the last Clear, in name order.
    static std::vector<std::filesystem::path> OpenedFiles();
    static void Clear();
};

}  // namespace engine
