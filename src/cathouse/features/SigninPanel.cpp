/*
 * Pays the calendar's diamonds and keeps its tiles in step with the stored day index. Create makes
 * the tiles, OnInit works out whether a claim is open, and both buttons lead to Claim, which pays,
 * moves the index on and calls Refresh(false). Refresh corrects the index, sets canClaim_ and
 * gives each tile its look, so a change of day has to go through it.
 */
#include "cathouse/features/SigninPanel.h"

#include <spdlog/spdlog.h>

#include "cathouse/core/EventCenter.h"
#include "cathouse/core/PUX_AssetManager.h"
#include "cathouse/core/PUX_Const.h"
#include "cathouse/core/PUX_DataManager.h"
#include "cathouse/core/PUX_FrontCanvas.h"
#include "cathouse/core/PUX_GameManager.h"
#include "cathouse/core/PUX_Look.h"
#include "cathouse/core/PUX_PrefsStore.h"
#include "cathouse/core/PUX_Tips.h"
#include "cathouse/core/Tool.h"
#include "cathouse/features/CalendarDay.h"
#include "platform/ui/RectTransform.h"
#include "services/AdsController.h"
#include "services/AnalyticsEvents.h"

namespace PUX_Cat {
namespace {

PUX_GameData& Game() { return PUX_DataManager::Instance().GameData(); }

}  // namespace

void SigninPanel::Create() {
    PopPanel::Create();
    if (signinButton) signinButton->onClick.Connect(this, [this] { OnBtnGetRewordClick(); });
    if (adsSigninButton) {
        adsSigninButton->onClick.Connect(this, [this] { OnBtnAdsGetRewordClick(); });
        bounce_ = Tool::instance().BtnBounce(adsSigninButton->GetNode());
    }
    const int days = static_cast<int>(PUX_DataManager::Instance().SigninDict().size());
    if (days != kDays) spdlog::error("the sign-in table holds {} days instead of {}", days, kDays);
    auto& assets = PUX_AssetManager::Instance();
    // signinParent, card and bigTileAt come from BuildSigninPanel and must be set before this
    // runs. A tile that cannot be made leaves no entry in items_, and Item returns null for its
    // day.
    for (int day = 1; day < kDays && signinParent; ++day)
        if (engine::Node* tile = assets.Instantiate("Other/SigninItem", signinParent.Get()))
            items_[day] = std::make_unique<SigninItem>(tile, day, false);
    if (card)
        if (engine::Node* tile = assets.Instantiate("Other/BigSigninItem", card.Get())) {
            tile->GetComponent<engine::RectTransform>()->SetAnchoredPosition(bigTileAt);
            items_[kDays] = std::make_unique<SigninItem>(tile, kDays, true);
        }
}

void SigninPanel::OnInit() {
    PopPanel::OnInit();
    PUX_Look::SetText(signinText.Get(), 2035);
    PUX_Look::SetText(adsSigninText.Get(), 2038);
    PUX_Look::SetText(des.Get(), 2045);
    // A clock set back never moves the last start back, so it cannot bring back a day.
    const engine::LocalDateTime now = engine::WallClock::LocalNow();
    if (CalendarDay::Seconds(now) > CalendarDay::Seconds(Game().LoginTime())) Game().SetLoginTime(now);
    Refresh(CalendarDay::IsLaterDay(now, Game().SigninTime()));
}

const SigninItem* SigninPanel::Item(int day) const {
    const auto found = items_.find(day);
    return found != items_.end() ? found->second.get() : nullptr;
}

void SigninPanel::Refresh(bool claimable) {
    PUX_GameData& game = Game();
    // The division below drops the remainder: 172799 seconds give 1 and keep the cycle, 172800
    // give 2 and restart it. A claim time ahead of the clock gives no positive count, so it never
    // restarts the cycle.
    const long long sinceClaim =
        CalendarDay::Seconds(engine::WallClock::LocalNow()) - CalendarDay::Seconds(game.SigninTime());
    if (game.SiginIndex() > kDays) {
        // The last claim stays stored, so the new cycle's first day waits for tomorrow.
        PUX_PrefsStore::Instance().Delete(PUX_Const::PUX_SigninIndex);
        game.SetSiginIndex(1);
    } else if (sinceClaim / 86400 > 1) {
        PUX_PrefsStore::Instance().Delete(PUX_Const::PUX_SigninIndex);
        PUX_PrefsStore::Instance().Delete(PUX_Const::PUX_LastSignin);
        game.SetSiginIndex(1);
    } else if (game.SiginIndex() < 1) {
        game.SetSiginIndex(1);
    }
    canClaim_ = claimable;
    if (buttonGroup) buttonGroup->SetActive(claimable);
    EventCenter::Broadcast<bool>(EventType::Sign, claimable);
    if (des) des->GetNode()->SetActive(!claimable);
    // Read only after the corrections above. With index 3, days 1 and 2 look claimed, 3 current
    // and 4 to 7 still to come; day 3 is lit even when claimable is false, as the next one due.
    const int next = game.SiginIndex();
    for (auto& [day, item] : items_) {
        if (day < next)
            item->SetYetSignin();
        else if (day == next)
            item->SetCurrentSignin();
        else
            item->SetCantSignin();
    }
}

void SigninPanel::Claim(int times) {
    if (!canClaim_) return;
    PUX_GameData& game = Game();
    const auto& table = PUX_DataManager::Instance().SigninDict();
    // The reward is looked up before the index moves, so it belongs to the day being claimed; a
    // day the table lacks pays 0.
    const auto found = table.find(game.SiginIndex());
    const int reward = found != table.end() ? found->second.diamondReward : 0;
    if (PUX_FrontCanvas::_instance) PUX_FrontCanvas::_instance->CollectDiamond(nullptr);
    game.SetDiamond(game.Diamond() + times * reward);
    game.SetSiginIndex(game.SiginIndex() + 1);
    // Must precede Refresh, which measures from this time: an old one could send the index back to
    // 1. After day 7 the index is 8, so Refresh turns it to 1 and lights day 1 with the buttons
    // hidden.
    game.SetSigninTime(engine::WallClock::LocalNow());
    Refresh(false);
}

void SigninPanel::OnBtnGetRewordClick() {
    if (PUX_DataManager::OnClose || !canClaim_) return;
    Claim(1);
    services::AnalyticsEvents::Events(services::EventTypeId::signNormal);
}

void SigninPanel::OnBtnAdsGetRewordClick() {
    if (PUX_DataManager::OnClose || !canClaim_) return;
    engine::Ref<SigninPanel> self(this);
    const bool shown = services::AdsController::Instance().PlayStimulateAds(
        [self] {
            // Checked again because the panel may be gone, or the day already claimed, by the time
            // the video pays out.
            if (!self || PUX_DataManager::OnClose || !self->canClaim_) return;
            services::AnalyticsEvents::Events(services::EventTypeId::ads_sign);
            self->Claim(2);
        },
        "ads_sign");
    if (!shown) PUX_Tips::Show(PUX_DataManager::Instance().Text(2056));
}

void SigninPanel::OnShown() { bounce_.Restart(); }

void SigninPanel::OnHidden() {
    // The bounce runs on for half a second after hiding; if the panel is shown again within that
    // time, the late call leaves it running.
    engine::Ref<SigninPanel> self(this);
    auto pause = [self] {
        if (self && !self->IsShown()) self->bounce_.Pause();
    };
    if (PUX_GameManager::_instance)
        PUX_GameManager::_instance->DelayCall(0.5f, pause);
    else
        pause();
}

}  // namespace PUX_Cat
