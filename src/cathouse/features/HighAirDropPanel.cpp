/*
 * Offers the player a choice between one gift box at once and a larger drop after a video. Create
 * wires the two buttons and their animations, and OnInit fills in the texts. Both choices reset
 * the high-air count and call GiftBoxDrop::High, but the video choice does so inside the callback
 * it gives to RewardVideo::Play.
 */
#include "cathouse/features/HighAirDropPanel.h"

#include "cathouse/core/PUX_DataManager.h"
#include "cathouse/core/PUX_Look.h"
#include "cathouse/core/PanelController.h"
#include "cathouse/core/Tool.h"
#include "cathouse/features/GiftBoxDrop.h"
#include "cathouse/features/RewardVideo.h"
#include "platform/tween/Tweens.h"
#include "services/AnalyticsEvents.h"

namespace PUX_Cat {
namespace {

PUX_GameData& Game() { return PUX_DataManager::Instance().GameData(); }

}  // namespace

void HighAirDropPanel::Create() {
    useMask = false;
    PopPanel::Create();
    if (SunImg) {
        engine::Sequence spin = engine::Tweens::NewSequence();
        spin.Append(engine::Tweens::RotateBy(SunImg.Get(), 360, 3).SetEase(engine::Ease::Linear));
        // Built paused and exempt from auto-kill, so the same spin can be reused; LoopWhileShown
        // takes it over from here.
        spin.SetLoops(-1, engine::LoopType::Incremental).SetAutoKill(false).SetPaused(true).SetTarget(SunImg.Get());
        LoopWhileShown(spin);
    }
    if (icon) Tool::instance().ScaleWarn(icon.Get(), 1.15f, 0.15f);
    if (GetReward) GetReward->onClick.Connect([this] { OnClickFree(); });
    if (GetADSReward) {
        GetADSReward->onClick.Connect([this] { OnClickAds(); });
        LoopWhileShown(Tool::instance().BtnBounce(GetADSReward->GetNode()));
    }
}

void HighAirDropPanel::OnInit() {
    PopPanel::OnInit();
    PUX_Look::SetText(text.Get(), 6025);
    PUX_Look::SetText(titleTxt.Get(), 6026);
    PUX_Look::SetText(getRewardText.Get(), 2002);
    PUX_Look::SetText(getAdsRewardText.Get(), 6027);
}


void HighAirDropPanel::OnClickFree() {
    if (!IsShown()) return;
    Game().SetHighAirCount(0);
    GiftBoxDrop::High(1, false);
    PanelController::Instance().BackFunction();
}

void HighAirDropPanel::OnClickAds() {
    if (!IsShown()) return;
    // The callback captures nothing from the panel, so it does not depend on the panel staying
    // open. If Play returns false, the panel stays up and the free box can still be taken.
    const bool shown = RewardVideo::Play("ads_HighAir", [] {
        Game().SetHighAirCount(0);
        services::AnalyticsEvents::Events(services::EventTypeId::ads_HighAir);
        GiftBoxDrop::High(kVideoBoxes, true);
    });
    if (shown) PanelController::Instance().BackFunction();
}

}  // namespace PUX_Cat
