/*
 * Edits one line of UTF-8 text while the field is selected. Clicks and selection start the edit;
 * each OnUpdateSelected then feeds typed text and keys through Append and Backspace into SetText,
 * which refreshes the label and signals the change. Return, deselection and disabling all end in
 * DeactivateInputField.
 */
#include "platform/ui/InputField.h"

#include "platform/core/Node.h"
#include "platform/core/Time.h"
#include "platform/render/Input.h"
#include "platform/render/RenderBackend.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Text.h"

namespace engine {
namespace {

// UTF-8 bytes of the form 10xxxxxx continue a character begun earlier.
bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

std::size_t CodePoints(const std::string& s) {
    std::size_t n = 0;
    for (char c : s)
        if (!IsContinuationByte(c)) ++n;
    return n;
}

}  // namespace

void InputField::Start() { ShowText(); }

void InputField::SetText(std::string value) {
    if (value == text_) return;
    text_ = std::move(value);
    ShowText();
    onValueChanged.Emit(text_);
}

void InputField::ActivateInputField() {
    if (EventSystem* es = EventSystem::Current()) es->SetSelectedGameObject(GetNode());
    // Selecting may come back here through OnSelect; this check lets only one of the two calls
    // start text input.
    if (focused_ || !IsInteractable()) return;
    focused_ = true;
    if (RenderBackend* backend = RenderBackend::Current()) backend->StartTextInput();
    ShowText();
}

void InputField::DeactivateInputField() {
    // Several paths can end the same edit; this check makes onEndEdit fire once.
    if (!focused_) return;
    focused_ = false;
    if (RenderBackend* backend = RenderBackend::Current()) backend->StopTextInput();
    ShowText();
    onEndEdit.Emit(text_);
}

void InputField::OnPointerClick(PointerEventData&) { ActivateInputField(); }

void InputField::OnSelect(PointerEventData&) { ActivateInputField(); }

void InputField::OnDeselect(PointerEventData&) { DeactivateInputField(); }

void InputField::OnDisable() {
    Selectable::OnDisable();
    DeactivateInputField();
}

void InputField::OnUpdateSelected(PointerEventData&) {
    if (!focused_) return;
    if (!Input::InputString().empty()) Append(Input::InputString());
    if (Input::GetKeyDown(KeyCode::Backspace)) Backspace();
    if (Input::GetKeyDown(KeyCode::Return)) {
        if (EventSystem* es = EventSystem::Current()) es->SetSelectedGameObject(nullptr);
        // Does nothing if the deselection already ended the edit; needed when there is no event
        // system.
        DeactivateInputField();
        return;
    }
    ShowText();
}

void InputField::Append(const std::string& typed) {
    std::string next = text_;
    for (std::size_t i = 0; i < typed.size();) {
        std::size_t len = 1;
        while (i + len < typed.size() && IsContinuationByte(typed[i + len])) ++len;
        // The limit counts code points, not bytes; input beyond it is dropped.
        if (characterLimit > 0 && CodePoints(next) >= static_cast<std::size_t>(characterLimit)) break;
        if (typed[i] != '\n' && typed[i] != '\r') next.append(typed, i, len);
        i += len;
    }
    SetText(std::move(next));
}

void InputField::Backspace() {
    if (text_.empty()) return;
    std::string next = text_;
    std::size_t end = next.size() - 1;
    while (end > 0 && IsContinuationByte(next[end])) --end;
    // Cuts from the last character's lead byte, so a multi-byte character goes as a whole.
    next.erase(end);
    SetText(std::move(next));
}

void InputField::ShowText() {
    if (Graphic* p = placeholder.Get()) p->SetEnabled(text_.empty() && !focused_);
    Text* label = textComponent.Get();
    if (label == nullptr) return;
    // A caret that blinks twice a second while typing.
    const bool caret = focused_ && static_cast<int>(Time::unscaledTime * 2.0f) % 2 == 0;
    // The caret exists only in the label, not in text_. At 3.2 s, 6 is even and it shows; at 3.6
    // s, 7 is odd and it hides.
    label->SetText(caret ? text_ + "|" : text_);
}

}  // namespace engine
