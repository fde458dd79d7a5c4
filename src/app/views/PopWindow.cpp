/*
 * Both OnOpen forms activate the window, fill in the text and start the fade, whose end calls
 * Hide. Reopening during a fade replaces the pending Hide, and a missing animator or state hides
 * the window at once.
 */
#include "app/views/PopWindow.h"

#include "app/loading/TextManager.h"
#include "app/views/AnimatorHelper.h"

namespace app {

void PopWindow::OnOpen(int number) {
    GetNode()->SetActive(true);
    if (TipText) TipText->SetText(TextManager::Instance()(number, TipText.Get()));
    Show();
}

void PopWindow::OnOpen(const std::string& text) {
    GetNode()->SetActive(true);
    if (TipText) {
        if (auto font = TextManager::Instance().CurrentFont) TipText->font = font;
        TipText->SetText(text);
    }
    Show();
}

void PopWindow::Show() {
    AnimatorHelper::Play(showAnimator.Get(), kFadeState, AnimatorCallback::Of<&PopWindow::Hide>(this));
    // Advancing by zero applies the fade's first pose now, so the previous pose is not seen for a
    // frame.
    if (showAnimator) showAnimator->Advance(0);
}

void PopWindow::Hide() { GetNode()->SetActive(false); }

}  // namespace app
