#include "platform/render/Sprite.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <map>

#include "platform/io/Resources.h"
#include "platform/render/Texture.h"
#include "platform/render/TextureCache.h"

namespace engine {
namespace {

std::map<std::string, std::shared_ptr<Sprite>, std::less<>>& Cache() {
    static std::map<std::string, std::shared_ptr<Sprite>, std::less<>> cache;
    return cache;
}

std::shared_ptr<Sprite> FromFile(const std::filesystem::path& file) {
    auto texture = TextureCache::Get(file);
    if (!texture) return nullptr;
    return Sprite::Create(texture, {}, {0.5f, 0.5f}, Sprite::kDefaultPixelsPerUnit, file.stem().string());
}

}  // namespace

Sprite::Sprite(std::shared_ptr<Texture> texture, Rect rect, Vec2 pivot, float pixelsPerUnit, std::string name)
    : texture_(std::move(texture)), rect_(rect), pivot_(pivot), pixelsPerUnit_(pixelsPerUnit), name_(std::move(name)) {}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, Rect rect, Vec2 pivot, float pixelsPerUnit,
                                       std::string name) {
    if (!texture) return nullptr;
    if (rect.width <= 0 || rect.height <= 0)
        rect = Rect{0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
    if (pixelsPerUnit <= 0) pixelsPerUnit = kDefaultPixelsPerUnit;
    if (name.empty()) name = texture->Name();
    return std::shared_ptr<Sprite>(new Sprite(std::move(texture), rect, pivot, pixelsPerUnit, std::move(name)));
}

std::shared_ptr<Sprite> Sprite::Load(std::string_view path) {
    auto& cache = Cache();
    if (auto it = cache.find(path); it != cache.end()) return it->second;
    const auto file = Resources::FindFile(path, {".svg", ".png"});
    if (!file) {
        spdlog::debug("no picture at {}", path);
        return nullptr;
    }
    auto sprite = FromFile(*file);
    if (sprite) cache.emplace(std::string(path), sprite);
    return sprite;
}

std::vector<std::shared_ptr<Sprite>> Sprite::LoadAll(std::string_view folder) {
    std::vector<std::shared_ptr<Sprite>> out;
    std::string prefix(folder);
    if (!prefix.empty() && prefix.back() != '/') prefix += '/';
    for (const auto& file : Resources::ListFolder(folder, {".svg", ".png"})) {
        auto sprite = Load(prefix + file.stem().string());
        // The same name can exist as .svg and .png, or under two resource roots.
        if (sprite && std::find(out.begin(), out.end(), sprite) == out.end()) out.push_back(sprite);
    }
    return out;
}

std::shared_ptr<Sprite> Sprite::LoadFile(std::string_view address, Vec2 pivot) {
    constexpr std::string_view scheme = "file://";
    if (address.starts_with(scheme)) address.remove_prefix(scheme.size());
    auto texture = Texture::LoadFile(std::filesystem::path(std::string(address)));
    if (!texture) return nullptr;
    return Create(texture, {}, pivot);
}

void Sprite::ClearCache() { Cache().clear(); }

}  // namespace engine
