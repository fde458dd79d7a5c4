/*
 * Renders wrapped text in white through SDL_ttf and caches the texture under a key made of
 * everything that affects the pixels. Failures are not cached, so they are tried again on the next
 * call.
 */
#include "platform/render/TextRasterizer.h"

#include <SDL_ttf.h>
#include <spdlog/spdlog.h>

#include <unordered_map>

#include "platform/render/Font.h"
#include "platform/render/Texture.h"

namespace engine {
namespace {

// Reaching this many entries sets off a sweep; it is not a hard limit.
constexpr std::size_t kMaxEntries = 1024;

std::unordered_map<std::string, std::shared_ptr<Texture>>& Cache() {
    static std::unordered_map<std::string, std::shared_ptr<Texture>> cache;
    return cache;
}

int WrapAlignOf(HorizontalAlign align) {
    switch (align) {
        case HorizontalAlign::Center: return TTF_WRAPPED_ALIGN_CENTER;
        case HorizontalAlign::Right: return TTF_WRAPPED_ALIGN_RIGHT;
        default: return TTF_WRAPPED_ALIGN_LEFT;
    }
}

}  // namespace

std::shared_ptr<Texture> TextRasterizer::Render(Font& font, int pixelSize, const std::string& text, int wrapWidth,
                                                HorizontalAlign align) {
    if (text.empty()) return nullptr;
    std::string key = font.File().string();
    // The separator keeps neighbouring numbers apart, so size 1 with wrap 23 differs from size 12
    // with wrap 3. The text comes last, so nothing in it can run into the other fields.
    key += '\x1f' + std::to_string(pixelSize) + '\x1f' + std::to_string(wrapWidth) + '\x1f' +
           std::to_string(static_cast<int>(align)) + '\x1f' + text;
    auto& cache = Cache();
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    TTF_Font* face = font.AtSize(pixelSize);
    if (face == nullptr) return nullptr;
    // Alignment is a setting of the face, not an argument of the render call, so it has to be set
    // first.
    TTF_SetFontWrappedAlign(face, WrapAlignOf(align));
    SDL_Surface* surface =
        TTF_RenderUTF8_Blended_Wrapped(face, text.c_str(), SDL_Color{255, 255, 255, 255}, static_cast<Uint32>(wrapWidth));
    if (surface == nullptr) {
        spdlog::debug("cannot draw text: {}", TTF_GetError());
        return nullptr;
    }
    auto texture = Texture::FromSurface(surface, "Text");
    if (!texture) return nullptr;
    // A use count of 1 means only the cache holds the texture. Those still held elsewhere stay, so
    // the map can grow past kMaxEntries.
    if (cache.size() >= kMaxEntries) std::erase_if(cache, [](const auto& e) { return e.second.use_count() == 1; });
    cache.emplace(std::move(key), texture);
    return texture;
}

void TextRasterizer::Clear() { Cache().clear(); }

}  // namespace engine
