/*
 * Picks an airdrop gift each time the panel is shown, then gives it for diamonds or after a video.
 * OnShown stores the choice in gift_, and its picture, text and both buttons follow from that one
 * value. The two looping animations are built once in Create, restarted on showing and paused
 * after hiding. Update separately counts down the boosted earning time held in the game data.
 */
#include "cathouse/features/AirDropPanel.h"

#include "cathouse/core/PUX_AssetManager.h"
#include "cathouse/core/PUX_DataManager.h"
#include "cathouse/core/PUX_GameManager.h"
#include "cathouse/core/PUX_ItemManger.h"
#include "cathouse/core/PUX_Look.h"
#include "cathouse/core/PUX_Tips.h"
#include "cathouse/core/PanelController.h"
#include "cathouse/core/Tool.h"
#include "cathouse/features/GiftBoxDrop.h"
#include "cathouse/features/RewardVideo.h"
#include "cathouse/features/SceneRandom.h"
#include "platform/core/Time.h"
#include "services/AnalyticsEvents.h"

namespace PUX_Cat {
namespace {

PUX_GameData& Game() { return PUX_DataManager::Instance().GameData(); }

const char* Label(AirDropGiftKind gift) { return gift == AirDropGiftKind::Item ? "4Ball" : "5MutiEar"; }

void Give(AirDropGiftKind gift) {
    if (gift == AirDropGiftKind::Item)
        GiftBoxDrop::Ordinary(AirDropPanel::kBoxes);
    else
        Game().SetEarningsTimes(Game().EarningsTimes() + AirDropPanel::kEarningSeconds);
}

bool CanAffordNextCat() {
    auto& rows = PUX_DataManager::Instance().StoreCubeList();
    const auto row = rows.find(Game().NextMakeLv());
    // A level without a store row counts as not affordable; coins equal to the price are enough.
    return row != rows.end() && row->second && Game().Coin() >= row->second->Price;
}

}  // namespace

AirDropGiftKind AirDropPanel::ChooseGift(bool canAffordNextCat, int freeCells, int flip) {
    // With 5 or more free cells an affordable next cat always gives boxes. With 4 or fewer the
    // flip decides: 51 to 100 gives boxes, 1 to 50 gives time.
    if (canAffordNextCat && (freeCells > 4 || flip > 50)) return AirDropGiftKind::Item;
    return AirDropGiftKind::Times;
}

void AirDropPanel::Create() {
    PopPanel::Create();
    if (Sun) glow_ = Tool::instance().Rotate(Sun.Get(), 10, -1);
    if (GetButton) GetButton->onClick.Connect([this] { OnClickDiamond(); });
    if (AdsGetButton) {
        AdsGetButton->onClick.Connect([this] { OnClickAds(); });
        bounce_ = Tool::instance().BtnBounce(AdsGetButton->GetNode());
    }
}

void AirDropPanel::OnInit() {
    PopPanel::OnInit();
    PUX_Look::SetText(adsButtonText.Get(), 2003);
}

void AirDropPanel::OnShown() {
    glow_.Restart();
    // OnClickAds switches the button off, so each showing has to switch it on again.
    if (AdsGetButton) AdsGetButton->interactable = true;
    PUX_ItemManger* board = PUX_ItemManger::_instance.Get();
    // Without a board there are no free cells, which leaves the choice to the flip.
    const int freeCells = board != nullptr ? static_cast<int>(board->DisableList.size()) : 0;
    gift_ = ChooseGift(CanAffordNextCat(), freeCells, SceneRandom::Range(1, 100));
    const bool boxes = gift_ == AirDropGiftKind::Item;
    if (Image) Image->SetSprite(PUX_AssetManager::Instance().Sprite(boxes ? "2022" : "2024"));
    PUX_Look::SetText(des.Get(), boxes ? 2044 : 2043);
    bounce_.Restart();
}

void AirDropPanel::OnHidden() {
    engine::Ref<AirDropPanel> self(this);
    auto pause = [self] {
        // The panel may be gone or shown again when the delay ends; pausing then would stop the
        // animations OnShown has just restarted.
        if (!self || self->IsShown()) return;
        self->glow_.Pause();
        self->bounce_.Pause();
    };
    if (PUX_GameManager::_instance)
        PUX_GameManager::_instance->DelayCall(0.5f, pause);
    else
        pause();
}

void AirDropPanel::Update() {
    if (PUX_DataManager::OnClose) return;
    second_ += engine::Time::deltaTime;
    // At most one second is spent per frame, however long the frame was.
    if (second_ < 1 || Game().EarningsTimes() <= 0) return;
    second_ = 0;
    Game().SetEarningsTimes(Game().EarningsTimes() - 1);
}

void AirDropPanel::OnClickDiamond() {
    // A tap that arrives once the panel is no longer shown must not charge or give anything.
    if (!IsShown()) return;
    if (Game().Diamond() < kDiamondPrice) {
        PUX_Tips::Show(PUX_DataManager::Instance().Text(6009));
        return;
    }
    services::AnalyticsEvents::Events(services::EventTypeId::airDiamond, Label(gift_));
    Game().SetDiamond(Game().Diamond() - kDiamondPrice);
    Give(gift_);
    PanelController::Instance().BackFunction();
}

void AirDropPanel::OnClickAds() {
    if (!IsShown()) return;
    // The gift is copied because the reward callback may run after the panel has closed, and a new
    // showing could have changed gift_.
    const AirDropGiftKind gift = gift_;
    const bool shown = RewardVideo::Play("ads_air", [gift] {
        services::AnalyticsEvents::Events(services::EventTypeId::ads_air, Label(gift));
        Give(gift);
    });
    // If no video starts, the panel stays open with its button usable; the gift itself is given
    // only in the callback.
    if (!shown) return;
    if (AdsGetButton) AdsGetButton->interactable = false;
    PanelController::Instance().BackFunction();
}

}  // namespace PUX_Cat
