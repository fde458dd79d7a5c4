/*
 * Keeps a text sticker's label, input field and record in step. Text from a style or from typing
 * is filtered by Printable; what the field reports as changed goes into the record's saveText, and
 * FitLabel then chooses a font and size for it. Moves and turns are written to the content node
 * and the record together. Awake registers the sticker in _instance, through which other
 * components reach it.
 */
#include "dressup/wardrobe/FontItem.h"

#include <spdlog/spdlog.h>

#include <cmath>
#include <string_view>

#include "dressup/wardrobe/ItemFactory.h"
#include "platform/core/Node.h"

namespace dressup {
namespace {

// Chinese, Japanese and Latin letters alike: the fallback when the chosen font lacks a character.
constexpr const char* kFallbackFont = "ChineseFont";
// FitLabel takes the first size that fits, so these must stay in descending order. The last one
// also serves when nothing fits.
constexpr int kSizes[] = {88, 72, 60, 50, 42, 36, 30, 26};
constexpr float kWrapFill = 0.8f;

std::shared_ptr<engine::Font> Fallback() { return engine::Font::Load(std::string("Font/") + kFallbackFont); }

// The next code point of `text` from `at`; its byte length in `length` (0 at the end, and the
// bytes of a broken sequence are skipped one at a time with code point 0).
char32_t NextCodePoint(std::string_view text, std::size_t at, std::size_t& length) {
    length = 0;
    if (at >= text.size()) return 0;
    const auto lead = static_cast<unsigned char>(text[at]);
    // The lead byte's high bits give the sequence length: 0xE4 >> 4 is 0xE, so 3 bytes. A stray
    // continuation byte such as 0x80 matches no pattern and gives 0.
    std::size_t size = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    // Set before the checks that can fail, so a broken sequence still moves the caller's loop on
    // by one byte; with 0 it would never end.
    length = 1;
    if (size == 0 || at + size > text.size()) return 0;
    // Keeps only the payload bits of the lead byte. For 3 bytes the mask is 0xFF >> 4 = 0x0F, so
    // E4 B8 AD starts as 4, becomes 0x138 and ends as 0x4E2D.
    char32_t code = size == 1 ? lead : lead & (0xFF >> (size + 1));
    for (std::size_t i = 1; i < size; ++i) {
        const auto next = static_cast<unsigned char>(text[at + i]);
        if ((next & 0xC0) != 0x80) return 0;
        code = (code << 6) | (next & 0x3F);
    }
    length = size;
    return code;
}

bool IsControl(char32_t code) {
    // Besides the low controls, tab and newline among them, this covers DEL and the C1 range, the
    // line and paragraph separators and the byte order mark.
    return code < 0x20 || (code >= 0x7F && code <= 0x9F) || code == 0x2028 || code == 0x2029 || code == 0xFEFF;
}

bool Draws(engine::Font* font, char32_t code) { return font != nullptr && font->HasGlyph(code); }

}  // namespace

void FontItem::Awake() {
    _instance = this;
    if (!inputField) return;
    inputField->characterLimit = kMaxCharacters;
    inputField->onValueChanged.Connect([self = engine::Ref<FontItem>(this)](const std::string& text) {
        if (self) self->OnTextChanged(text);
    });
}

void FontItem::OnDestroy() {
    // Another sticker may have registered since; its entry must stay.
    if (_instance == this) _instance = nullptr;
}

engine::RectTransform* FontItem::Content() const {
    engine::Node* content = GetNode()->GetChild(0);
    return content ? content->GetComponent<engine::RectTransform>() : nullptr;
}

void FontItem::SetEnable(bool show) {
    if (engine::RectTransform* content = Content()) content->GetNode()->SetActive(show);
    if (!show && inputField) inputField->DeactivateInputField();
}

void FontItem::ChangeToSaveData(const FontJsonObejct& style) {
    // The font comes first because Printable below filters the text against chosen_.
    SetFont(style.fontName);
    TurnTo(style.zRot);
    myFontJsonObejct.FontType = style.FontType;
    myFontJsonObejct.iconName = style.iconName;
    if (inputField) inputField->SetText(Printable(style.saveText, chosen_.get()));
    // Needed even when the text stays the same, since the new font can change which size fits.
    FitLabel();
}

void FontItem::CreateInit(const FontJsonObejct& style) {
    SetFont(style.fontName);
    if (engine::RectTransform* content = Content()) {
        content->SetAnchoredPosition({style.xPos, style.yPos});
        myFontJsonObejct.xPos = style.xPos;
        myFontJsonObejct.yPos = style.yPos;
    }
    TurnTo(style.zRot);
    FitLabel();
}

void FontItem::MoveBy(engine::Vec2 delta) {
    engine::RectTransform* content = Content();
    if (content == nullptr) return;
    const engine::Vec2 at = content->AnchoredPosition() + delta;
    content->SetAnchoredPosition(at);
    myFontJsonObejct.xPos = at.x;
    myFontJsonObejct.yPos = at.y;
}

void FontItem::TurnTo(float degrees) {
    if (engine::RectTransform* content = Content()) content->GetNode()->SetLocalEulerAngles({0, 0, degrees});
    myFontJsonObejct.zRot = degrees;
}

void FontItem::SetFont(const std::string& fontName) {
    auto font = ItemFactory::GetFontByName(fontName);
    // On failure both chosen_ and the recorded name stay as they were, so the record keeps naming
    // the font in use.
    if (!font) {
        spdlog::warn("sticker font {} is missing; the label keeps its font", fontName);
        return;
    }
    chosen_ = std::move(font);
    myFontJsonObejct.fontName = fontName;
}

std::string FontItem::Printable(const std::string& text, engine::Font* font) {
    const std::shared_ptr<engine::Font> fallback = Fallback();
    std::string out;
    int kept = 0;
    std::size_t length = 0;
    // The limit counts code points, not bytes: 40 Chinese characters of 3 bytes each keep all 120
    // bytes.
    for (std::size_t at = 0; at < text.size() && kept < kMaxCharacters; at += length) {
        const char32_t code = NextCodePoint(text, at, length);
        if (code == 0 || IsControl(code)) continue;
        if (!Draws(font, code) && !Draws(fallback.get(), code)) continue;
        out.append(text, at, length);
        ++kept;
    }
    return out;
}

void FontItem::OnTextChanged(const std::string& text) {
    const std::string printable = Printable(text, chosen_.get());
    // Text that needed cleaning is put back into the field and not saved by this call. A call with
    // the cleaned text passes this test, because filtering it again changes nothing, and that call
    // saves it.
    if (printable != text && inputField) {
        inputField->SetText(printable);
        return;
    }
    myFontJsonObejct.saveText = printable;
    FitLabel();
}

void FontItem::FitLabel() {
    engine::Text* label = fontText.Get();
    if (label == nullptr) return;
    std::shared_ptr<engine::Font> font = chosen_;
    const std::string& text = myFontJsonObejct.saveText;
    std::size_t length = 0;
    // One character the font lacks moves the whole label to the fallback font. If the fallback
    // cannot be loaded either, `font` is null, the loop ends, and the label keeps its font at the
    // smallest size.
    for (std::size_t at = 0; font && at < text.size(); at += length)
        if (!Draws(font.get(), NextCodePoint(text, at, length))) font = Fallback();
    if (font) label->font = font;
    label->fontSize = kSizes[std::size(kSizes) - 1];
    for (int size : kSizes) {
        if (!font) break;
        // A line height of 60 gives floor(220 / 60) = 3 lines, so the text may measure up to 600 *
        // 3 * 0.8 = 1440 units. The "|" added to the measured text leaves room for a caret.
        const float lines = std::floor(kLabelSize.y / font->LineHeight(size));
        // Wrapping at word ends leaves part of each line empty.
        if (lines >= 1 && font->MeasureWidth(text + "|", size) <= kLabelSize.x * lines * kWrapFill) {
            label->fontSize = size;
            break;
        }
    }
}

}  // namespace dressup
