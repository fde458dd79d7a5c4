/*
 * Builds sprites from textures or vector art and caches the ones loaded by resource path. Load
 * finds the file, then FromFile tries it as vector art before decoding it as a raster texture. A
 * raster sprite draws from its fixed texture, while a vector sprite asks its art for pixels that
 * fit the size shown. Texture and art are shared, so several sprites can use one picture.
 */
#include "platform/render/Sprite.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "platform/io/Resources.h"
#include "platform/render/Texture.h"
#include "platform/render/TextureCache.h"
#include "platform/render/VectorArt.h"

namespace engine {
namespace {

std::map<std::string, std::shared_ptr<Sprite>, std::less<>>& Cache() {
    static std::map<std::string, std::shared_ptr<Sprite>, std::less<>> cache;
    return cache;
}

std::shared_ptr<Sprite> FromFile(const std::filesystem::path& file) {
    // GetVector gives null for a raster file and for an SVG without a usable declared size; both
    // then go through the ordinary decoder.
    if (auto art = TextureCache::GetVector(file)) return Sprite::FromVector(std::move(art), file.stem().string());
    auto texture = TextureCache::Get(file);
    if (!texture) return nullptr;
    return Sprite::Create(texture, {}, {0.5f, 0.5f}, Sprite::kDefaultPixelsPerUnit, file.stem().string());
}

}  // namespace

Sprite::Sprite(std::shared_ptr<Texture> texture, Rect rect, Vec2 pivot, float pixelsPerUnit, std::string name)
    : texture_(std::move(texture)), rect_(rect), pivot_(pivot), pixelsPerUnit_(pixelsPerUnit), name_(std::move(name)) {}

Sprite::Sprite(std::shared_ptr<VectorArt> art, std::string name)
    : rect_{0, 0, art->NativeSize().x, art->NativeSize().y},
      pivot_{0.5f, 0.5f},
      pixelsPerUnit_(kDefaultPixelsPerUnit),
      name_(std::move(name)) {
    // Moved in the body, not in the initialiser list: members initialise in declaration order,
    // art_ before rect_, so an earlier move would leave rect_ reading an empty pointer.
    art_ = std::move(art);
}

std::shared_ptr<Sprite> Sprite::FromVector(std::shared_ptr<VectorArt> art, std::string name) {
    if (!art) return nullptr;
    return std::shared_ptr<Sprite>(new Sprite(std::move(art), std::move(name)));
}

const std::shared_ptr<Texture>& Sprite::SharedTexture() const {
    // Fills the mutable texture_ from a const call. If rasterising fails it stays null, and the
    // next call tries again.
    if (!texture_ && art_) texture_ = art_->Native();
    return texture_;
}

// Raster sprites ignore both arguments. For vector art the rectangle returned spans the texture
// just chosen, whose size can differ from rect_, so callers must take texture and rectangle
// together.
Sprite::Shown Sprite::ForShownSize(Vec2 shown, bool exact) {
    if (!art_) return {texture_.get(), rect_, false};
    const int width = static_cast<int>(std::lround(shown.x));
    const int height = static_cast<int>(std::lround(shown.y));
    // Pictures shown at their own size share the native rasterisation.
    if (texture_ && width == texture_->Width() && height == texture_->Height())
        return {texture_.get(), rect_, false};
    bool approximate = false;
    shownTexture_ = art_->At(width, height, exact, &approximate);
    // Null here means a failed rasterisation or, with approximate set, one still being made in the
    // background.
    if (!shownTexture_) return {nullptr, {}, approximate};
    const Rect rect{0, 0, static_cast<float>(shownTexture_->Width()), static_cast<float>(shownTexture_->Height())};
    return {shownTexture_.get(), rect, approximate};
}

void Sprite::Prefetch(Vec2 shown) {
    if (art_) art_->Prefetch(static_cast<int>(std::lround(shown.x)), static_cast<int>(std::lround(shown.y)));
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, Rect rect, Vec2 pivot, float pixelsPerUnit,
                                       std::string name) {
    if (!texture) return nullptr;
    // The default Rect{} has no area and so selects the whole texture.
    if (rect.width <= 0 || rect.height <= 0)
        rect = Rect{0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
    if (pixelsPerUnit <= 0) pixelsPerUnit = kDefaultPixelsPerUnit;
    if (name.empty()) name = texture->Name();
    return std::shared_ptr<Sprite>(new Sprite(std::move(texture), rect, pivot, pixelsPerUnit, std::move(name)));
}

std::shared_ptr<Sprite> Sprite::Load(std::string_view path) {
    const auto file = Resources::FindFile(path, {".svg", ".png"});
    if (!file) {
        spdlog::debug("no picture at {}", path);
        return nullptr;
    }
    // Keyed by the file found, so a change of resource folders never hands out a stale picture.
    auto& cache = Cache();
    const std::string key = file->string();
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    auto sprite = FromFile(*file);
    // Only successes are kept, so a file that could not be loaded is tried again on the next Load.
    if (sprite) cache.emplace(key, sprite);
    return sprite;
}

std::vector<std::shared_ptr<Sprite>> Sprite::LoadAll(std::string_view folder) {
    std::vector<std::shared_ptr<Sprite>> out;
    std::string prefix(folder);
    if (!prefix.empty() && prefix.back() != '/') prefix += '/';
    for (const auto& file : Resources::ListFolder(folder, {".svg", ".png"})) {
        // Goes back through Load by name without extension, so these sprites are the cached ones,
        // and two files with one stem can resolve to the same sprite.
        auto sprite = Load(prefix + file.stem().string());
        // The same name can exist as .svg and .png, or under two resource roots.
        if (sprite && std::find(out.begin(), out.end(), sprite) == out.end()) out.push_back(sprite);
    }
    return out;
}

// Bypasses both the sprite cache and TextureCache: each call decodes the file again and gives a
// new sprite.
std::shared_ptr<Sprite> Sprite::LoadFile(std::string_view address, Vec2 pivot) {
    constexpr std::string_view scheme = "file://";
    if (address.starts_with(scheme)) address.remove_prefix(scheme.size());
    auto texture = Texture::LoadFile(std::filesystem::path(std::string(address)));
    if (!texture) return nullptr;
    return Create(texture, {}, pivot);
}

// Drops only the cache's references; sprites held elsewhere live on, but a later Load makes new
// ones.
void Sprite::ClearCache() { Cache().clear(); }

}  // namespace engine
