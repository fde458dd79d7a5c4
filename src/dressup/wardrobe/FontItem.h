#pragma once

#include <memory>
#include <string>

#include "dressup/data/FontJsonObejct.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/render/Font.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace dressup {

// The text sticker of the dressing view. Its content (child 0) holds the label the player types
// into; it is moved and turned by touch and hidden by its delete button.
class FontItem : public engine::Component {
public:
    static inline engine::Ref<FontItem> _instance;
    // Longer text is cut here: the sticker stays readable and its picture small.
    static constexpr int kMaxCharacters = 40;
    // The label's size in canvas units, which the text is fitted into.
    static constexpr engine::Vec2 kLabelSize{600, 220};

    engine::Ref<engine::Text> fontText;
    engine::Ref<engine::InputField> inputField;
    // The sticker as it stands: font, place, turn and text.
    FontJsonObejct myFontJsonObejct;

    void Awake() override;
    void OnDestroy() override;

    // Shows or hides the sticker's content.
    void SetEnable(bool show);
    // The style's font, turn and text.
    void ChangeToSaveData(const FontJsonObejct& style);
    // The style's font, place and turn.
    void CreateInit(const FontJsonObejct& style);
    engine::RectTransform* Content() const;
    // Moves the content by `delta` canvas units; turns it to `degrees` about the viewing axis.
    void MoveBy(engine::Vec2 delta);
    void TurnTo(float degrees);

    // `text` without control characters and characters no sticker font draws, cut to
    // kMaxCharacters. Invalid UTF-8 is dropped.
    static std::string Printable(const std::string& text, engine::Font* font);

private:
    void SetFont(const std::string& fontName);
    void OnTextChanged(const std::string& text);
    // The font that draws the whole text and the largest size at which it fits the label.
    void FitLabel();

    std::shared_ptr<engine::Font> chosen_;
};

}  // namespace dressup
