/*
 * Works out the earnings for the time away when shown and pays them when hidden, with extra
 * multiples for diamonds or a video. OnShown sets reward_, the buttons take their multiple from
 * it, and OnHidden pays the single share and clears it. The buttons must therefore read reward_
 * before they call BackFunction. Apart from that, Record repeatedly saves the time and the earning
 * rate, which PUX_FreeCoinPanel also uses for its offer.
 */
#include "cathouse/features/OfflinePanel.h"

#include <spdlog/fmt/fmt.h>

#include "cathouse/core/PUX_DataManager.h"
#include "cathouse/core/PUX_Extension.h"
#include "cathouse/core/PUX_ItemManger.h"
#include "cathouse/core/PUX_Look.h"
#include "cathouse/core/PUX_TimeManager.h"
#include "cathouse/core/PUX_Tips.h"
#include "cathouse/core/PanelController.h"
#include "cathouse/core/Tool.h"
#include "cathouse/features/RewardFly.h"
#include "cathouse/features/RewardVideo.h"
#include "cathouse/features/WheelClock.h"
#include "platform/render/Font.h"
#include "services/AnalyticsEvents.h"

namespace PUX_Cat {
namespace {

PUX_GameData& Game() { return PUX_DataManager::Instance().GameData(); }

// Adds `times` x `reward` to the coins, once the coins have flown to the counter.
void PayAfterFlight(const engine::BigInteger& reward, int times) {
    // The product is worked out now and captured by value, so clearing reward_ later cannot change
    // it. The balance, in contrast, is read when the flight ends, so coins earned meanwhile are
    // kept.
    const engine::BigInteger amount = reward * times;
    RewardFly::Coins([amount] {
        if (PUX_DataManager::OnClose || !PUX_DataManager::Exists()) return;
        Game().SetCoin(Game().Coin() + amount);
    });
}

}  // namespace

void OfflinePanel::Create() {
    PopPanel::Create();
    if (sunImg) LoopWhileShown(Tool::instance().Rotate(sunImg.Get(), 10, -1));
    if (AdsButton) LoopWhileShown(Tool::instance().BtnBounce(AdsButton->GetNode()));
    if (GetButton) GetButton->onClick.Connect([this] { OnClickDiamond(); });
    if (AdsButton) AdsButton->onClick.Connect([this] { OnClickAds(); });
    InvokeRepeating(1, 3, [this] { Record(); });
}

void OfflinePanel::OnInit() {
    PopPanel::OnInit();
    auto& data = PUX_DataManager::Instance();
    PUX_Look::SetText(tipTxt.Get(), 2008);
    if (getButtonText) {
        // The full-width brackets are only in the Chinese font, which draws Latin letters too.
        getButtonText->font = engine::Font::Load("Font/ChineseFont");
        getButtonText->SetText("（ " + data.Text(2009) + "x2" + " ）");
    }
    if (adsButtonText) {
        adsButtonText->font = PUX_Look::LanguageFont();
        adsButtonText->SetText(data.Text(2009) + "x3");
    }
}

void OfflinePanel::Record() {
    if (PUX_DataManager::OnClose) return;
    PUX_TimeManager::Instance().SetLastTime();
    // Without a board the rate saved earlier stays in place instead of being overwritten with
    // zero.
    if (PUX_ItemManger* board = PUX_ItemManger::_instance.Get()) Game().SetOfflineSecEarning(board->GetOfflineAllCoin());
}

void OfflinePanel::OnShown() {
    if (AdsButton) AdsButton->interactable = true;
    const int away = PUX_DataManager::Instance().ExitTime;
    PUX_ItemManger* board = PUX_ItemManger::_instance.Get();
    // Rate per second times seconds away: 50 coins a second over 120 seconds gives 6000. No board
    // or no time away gives zero, and OnHidden then pays nothing.
    reward_ = board != nullptr && away > 0 ? board->GetOfflineAllCoin() * away : engine::BigInteger(0);
    if (rewardText) rewardText->SetText(PUX_Extension::GetString(reward_));
    if (exitTimeText) {
        exitTimeText->font = PUX_Look::LanguageFont();
        exitTimeText->SetText(fmt::format(fmt::runtime(PUX_DataManager::Instance().Text(2064)), away));
    }
    WheelClock::Away(away);
    PUX_TimeManager::Instance().SetLastTime();
}

void OfflinePanel::OnHidden() {
    // Paid once per showing, whichever way the panel was closed.
    const engine::BigInteger reward = reward_;
    // Cleared before paying, so another hide without a new showing finds zero and adds nothing.
    reward_ = 0;
    if (reward > 0) Game().SetCoin(Game().Coin() + reward);
}

void OfflinePanel::OnClickDiamond() {
    if (!IsShown()) return;
    if (Game().Diamond() < kDiamondPrice) {
        PUX_Tips::Show(PUX_DataManager::Instance().Text(6009));
        return;
    }
    Game().SetDiamond(Game().Diamond() - kDiamondPrice);
    // Comes before BackFunction because OnHidden clears reward_. For a reward of 1000, this sends
    // 3000 and closing adds 1000, 4000 in all.
    PayAfterFlight(reward_, 3);
    services::AnalyticsEvents::Events(services::EventTypeId::offineEarningsDiamond);
    PanelController::Instance().BackFunction();
}

void OfflinePanel::OnClickAds() {
    if (!IsShown()) return;
    // The callback gets its own copy, since the panel may be hidden and reward_ zero by the time
    // it runs. With 1000, the video adds 2000 to the 1000 paid on closing.
    const engine::BigInteger reward = reward_;
    const bool shown = RewardVideo::Play("ads_offineEarnings", [reward] {
        services::AnalyticsEvents::Events(services::EventTypeId::ads_offineEarnings);
        PayAfterFlight(reward, 2);
    });
    if (!shown) return;
    if (AdsButton) AdsButton->interactable = false;
    PanelController::Instance().BackFunction();
}

}  // namespace PUX_Cat
