#pragma once

#include <memory>
#include <string>

namespace engine {

class Font;
class Texture;

enum class HorizontalAlign { Left, Center, Right };

// Turns a string into an antialiased white texture (tinted when drawn). Results are cached by
// font, size, text, wrap width and alignment, so unchanged labels cost nothing per frame.
class TextRasterizer {
public:
    // `wrapWidth` 0 breaks lines only at '\n'. Null for empty text or a font that cannot open.
    static std::shared_ptr<Texture> Render(Font& font, int pixelSize, const std::string& text, int wrapWidth,
                                           HorizontalAlign align);
    static void Clear();
};

}  // namespace engine
