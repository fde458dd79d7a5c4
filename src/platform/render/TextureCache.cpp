/*
 * Keeps two maps by path, one of decoded textures and one of opened vector pictures, and loads a
 * file on its first request. Later requests share the same object until Clear.
 */
#include "platform/render/TextureCache.h"

#include <algorithm>
#include <map>

#include "platform/render/Texture.h"
#include "platform/render/VectorArt.h"

namespace engine {
namespace {

std::map<std::filesystem::path, std::shared_ptr<Texture>>& Cache() {
    static std::map<std::filesystem::path, std::shared_ptr<Texture>> cache;
    return cache;
}

std::map<std::filesystem::path, std::shared_ptr<VectorArt>>& VectorCache() {
    static std::map<std::filesystem::path, std::shared_ptr<VectorArt>> cache;
    return cache;
}

}  // namespace

std::shared_ptr<VectorArt> TextureCache::GetVector(const std::filesystem::path& file) {
    auto& cache = VectorCache();
    if (auto it = cache.find(file); it != cache.end()) return it->second;
    auto art = VectorArt::Open(file);
    // A null result is not stored, so a raster file or an unreadable SVG is examined again on each
    // request.
    if (art) cache.emplace(file, art);
    return art;
}

std::shared_ptr<Texture> TextureCache::Get(const std::filesystem::path& file) {
    auto& cache = Cache();
    if (auto it = cache.find(file); it != cache.end()) return it->second;
    auto texture = Texture::LoadFile(file);
    if (texture) cache.emplace(file, texture);
    return texture;
}

// Lists the keys of both maps in path order. Paths that failed to load are in neither map and so
// do not appear.
std::vector<std::filesystem::path> TextureCache::OpenedFiles() {
    std::vector<std::filesystem::path> files;
    for (const auto& [file, texture] : Cache()) files.push_back(file);
    for (const auto& [file, art] : VectorCache()) files.push_back(file);
    std::sort(files.begin(), files.end());
    return files;
}

// Objects still held elsewhere survive this; the next request for their path loads a separate one.
void TextureCache::Clear() {
    Cache().clear();
    VectorCache().clear();
}

}  // namespace engine
