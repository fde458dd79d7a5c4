/*
 * Finds font files by resource path and opens them through SDL_ttf at the pixel sizes asked for.
 * There are two caches: Load shares one Font per path, and each Font keeps one open face per size.
 * The measuring methods get their face from AtSize, which starts SDL_ttf when first needed. Load
 * only checks that the file exists, so a damaged font shows up later, in AtSize.
 */
#include "platform/render/Font.h"

#include <SDL_ttf.h>
#include <spdlog/spdlog.h>

#include <algorithm>

#include "platform/io/Resources.h"

namespace engine {
namespace {

struct FontState {
    // The transparent comparator lets Load search with a string_view without building a string.
    std::map<std::string, std::shared_ptr<Font>, std::less<>> fonts;
    bool ttfStarted = false;
};

FontState& State() {
    static FontState s;
    return s;
}

// Used when the resources hold no file for the path. A path not listed here, including the one
// Default asks for, gets the plain sans font.
std::filesystem::path SystemFontFor(std::string_view path) {
    if (path == "Font/ChineseFont") return "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
    if (path == "Font/SerifFont") return "/usr/share/fonts/truetype/dejavu/DejaVuSerif-Bold.ttf";
    if (path == "Font/BoldFont") return "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
    return "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
}

bool StartTtf() {
    // SDL_ttf may already have been started elsewhere, in which case it is used as it is.
    if (State().ttfStarted || TTF_WasInit() > 0) return true;
    if (TTF_Init() != 0) {
        spdlog::error("cannot start the font system: {}", TTF_GetError());
        return false;
    }
    State().ttfStarted = true;
    return true;
}

}  // namespace

// Faces handed out by AtSize belong to the Font and become invalid here, so whoever uses one must
// keep the Font alive.
Font::~Font() {
    for (auto& [size, face] : faces_) TTF_CloseFont(face);
}

std::shared_ptr<Font> Font::Load(std::string_view path) {
    auto& fonts = State().fonts;
    if (auto it = fonts.find(path); it != fonts.end()) return it->second;
    auto file = Resources::FindFile(path, {".ttf", ".ttc", ".otf"});
    std::filesystem::path chosen = file ? *file : SystemFontFor(path);
    std::error_code ec;
    // A failure is not cached: a later Load of the same path searches, and warns, again.
    if (!std::filesystem::is_regular_file(chosen, ec)) {
        spdlog::warn("no font for {} (looked for {})", path, chosen.string());
        return nullptr;
    }
    std::shared_ptr<Font> font(new Font(std::string(path), chosen));
    fonts.emplace(std::string(path), font);
    return font;
}

std::shared_ptr<Font> Font::Default() { return Load("Font/EnglishFont"); }

// SDL2_ttf stays started: fonts still held by texts close their faces later.
void Font::ClearCache() { State().fonts.clear(); }

TTF_Font* Font::AtSize(int pixelSize) {
    // Clamped before the lookup, so sizes 600 and 512 share one face and 0 is opened as 1.
    pixelSize = std::clamp(pixelSize, 1, 512);
    if (auto it = faces_.find(pixelSize); it != faces_.end()) return it->second;
    if (!StartTtf()) return nullptr;
    TTF_Font* face = TTF_OpenFont(file_.c_str(), pixelSize);
    if (face == nullptr) {
        spdlog::warn("cannot open font {}: {}", file_.string(), TTF_GetError());
        return nullptr;
    }
    TTF_SetFontHinting(face, TTF_HINTING_LIGHT);
    faces_.emplace(pixelSize, face);
    return face;
}

float Font::MeasureWidth(std::string_view text, int pixelSize) {
    TTF_Font* face = AtSize(pixelSize);
    if (face == nullptr) return 0;
    int widest = 0;
    std::size_t start = 0;
    // Text ending in a newline brings `start` up to the size; that last pass sees an empty line
    // and leaves the loop.
    while (start <= text.size()) {
        const auto end = text.find('\n', start);
        // SDL_ttf needs a terminated string, which a slice of a string_view is not.
        const std::string line(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        int w = 0, h = 0;
        if (!line.empty() && TTF_SizeUTF8(face, line.c_str(), &w, &h) == 0) widest = std::max(widest, w);
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return static_cast<float>(widest);
}

// Probes at one fixed size, whose face then stays in the cache like the others.
bool Font::HasGlyph(char32_t codePoint) {
    constexpr int kProbeSize = 32;
    TTF_Font* face = AtSize(kProbeSize);
    return face != nullptr && TTF_GlyphIsProvided32(face, static_cast<Uint32>(codePoint)) != 0;
}

float Font::LineHeight(int pixelSize) {
    TTF_Font* face = AtSize(pixelSize);
    // Without a face the requested size stands in, so lines keep some height even though
    // MeasureWidth returns 0.
    return face ? static_cast<float>(TTF_FontLineSkip(face)) : static_cast<float>(pixelSize);
}

}  // namespace engine
