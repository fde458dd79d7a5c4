#include "platform/render/TextureCache.h"

#include <map>

#include "platform/render/Texture.h"

namespace engine {
namespace {

std::map<std::filesystem::path, std::shared_ptr<Texture>>& Cache() {
    static std::map<std::filesystem::path, std::shared_ptr<Texture>> cache;
    return cache;
}

}  // namespace

std::shared_ptr<Texture> TextureCache::Get(const std::filesystem::path& file) {
    auto& cache = Cache();
    if (auto it = cache.find(file); it != cache.end()) return it->second;
    auto texture = Texture::LoadFile(file);
    if (texture) cache.emplace(file, texture);
    return texture;
}

void TextureCache::Clear() { Cache().clear(); }

}  // namespace engine
