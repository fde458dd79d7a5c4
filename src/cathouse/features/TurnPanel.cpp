/*
 * Runs the prize wheel from payment to payout. A diamond purchase or a video callback leads to
 * Spin, which rolls the prize first, turns the plate to it and then opens the prize pop-up;
 * dismissing the pop-up calls back into TurnCallBack, which pays. prize_ holds a win not yet paid
 * and won_ the last one paid, which OnHidden repeats in the reminder strip. The video spins and
 * their countdown live in the game data, and the labels here follow its broadcasts.
 */
#include "cathouse/features/TurnPanel.h"

#include <spdlog/fmt/fmt.h>

#include "cathouse/core/EventCenter.h"
#include "cathouse/core/PUX_AssetManager.h"
#include "cathouse/core/PUX_DataManager.h"
#include "cathouse/core/PUX_FrontCanvas.h"
#include "cathouse/core/PUX_GameManager.h"
#include "cathouse/core/PUX_ItemManger.h"
#include "cathouse/core/PUX_Look.h"
#include "cathouse/core/PUX_Tips.h"
#include "cathouse/core/PanelController.h"
#include "cathouse/core/Tool.h"
#include "cathouse/features/GiftBoxDrop.h"
#include "cathouse/features/Plate.h"
#include "cathouse/features/RewardVideo.h"
#include "cathouse/features/SceneRandom.h"
#include "cathouse/features/TurnRewardPanel.h"
#include "cathouse/features/TurnRewardTipItem.h"
#include "cathouse/features/WheelClock.h"
#include "platform/core/Time.h"

namespace PUX_Cat {
namespace {

PUX_GameData& Game() { return PUX_DataManager::Instance().GameData(); }

bool SameMoment(const engine::LocalDateTime& a, const engine::LocalDateTime& b) {
    return a.year == b.year && a.month == b.month && a.day == b.day && a.hour == b.hour && a.minute == b.minute &&
           a.second == b.second;
}

// The wheel's countdown at rest; stored only when it is not there already.
void ResetCountdown() {
    // Update comes here frame after frame while the spins are full, so the comparison keeps it
    // from storing and broadcasting the same moment each time.
    if (!SameMoment(Game().TurnResumeTime(), WheelClock::Full())) Game().SetTurnResumeTime(WheelClock::Full());
}

}  // namespace

// Bounds are inclusive and tested in rising order, so each test needs only its upper end. A roll
// of 38 fails the test for 37 and passes the one for 39, giving DiamondTwenty; 70 alone gives
// OneDayEarning.
TurnType TurnPanel::PrizeFor(int roll) {
    if (roll <= 2) return TurnType::FourCoin;
    if (roll <= 37) return TurnType::FourItem;
    if (roll <= 39) return TurnType::DiamondTwenty;
    if (roll <= 69) return TurnType::FiveEarning;
    if (roll == 70) return TurnType::OneDayEarning;
    // 71 belongs to no range of the odds; it goes to the speed double, the cheaper neighbour.
    return TurnType::TwoTimeSped;
}

void TurnPanel::Create() {
    PopPanel::Create();
    if (GetButton) GetButton->onClick.Connect([this] { OnClickDiamond(); });
    if (AdsButton) {
        AdsButton->onClick.Connect([this] { OnClickAds(); });
        bounce_ = Tool::instance().BtnBounce(AdsButton->GetNode());
    }
    if (pointerBtn) pointerBtn->onClick.Connect([this] { OnClickAds(); });
    if (details) details->onClick.Connect([] { PanelController::Instance().GotoPanel(PUX_PanelType::Probability); });
    if (light && light2) flicker_ = Tool::instance().Flicker(light.Get(), light2.Get());

    auto& data = PUX_DataManager::Instance();
    for (const auto& [key, row] : data.TurnDict()) {
        // Table keys count from 1 and sectors from 0, so key 6 fills sectors[5]; a key without a
        // sector is skipped.
        if (key < 1 || key > static_cast<int>(sectors.size()) || !sectors[static_cast<std::size_t>(key - 1)]) continue;
        engine::Image* sector = sectors[static_cast<std::size_t>(key - 1)].Get();
        sector->SetSprite(PUX_AssetManager::Instance().Sprite(std::to_string(row.image)));
        sector->SetNativeSize();
        if (engine::Node* caption = sector->GetNode()->FindChild("Text"))
            PUX_Look::SetText(caption->GetComponent<engine::Text>(), row.text);
    }
    PlaceFrontPieces();
    OnTurnLimit(Game().TurnLimit());
    EventCenter::AddListener(EventType::TurnLimit, CallBack<int>::Bind<&TurnPanel::OnTurnLimit>(this));
    EventCenter::AddListener(EventType::TurnTimer, CallBack<engine::LocalDateTime>::Bind<&TurnPanel::OnTurnTimer>(this));
}

// The prize pop-up and the reminder live on the front canvas, above every panel.
void TurnPanel::PlaceFrontPieces() {
    engine::Node* front = PUX_FrontCanvas::_instance ? PUX_FrontCanvas::_instance->GetNode() : GetNode();
    auto& assets = PUX_AssetManager::Instance();
    if (engine::Node* node = assets.Instantiate("Panel/TurnRewardPanel", front)) {
        turnRewardPanel = node->GetComponent<TurnRewardPanel>();
        // The pop-up needs the way back: its Dismiss pays the prize through this reference.
        if (turnRewardPanel) turnRewardPanel->turnPanel = this;
    }
    if (engine::Node* node = assets.Instantiate("other/TurnRewardTipItem", front))
        turnRewardTipItem = node->GetComponent<TurnRewardTipItem>();
}

void TurnPanel::OnDestroy() {
    PopPanel::OnDestroy();
    // Each removal binds the same method and argument type as the matching AddListener in Create;
    // a change to one must be made in both.
    if (EventCenter::HasListeners(EventType::TurnLimit))
        EventCenter::RemoveListener(EventType::TurnLimit, CallBack<int>::Bind<&TurnPanel::OnTurnLimit>(this));
    if (EventCenter::HasListeners(EventType::TurnTimer))
        EventCenter::RemoveListener(EventType::TurnTimer,
                                    CallBack<engine::LocalDateTime>::Bind<&TurnPanel::OnTurnTimer>(this));
}

void TurnPanel::OnInit() {
    PopPanel::OnInit();
    PUX_Look::SetText(adsButtonText.Get(), 2003);
    OnTurnLimit(Game().TurnLimit());
    OnTurnTimer(Game().TurnResumeTime());
}

// Serves the TurnLimit broadcast as well as Create and OnInit. At zero the video button stops
// taking touches, while the pointer's picture is switched off altogether.
void TurnPanel::OnTurnLimit(int left) {
    if (freeText) {
        freeText->font = PUX_Look::LanguageFont();
        freeText->SetText(PUX_DataManager::Instance().Text(2027) + fmt::format(":({0}/3)", left));
    }
    if (AdsButton) AdsButton->interactable = left != 0;
    if (pointerBtn)
        if (auto* image = pointerBtn->GetNode()->GetComponent<engine::Image>()) image->SetEnabled(left != 0);
}

void TurnPanel::OnTurnTimer(engine::LocalDateTime moment) {
    if (WheelClock::RunOut(moment)) {
        // The refill shows itself through the broadcasts of these two sets.
        Game().SetTurnLimit(WheelClock::kFullSpins);
        // The broadcast of this set brings the handler back with a moment on day 20, which is not
        // run out, so it writes 08:00:00 and goes no further.
        Game().SetTurnResumeTime(WheelClock::Full());
        return;
    }
    auto& data = PUX_DataManager::Instance();
    if (!timeText || !data.LanguageDict().contains(2028)) return;
    // The moment's time of day is itself the time left: one second after the start it reads
    // 07:59:59.
    timeText->font = PUX_Look::LanguageFont();
    timeText->SetText(data.Text(2028) + fmt::format(": {0:02}:{1:02}:{2:02}", moment.hour, moment.minute, moment.second));
}

void TurnPanel::Update() {
    if (PUX_DataManager::OnClose) return;
    if (Game().TurnLimit() < WheelClock::kFullSpins) {
        // Frame time gathers until it reaches 1, then is zeroed and one countdown second is taken,
        // however long the frame was.
        second_ += engine::Time::deltaTime;
        if (second_ < 1) return;
        second_ = 0;
        const engine::LocalDateTime next = WheelClock::AddSeconds(Game().TurnResumeTime(), -1);
        if (!WheelClock::RunOut(next)) {
            Game().SetTurnResumeTime(next);
            return;
        }
        // All the spins return together, however many were used, and the countdown then goes back
        // to rest below.
        Game().SetTurnLimit(WheelClock::kFullSpins);
    }
    ResetCountdown();
}

void TurnPanel::ChangeStateMask(bool on) {
    if (close) close->interactable = on;
    if (pointerBtn) pointerBtn->interactable = on;
    if (details) details->interactable = on;
    if (GetButton) GetButton->interactable = on;
    // The video button also needs spins left, so lifting the mask does not revive it at zero.
    if (AdsButton) AdsButton->interactable = on && Game().TurnLimit() != 0;
}

void TurnPanel::OnClickDiamond() {
    if (!IsShown() || (Plate::Instance && Plate::Instance->Spinning())) return;
    if (Game().Diamond() < kDiamondPrice) {
        PUX_Tips::Show(PUX_DataManager::Instance().Text(6009));
        return;
    }
    Game().SetDiamond(Game().Diamond() - kDiamondPrice);
    Spin();
}

void TurnPanel::OnClickAds() {
    if (!IsShown() || Game().TurnLimit() <= 0 || (Plate::Instance && Plate::Instance->Spinning())) return;
    // The panel may be gone when the video ends, so the callback holds a Ref and tests it first.
    engine::Ref<TurnPanel> self(this);
    RewardVideo::Play("", [self] {
        if (!self) return;
        self->Spin();
        // Counted in the callback, so a video that never gets there costs no spin. Going from 3 to
        // 2 is what sets Update counting down; later spins leave the running countdown alone.
        Game().SetTurnLimit(Game().TurnLimit() - 1);
    });
}

void TurnPanel::Spin() {
    ChangeStateMask(false);
    prize_ = PrizeFor(SceneRandom::Range(1, 100));
    // Copied so that the stop handler shows the prize the wheel was sent to, even if OnShown has
    // reset prize_ meanwhile.
    const TurnType prize = prize_;
    engine::Ref<TurnPanel> self(this);
    auto stopped = [self, prize] {
        if (!self) return;
        // Close is freed once the wheel rests; the pop-up lifts the rest of the mask after paying.
        if (self->close) self->close->interactable = true;
        auto& data = PUX_DataManager::Instance();
        const auto row = data.TurnDict().find(static_cast<int>(prize));
        const std::string caption = row != data.TurnDict().end() ? data.Text(row->second.text) : std::string();
        const auto index = static_cast<std::size_t>(static_cast<int>(prize) - 1);
        auto image = index < self->sectors.size() && self->sectors[index] ? self->sectors[index]->GetSprite() : nullptr;
        if (self->turnRewardPanel)
            self->turnRewardPanel->ShowPanel(caption, image);
        else
            self->TurnCallBack();
    };
    if (plate)
        plate->ToTurn(static_cast<int>(prize), stopped);
    else
        stopped();
}

void TurnPanel::TurnCallBack() {
    auto& game = Game();
    PUX_ItemManger* board = PUX_ItemManger::_instance.Get();
    switch (prize_) {
        case TurnType::FourCoin:
            // 4 x 3600 = 14400 times GetAllCoin, so a value of 10 adds 144000 coins. The day prize
            // below uses 24 x 3600 = 86400.
            if (board != nullptr) game.SetCoin(game.Coin() + board->GetAllCoin() * 14400);
            break;
        case TurnType::FourItem: GiftBoxDrop::Ordinary(4); break;
        case TurnType::DiamondTwenty: game.SetDiamond(game.Diamond() + 20); break;
        case TurnType::FiveEarning: game.SetEarningsTimes(game.EarningsTimes() + 60); break;
        case TurnType::OneDayEarning:
            if (board != nullptr) game.SetCoin(game.Coin() + board->GetAllCoin() * 86400);
            break;
        case TurnType::TwoTimeSped: game.SetSpeedTime(game.SpeedTime() + 150); break;
        case TurnType::None: break;
    }
    // Kept for OnHidden; a later win in the same showing replaces it, so the reminder names the
    // last prize paid.
    if (prize_ != TurnType::None) won_ = prize_;
    // Granted once: a second call pays nothing.
    prize_ = TurnType::None;
}

void TurnPanel::OnShown() {
    prize_ = TurnType::None;
    won_ = TurnType::None;
    ChangeStateMask(true);
    bounce_.Restart();
    flicker_.Restart();
}

void TurnPanel::OnHidden() {
    if (won_ != TurnType::None && turnRewardTipItem) {
        auto& data = PUX_DataManager::Instance();
        const auto row = data.TurnDict().find(static_cast<int>(won_));
        const auto index = static_cast<std::size_t>(static_cast<int>(won_) - 1);
        turnRewardTipItem->ShowTip(row != data.TurnDict().end() ? data.Text(row->second.text) : std::string(),
                                   index < sectors.size() && sectors[index] ? sectors[index]->GetSprite() : nullptr);
        turnRewardTipItem->PlaySq();
    }
    won_ = TurnType::None;
    engine::Ref<TurnPanel> self(this);
    auto pause = [self] {
        // After the delay the panel may be gone or open again; in either case the animations are
        // left alone.
        if (!self || self->IsShown()) return;
        self->bounce_.Pause();
        self->flicker_.Pause();
    };
    if (PUX_GameManager::_instance)
        PUX_GameManager::_instance->DelayCall(0.3f, pause);
    else
        pause();
}

}  // namespace PUX_Cat
