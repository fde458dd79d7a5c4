/*
 * Offers a fixed span of offline earnings in return for a video. OnShown works out freeCoin from
 * the rate OfflinePanel saves, and OnGetRewardClick carries a copy into the video's callback. The
 * coins depend on that callback, whereas the panel closes as soon as the video has started.
 */
#include "cathouse/features/PUX_FreeCoinPanel.h"

#include "cathouse/core/PUX_DataManager.h"
#include "cathouse/core/PUX_FrontCanvas.h"
#include "cathouse/core/PUX_GameManager.h"
#include "cathouse/core/PUX_MainPanel.h"
#include "cathouse/core/PUX_Extension.h"
#include "cathouse/core/PUX_Look.h"
#include "cathouse/core/PUX_Tips.h"
#include "cathouse/core/PanelController.h"
#include "cathouse/core/Tool.h"
#include "services/AdsController.h"
#include "services/AnalyticsEvents.h"

namespace PUX_Cat {

void PUX_FreeCoinPanel::Create() {
    PopPanel::Create();
    if (Sun) LoopWhileShown(Tool::instance().Rotate(Sun.Get(), 10, -1));
    if (GetRewardBtn) {
        GetRewardBtn->onClick.Connect(this, [this] { OnGetRewardClick(); });
        LoopWhileShown(Tool::instance().BtnBounce(GetRewardBtn->GetNode()));
    }
}

void PUX_FreeCoinPanel::OnInit() {
    PopPanel::OnInit();
    PUX_Look::SetText(TitleTxt.Get(), 6024);
    PUX_Look::SetText(rewardBtnText.Get(), 2003);
}

void PUX_FreeCoinPanel::OnShown() {
    // The rate is per second, so thirty minutes means 1800 times: 50 coins a second offers 90000.
    // A rate of zero offers zero.
    freeCoin = PUX_DataManager::Instance().GameData().OfflineSecEarning() * (60 * kMinutes);
    if (iconText) iconText->SetText(PUX_Extension::GetString(freeCoin));
}

void PUX_FreeCoinPanel::OnGetRewardClick() {
    if (PUX_DataManager::OnClose || !IsShown()) return;
    // Copied so that the callback pays the amount the player was shown, even if a later showing
    // recalculates freeCoin.
    const engine::BigInteger amount = freeCoin;
    const bool shown = services::AdsController::Instance().PlayStimulateAds(
        [amount] {
            if (PUX_DataManager::OnClose) return;
            services::AnalyticsEvents::Events(services::EventTypeId::ads_freeCoin);
            PUX_FrontCanvas* front = PUX_FrontCanvas::_instance.Get();
            // Without the front canvas there is nothing to animate, so the coins go straight to
            // the balance. Otherwise the amount is handed to AddCoinAni and this callback does not
            // call SetCoin itself.
            if (front == nullptr) {
                PUX_GameData& game = PUX_DataManager::Instance().GameData();
                game.SetCoin(game.Coin() + amount);
                return;
            }
            front->CollectCoin(nullptr);
            PUX_MainPanel* main = PUX_GameManager::_instance ? PUX_GameManager::_instance->mainPanelCtr.Get() : nullptr;
            front->AddCoinAni(0.5f, 0, amount, main != nullptr ? main->coinText.Get() : nullptr, 1);
        },
        "ads_freeCoin");
    if (!shown) {
        PUX_Tips::Show(PUX_DataManager::Instance().Text(2056));
        return;
    }
    // Closes only if this panel is still on top, so that BackFunction does not close a different
    // one.
    if (PanelController::Instance().Top() == this) PanelController::Instance().BackFunction();
}

}  // namespace PUX_Cat
