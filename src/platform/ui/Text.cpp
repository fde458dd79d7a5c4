/*
 * Measures, fits and draws a label. Layout asks for the preferred sizes in canvas units, while
 * Draw works in screen pixels and scales the result back. Field changes reach layout through the
 * hash from ShapeOf, and text changes through SetText. Measuring a wrapped height means rendering
 * the text, hence the memo in PreferredHeight.
 */
#include "platform/ui/Text.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "platform/render/Painter.h"
#include "platform/render/TextRasterizer.h"
#include "platform/core/TreeVersion.h"
#include "platform/render/Texture.h"
#include "platform/ui/RectTransform.h"

namespace engine {
namespace {

// Anchors are numbered row by row, three to a row, so the remainder is the column: MiddleRight is
// 5, and 5 % 3 = 2 gives Right.
HorizontalAlign AlignOf(TextAnchor anchor) {
    switch (static_cast<int>(anchor) % 3) {
        case 1: return HorizontalAlign::Center;
        case 2: return HorizontalAlign::Right;
        default: return HorizontalAlign::Left;
    }
}

// Height of `text` wrapped to `width` pixels at `size`.
float WrappedHeight(Font& font, const std::string& text, int size, int width) {
    TTF_Font* face = font.AtSize(size);
    if (face == nullptr || text.empty()) return 0;
    // The surface is rendered just to read its height. A wrap length of 0 breaks lines at newlines
    // only.
    SDL_Surface* probe = TTF_RenderUTF8_Blended_Wrapped(face, text.c_str(), SDL_Color{255, 255, 255, 255},
                                                        static_cast<Uint32>(std::max(0, width)));
    if (probe == nullptr) return 0;
    const float h = static_cast<float>(probe->h);
    SDL_FreeSurface(probe);
    return h;
}

}  // namespace

Text::Text() { color = Color{50 / 255.0f, 50 / 255.0f, 50 / 255.0f, 1}; }

// The text is left out because SetText marks the layout itself, and the alignment because it moves
// the text without resizing it.
std::size_t Text::ShapeOf(const Component& component) {
    const auto& text = static_cast<const Text&>(component);
    std::size_t shape = std::hash<const void*>{}(text.font.get());
    for (const int field : {text.fontSize, static_cast<int>(text.horizontalOverflow),
                            static_cast<int>(text.resizeTextForBestFit), text.resizeTextMinSize, text.resizeTextMaxSize})
        shape = shape * 31 + static_cast<std::size_t>(field);
    return shape;
}

Font* Text::UsedFont() const {
    if (font) return font.get();
    auto shared = Font::Default();
    return shared.get();
}

void Text::SetText(std::string value) {
    // Setting the same text again must not cause a new layout.
    if (value == text_) return;
    text_ = std::move(value);
    // Fitters and layout groups size from the text.
    if (Node* node = GetNode()) node->MarkLayoutChanged();
    else TreeVersion::Bump();
}

float Text::PreferredWidth() const {
    Font* f = UsedFont();
    return f ? f->MeasureWidth(text_, fontSize) : 0;
}

float Text::PreferredHeight() const {
    Font* f = UsedFont();
    if (f == nullptr) return 0;
    const int wrap = horizontalOverflow == HorizontalOverflow::Wrap ? static_cast<int>(LocalRect().width) : 0;
    HeightMemo& memo = heightMemo_;
    // The memo must compare whatever the height depends on; a new input to WrappedHeight needs a
    // field here too.
    if (memo.font != f || memo.size != fontSize || memo.wrap != wrap || memo.text != text_)
        memo = {text_, f, fontSize, wrap, WrappedHeight(*f, text_, fontSize, wrap)};
    return memo.height;
}

// Tries sizes from the largest down, rendering at each step when wrapping. The minimum is returned
// untested, so with 10 and 40 the sizes 40 to 11 are tried and 10 may still overflow.
int Text::FittedSize(float width, float height) const {
    Font* f = UsedFont();
    int size = std::max(resizeTextMaxSize, 1);
    const int minimum = std::max(1, std::min(resizeTextMinSize, size));
    while (f && size > minimum) {
        const int wrap = horizontalOverflow == HorizontalOverflow::Wrap ? static_cast<int>(width) : 0;
        // Wrapped text is taken to fit the width, leaving the height to decide.
        const bool fitsWidth = wrap > 0 || f->MeasureWidth(text_, size) <= width;
        if (fitsWidth && WrappedHeight(*f, text_, size, wrap) <= height) break;
        --size;
    }
    return size;
}

void Text::Draw(Painter& painter, const Affine2D& m, float alpha) {
    Font* f = UsedFont();
    if (f == nullptr || text_.empty()) return;
    const Rect rect = LocalRect();
    // Using c and d together keeps the scale the same when the node is rotated.
    const float scale = std::hypot(m.c, m.d);
    if (scale <= 0) return;
    const int size = resizeTextForBestFit ? FittedSize(rect.width, rect.height) : fontSize;
    // Size 14 at scale 1.5 is rasterised at 21 pixels.
    const int pixelSize = static_cast<int>(std::lround(static_cast<float>(size) * scale));
    if (pixelSize < 1) return;
    // At least 1, because 0 stands for no wrapping.
    const int wrap =
        horizontalOverflow == HorizontalOverflow::Wrap ? std::max(1, static_cast<int>(std::floor(rect.width * scale))) : 0;
    auto texture = TextRasterizer::Render(*f, pixelSize, text_, wrap, AlignOf(alignment));
    if (!texture) return;
    const float w = static_cast<float>(texture->Width()) / scale;
    const float h = static_cast<float>(texture->Height()) / scale;
    const float column = AnchorColumn(alignment);
    const float row = AnchorRow(alignment);
    // The anchor shares out the spare space, with y growing upwards. In a 100 by 40 rectangle, a
    // 60 by 10 text at UpperCenter starts 20 from the left and 30 from the bottom.
    const Rect local{rect.x + (rect.width - w) * column, rect.y + rect.height - h - (rect.height - h) * row, w, h};
    painter.DrawTexture(*texture, Rect{0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())},
                        m, local, DrawColor(alpha));
}

}  // namespace engine
