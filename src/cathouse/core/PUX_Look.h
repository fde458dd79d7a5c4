#pragma once

#include <memory>
#include <string>

#include "platform/core/Math.h"
#include "platform/render/Font.h"
#include "platform/ui/Text.h"

namespace PUX_Cat {

// The cat house's colours, and the font of the loaded language.
class PUX_Look {
public:
    static constexpr engine::Color kInk = engine::Color::Hex(0x6B4A3A);
    static constexpr engine::Color kCream = engine::Color::Hex(0xFFF6E6);
    static constexpr engine::Color kHoney = engine::Color::Hex(0xFFC872);
    static constexpr engine::Color kMint = engine::Color::Hex(0xA8E0C8);
    static constexpr engine::Color kRose = engine::Color::Hex(0xF7A8B8);
    static constexpr engine::Color kSky = engine::Color::Hex(0xBFE3F7);
    static constexpr engine::Color kDim = engine::Color{0, 0, 0, 0.55f};

    // The Chinese font for both Chinese tables, the Latin one otherwise.
    static std::shared_ptr<engine::Font> LanguageFont();
    // Sets the text of `number` from the language table, in the language's font.
    static void SetText(engine::Text* text, int number);
};

}  // namespace PUX_Cat
