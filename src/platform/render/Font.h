#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

typedef struct _TTF_Font TTF_Font;

namespace engine {

// A typeface by resource path ("Font/EnglishFont"), opened through SDL2_ttf at each pixel size it
// is drawn at.
class Font {
public:
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // A font file under the resources (.ttf, .ttc, .otf), else the system font the name stands
    // for ("Font/EnglishFont": DejaVu Sans, "Font/ChineseFont": WenQuanYi Micro Hei,
    // "Font/SerifFont": DejaVu Serif Bold, "Font/BoldFont": DejaVu Sans Bold). Null when neither
    // exists.
    static std::shared_ptr<Font> Load(std::string_view path);
    // "Font/EnglishFont".
    static std::shared_ptr<Font> Default();
    static void ClearCache();

    const std::string& Name() const { return name_; }
    const std::filesystem::path& File() const { return file_; }
    // The face opened at `pixelSize`; null when the file cannot be opened.
    TTF_Font* AtSize(int pixelSize);
    // Width in pixels of the widest line of `text` at `pixelSize`.
    float MeasureWidth(std::string_view text, int pixelSize);
    float LineHeight(int pixelSize);
    // Whether the typeface draws `codePoint` (false when the file cannot be opened).
    bool HasGlyph(char32_t codePoint);

private:
    Font(std::string name, std::filesystem::path file) : name_(std::move(name)), file_(std::move(file)) {}

    std::string name_;
    std::filesystem::path file_;
    std::map<int, TTF_Font*> faces_;
};

}  // namespace engine
