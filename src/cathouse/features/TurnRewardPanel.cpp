/*
 * Shows the prize the wheel has rolled and pays it on dismissal. ShowPanel opens the card, and
 * Dismiss shrinks it, then has the wheel grant the prize and free its buttons before the node is
 * hidden. showing_ marks a prize still waiting to be taken.
 */
#include "cathouse/features/TurnRewardPanel.h"

#include "cathouse/core/EventCenter.h"
#include "cathouse/core/PUX_Look.h"
#include "cathouse/core/Tool.h"
#include "cathouse/features/TurnPanel.h"
#include "platform/tween/Tweens.h"

namespace PUX_Cat {

void TurnRewardPanel::Awake() {
    if (sun) glow_ = Tool::instance().Rotate(sun.Get(), 10, -1);
    if (panel) panel->SetLocalScale({0, 0, 1});
    if (getRewardBtn) getRewardBtn->onClick.Connect([this] { Dismiss(); });
    if (closeBtn) closeBtn->onClick.Connect([this] { Dismiss(); });
    // Stays registered while the node is inactive; OnDestroy takes it off.
    EventCenter::AddListener(EventType::Init, CallBack<>::Bind<&TurnRewardPanel::Init>(this));
    GetNode()->SetActive(false);
}

void TurnRewardPanel::OnDestroy() {
    if (EventCenter::HasListeners(EventType::Init))
        EventCenter::RemoveListener(EventType::Init, CallBack<>::Bind<&TurnRewardPanel::Init>(this));
}

void TurnRewardPanel::Init() {
    PUX_Look::SetText(tipTitle.Get(), 2020);
    PUX_Look::SetText(rewardTip.Get(), 2046);
    PUX_Look::SetText(getRewardText.Get(), 2002);
}

void TurnRewardPanel::PlayTw_SunImg() { glow_.Restart(); }

void TurnRewardPanel::StopTw_SunImg() { glow_.Pause(); }

void TurnRewardPanel::ShowPanel(const std::string& caption, std::shared_ptr<engine::Sprite> image) {
    showing_ = true;
    GetNode()->SetActive(true);
    // Last among its siblings means drawn above them.
    GetNode()->SetAsLastSibling();
    PlayTw_SunImg();
    if (reward) {
        reward->font = PUX_Look::LanguageFont();
        reward->SetText(caption);
    }
    if (rewardItem) rewardItem->SetSprite(std::move(image));
    if (panel) {
        // Stops a scale tween still running on the card, so that the growth from zero has it to
        // itself.
        engine::Tweens::Kill(panel.Get());
        panel->SetLocalScale({0, 0, 1});
        engine::Tweens::Scale(panel.Get(), 1, 0.2f).SetEase(engine::Ease::InSine);
    }
}

void TurnRewardPanel::Dismiss() {
    // Both buttons lead here, and the shrink takes 0.2 s; clearing the flag at the first press
    // makes a second one in that time do nothing.
    if (!showing_) return;
    showing_ = false;
    engine::Ref<TurnRewardPanel> self(this);
    auto granted = [self] {
        if (!self) return;
        if (TurnPanel* wheel = self->turnPanel.Get()) {
            wheel->TurnCallBack();
            wheel->ChangeStateMask(true);
        }
        self->StopTw_SunImg();
        self->GetNode()->SetActive(false);
    };
    // With no card to shrink, the prize is granted at once.
    if (!panel) {
        granted();
        return;
    }
    engine::Tweens::Kill(panel.Get());
    engine::Tweens::Scale(panel.Get(), 0, 0.2f).OnComplete(granted);
}

}  // namespace PUX_Cat
