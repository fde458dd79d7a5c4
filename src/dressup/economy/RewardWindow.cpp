/*
 * Shows what the player has won, either as a suit card or as a plain icon. Current finds the
 * window through the view manager, OnOpen fills and plays it, and IsOpen reads its state from the
 * close button's registration.
 */
#include "dressup/economy/RewardWindow.h"

#include "app/loading/TextManager.h"
#include "app/views/ResourcesManager.h"
#include "app/views/ReturnButton.h"
#include "app/views/ViewMamager.h"
#include "platform/core/Node.h"

namespace dressup {

// Returns null without a view manager or a reward window, so callers must check the result.
RewardWindow* RewardWindow::Current() {
    app::ViewMamager* views = app::ViewMamager::instance.Get();
    if (views == nullptr || !views->RewardWindow_) return nullptr;
    return views->RewardWindow_->GetComponent<RewardWindow>();
}

void RewardWindow::Start() {
    if (CongratulationsText)
        CongratulationsText->SetText(app::TextManager::Instance()(kCongratulationsText, CongratulationsText.Get()));
    if (CongratulationsImage)
        CongratulationsImage->SetSprite(app::ResourcesManager::Instance().LoadImage(kCongratulationsSprite));
}

// The suit decides which display is used: with one, the card is shown and the icon argument is
// ignored.
void RewardWindow::OnOpen(std::shared_ptr<engine::Sprite> icon, std::shared_ptr<TaoJsonObject> suit) {
    if (suitCard) {
        suitCard->GetNode()->SetActive(suit != nullptr);
        if (suit) suitCard->SetSingle(*suit);
    }
    if (rewardIcon) {
        rewardIcon->GetNode()->SetActive(suit == nullptr);
        if (!suit) rewardIcon->SetSprite(std::move(icon));
    }
    windowTween.PlayForward();
    auto* back = closeButton ? closeButton->GetComponent<app::ReturnButton>() : nullptr;
    // A window opened again while still open changes its content but is not registered twice.
    if (back != nullptr && !back->IsRegistered()) back->Register();
}

bool RewardWindow::IsOpen() const {
    auto* back = closeButton ? closeButton->GetComponent<app::ReturnButton>() : nullptr;
    return back != nullptr && back->IsRegistered();
}

}  // namespace dressup
