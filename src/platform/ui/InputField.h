#pragma once

#include <string>

#include "platform/core/Ref.h"
#include "platform/core/Signal.h"
#include "platform/ui/Selectable.h"

namespace engine {

class Graphic;
class Text;

// A one-line text box. Clicking it starts typing (SDL text input); typed text, Backspace and
// Return are read while it is selected. Return or a press elsewhere ends the edit.
class InputField : public Selectable, public IPointerClickHandler, public ISelectHandler, public IDeselectHandler,
                   public IUpdateSelectedHandler {
public:
    Ref<Text> textComponent;
    Ref<Graphic> placeholder;
    // Maximum number of characters; 0 for no limit.
    int characterLimit = 0;
    Signal<const std::string&> onValueChanged;
    Signal<const std::string&> onEndEdit;

    const std::string& GetText() const { return text_; }
    void SetText(std::string value);
    bool IsFocused() const { return focused_; }
    void ActivateInputField();
    void DeactivateInputField();

    void Start() override;
    void OnPointerClick(PointerEventData& eventData) override;
    void OnSelect(PointerEventData& eventData) override;
    void OnDeselect(PointerEventData& eventData) override;
    void OnUpdateSelected(PointerEventData& eventData) override;
    void OnDisable() override;

private:
    void Append(const std::string& typed);
    void Backspace();
    void ShowText();

    std::string text_;
    bool focused_ = false;
};

}  // namespace engine
