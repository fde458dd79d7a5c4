/*
 * Takes the rating prompt from the star tap to the reward. A tap locks the stars and lights the
 * chosen ones, and after a pause a low rating destroys the panel with a thank-you, while a high
 * one opens the store and merely hides the panel. The node has to survive the store trip, because
 * GetReward later brings it back with the confirmation panel, whose button records the rating and
 * destroys it.
 */
#include "dressup/economy/GoodHaoPing.h"

#include <cstddef>

#include "app/loading/TextManager.h"
#include "app/views/ViewMamager.h"
#include "dressup/data/Archive.h"
#include "dressup/economy/GoodTimeJudge.h"
#include "dressup/wardrobe/PlayerManager.h"
#include "platform/core/Node.h"

namespace dressup {
namespace {

engine::Node* StarMark(const engine::Ref<engine::Button>& star) {
    return star ? star->GetNode()->Find("star") : nullptr;
}

}  // namespace

void GoodHaoPing::Start() {
    auto& texts = app::TextManager::Instance();
    if (Line1) Line1->SetText(texts(kQuestionText, Line1.Get()));
    if (Line2) Line2->SetText(texts(kOfferText, Line2.Get()));
    const engine::Ref<GoodHaoPing> self(this);
    for (std::size_t i = 0; i < Starbtn.size(); ++i) {
        if (!Starbtn[i]) continue;
        Starbtn[i]->onClick.Connect([self, i] {
            if (self) self->OnStar(static_cast<int>(i));
        });
    }
    if (SureBtn)
        SureBtn->onClick.Connect([self] {
            if (self) self->OnSure();
        });
}

void GoodHaoPing::OnStar(int index) {
    for (std::size_t i = 0; i < Starbtn.size(); ++i) {
        if (!Starbtn[i]) continue;
        // Locked on the first tap, so a second tap during the pause cannot schedule another
        // AfterRating.
        Starbtn[i]->interactable = false;
        if (engine::Node* mark = StarMark(Starbtn[i])) mark->SetActive(static_cast<int>(i) <= index);
    }
    const engine::Ref<GoodHaoPing> self(this);
    Invoke(kRatingPause, [self, index] {
        if (self) self->AfterRating(index);
    });
}

void GoodHaoPing::AfterRating(int index) {
    // With the 0-based index, the third star (2) ends here and the fourth (3) goes on to the
    // store.
    if (index < kFirstHighStar) {
        if (app::ViewMamager* views = app::ViewMamager::instance.Get(); views && views->PopWindow_)
            views->PopWindow_->OnOpen(kThanksText);
        engine::Object::Destroy(GetNode());
        return;
    }
    PlayerManager::OpenAppStore();
    // Tells GoodTimeJudge to measure the coming absence; without the flag its focus handler
    // ignores the return.
    if (GoodTimeJudge* timer = GoodTimeJudge::instance.Get()) timer->isToStore = true;
    if (RewardPanel) RewardPanel->SetActive(false);
    GetNode()->SetActive(false);
}

void GoodHaoPing::GetReward() {
    GetNode()->SetActive(true);
    if (RewardPanel) RewardPanel->SetActive(false);
    if (SurePanel) SurePanel->SetActive(true);
    GetNode()->SetAsLastSibling();
}

void GoodHaoPing::OnSure() {
    Archive::SetIsGood();
    engine::Object::Destroy(GetNode());
}

}  // namespace dressup
