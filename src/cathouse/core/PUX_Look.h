#pragma once

#include <memory>
#include <string>

#include "app/views/Palette.h"
#include "platform/core/Math.h"
#include "platform/render/Font.h"
#include "platform/ui/Text.h"

namespace PUX_Cat {

// The cat house's colours (from the palette), and the font of the loaded language.
class PUX_Look {
public:
    static constexpr engine::Color kInk = app::ui::kBark;
    static constexpr engine::Color kCream = app::ui::kMilk;
    static constexpr engine::Color kHoney = app::ui::kHoney;
    static constexpr engine::Color kMint = app::ui::kLeaf;
    static constexpr engine::Color kRose = app::ui::kPeony;
    static constexpr engine::Color kSky = app::ui::kSky;
    static constexpr engine::Color kDim = app::ui::kDim;

    // The Chinese font for both Chinese tables, the Latin one otherwise.
    static std::shared_ptr<engine::Font> LanguageFont();
    // Sets the text of `number` from the language table, in the language's font.
    static void SetText(engine::Text* text, int number);
};

}  // namespace PUX_Cat
