/*
 * Keeps the doubled-speed time in the game data in step with the earning speed and with what the
 * panel shows. Purchases and watched videos add to that time, Update spends it frame by frame, and
 * OnSpeedTime turns the value into the speed, the bar and the clock. The flag running_ links the
 * two: OnSpeedTime sets it, and Update spends nothing while it is false.
 */
#include "cathouse/features/SpeedDoubelPanel.h"

#include <cmath>

#include "cathouse/core/EventCenter.h"
#include "cathouse/core/PUX_DataManager.h"
#include "cathouse/core/PUX_Extension.h"
#include "cathouse/core/PUX_Look.h"
#include "cathouse/core/PUX_Tips.h"
#include "cathouse/features/RewardVideo.h"
#include "platform/core/Time.h"
#include "services/AnalyticsEvents.h"

namespace PUX_Cat {
namespace {

PUX_GameData& Game() { return PUX_DataManager::Instance().GameData(); }
void Toast(int number) { PUX_Tips::Show(PUX_DataManager::Instance().Text(number)); }

}  // namespace

void SpeedDoubelPanel::Create() {
    PopPanel::Create();
    EventCenter::AddListener(EventType::SpeedTime, CallBack<float>::Bind<&SpeedDoubelPanel::OnSpeedTime>(this));
    // Called once by hand, so that time already left sets the speed, the bar and the clock without
    // waiting for an event.
    OnSpeedTime(Game().SpeedTime());
    if (GetButton) GetButton->onClick.Connect([this] { OnClickDiamond(); });
    if (AdsButton) AdsButton->onClick.Connect([this] { OnClickAds(); });
}

void SpeedDoubelPanel::OnDestroy() {
    PopPanel::OnDestroy();
    if (EventCenter::HasListeners(EventType::SpeedTime))
        EventCenter::RemoveListener(EventType::SpeedTime, CallBack<float>::Bind<&SpeedDoubelPanel::OnSpeedTime>(this));
}

void SpeedDoubelPanel::OnInit() {
    PopPanel::OnInit();
    PUX_Look::SetText(subtitle.Get(), 2011);
    PUX_Look::SetText(note.Get(), 2012);
    PUX_Look::SetText(adsButtonText.Get(), 2003);
}

void SpeedDoubelPanel::OnSpeedTime(float seconds) {
    running_ = seconds > 0;
    Game().SetSpeed(running_ ? 2.0f : 1.0f);
    // With 450 s left the bar stands at 450 / 1800, a quarter.
    if (slider) slider->SetValue(seconds / kFullBar);
    // Rounding up shows the last fraction of a second as 1, so the clock reads zero only when
    // nothing is left.
    if (timeText) timeText->SetText(PUX_Extension::SecondToMin(static_cast<int>(std::ceil(std::max(0.0f, seconds)))));
}

void SpeedDoubelPanel::Update() {
    if (PUX_DataManager::OnClose || !running_) return;
    Game().SpendSpeedTime(engine::Time::deltaTime);
}

void SpeedDoubelPanel::OnApplicationPause(bool paused) {
    if (paused) KeepSpeedTime();
}

void SpeedDoubelPanel::OnApplicationFocus(bool focused) {
    if (!focused) KeepSpeedTime();
}

void SpeedDoubelPanel::OnApplicationQuit() {
    PopPanel::OnApplicationQuit();
    KeepSpeedTime();
}

void SpeedDoubelPanel::KeepSpeedTime() {
    // While the scene is left its data is already stored and dropped.
    if (!PUX_DataManager::OnClose) Game().SaveSpeedTime();
}

void SpeedDoubelPanel::OnClickDiamond() {
    if (!IsShown()) return;
    if (Game().Diamond() < kDiamondPrice) {
        Toast(6009);
        return;
    }
    services::AnalyticsEvents::Events(services::EventTypeId::accelerateDiamond);
    // New time is added to what is left: 100 s becomes 250 s.
    Game().SetSpeedTime(Game().SpeedTime() + kBoostSeconds);
    Game().SetDiamond(Game().Diamond() - kDiamondPrice);
    Toast(6018);
}

void SpeedDoubelPanel::OnClickAds() {
    if (!IsShown()) return;
    // The callback captures nothing and reaches the game data through Game(), so it does not need
    // the panel to be alive.
    RewardVideo::Play("ads_accelerate", [] {
        services::AnalyticsEvents::Events(services::EventTypeId::ads_accelerate);
        Toast(6018);
        Game().SetSpeedTime(Game().SpeedTime() + kBoostSeconds);
    });
}

}  // namespace PUX_Cat
