/*
 * Refills energy for diamonds or a video and shows the time until the next point. OnGetClick
 * checks and takes the price at once, while OnAdsGetClick waits for the video's callback; both end
 * in Refill, which closes the panel and adds the points. The countdown itself belongs to
 * EnergyJudge, and Update only copies it to the label.
 */
#include "cathouse/features/PUX_EnergyPanel.h"

#include "cathouse/core/PUX_DataManager.h"
#include "cathouse/core/PUX_FrontCanvas.h"
#include "cathouse/core/PUX_Look.h"
#include "cathouse/core/PUX_Tips.h"
#include "cathouse/core/PanelController.h"
#include "cathouse/core/Tool.h"
#include "cathouse/features/EnergyJudge.h"
#include "services/AdsController.h"
#include "services/AnalyticsEvents.h"

namespace PUX_Cat {
namespace {

PUX_DataManager& Data() { return PUX_DataManager::Instance(); }

}  // namespace

void PUX_EnergyPanel::Create() {
    PopPanel::Create();
    useMask = false;
    // The keeper counts from the start of the scene, whether or not a display shows it.
    EnergyJudge::Instance();
    if (GetButton) GetButton->onClick.Connect(this, [this] { OnGetClick(); });
    if (AdsGetButton) {
        AdsGetButton->onClick.Connect(this, [this] { OnAdsGetClick(); });
        LoopWhileShown(Tool::instance().BtnBounce(AdsGetButton->GetNode()));
    }
}

void PUX_EnergyPanel::OnInit() {
    PopPanel::OnInit();
    PUX_Look::SetText(tipTxt.Get(), 2071);
    PUX_Look::SetText(recoverTimeTxt.Get(), 2072);
    PUX_Look::SetText(getText.Get(), 2073);
    PUX_Look::SetText(adsGetText.Get(), 2073);
}

void PUX_EnergyPanel::Update() {
    if (!IsShown() || !timeTxt) return;
    EnergyJudge* judge = EnergyJudge::Instance();
    const std::string shown = EnergyJudge::FormatLongToTimeStr(judge->surPlusTime);
    // Update runs repeatedly, so the label is set only when the formatted time differs from what
    // it already shows.
    if (timeTxt->GetText() != shown) timeTxt->SetText(shown);
}

void PUX_EnergyPanel::OnGetClick() {
    if (PUX_DataManager::OnClose) return;
    PUX_GameData& game = Data().GameData();
    if (game.Diamond() < kDiamondPrice) {
        PUX_Tips::Show(Data().Text(6009));
        return;
    }
    services::AnalyticsEvents::Events(services::EventTypeId::energyAddDiamond, std::to_string(kPoints));
    // Nothing in this class turns the button on again, which is what limits the purchase to one. A
    // player with too few diamonds has already returned above and keeps the button.
    if (GetButton) GetButton->interactable = false;
    game.SetDiamond(game.Diamond() - kDiamondPrice);
    Refill();
}

void PUX_EnergyPanel::OnAdsGetClick() {
    if (PUX_DataManager::OnClose) return;
    // The callback can run after the panel is gone, so it holds a Ref and tests it before touching
    // any member.
    engine::Ref<PUX_EnergyPanel> self(this);
    const bool shown = services::AdsController::Instance().PlayStimulateAds(
        [self] {
            if (!self || PUX_DataManager::OnClose) return;
            services::AnalyticsEvents::Events(services::EventTypeId::ads_energyAdd, std::to_string(kPoints));
            if (self->AdsGetButton) self->AdsGetButton->interactable = false;
            self->Refill();
        },
        "ads_energyAdd");
    if (!shown) PUX_Tips::Show(Data().Text(2056));
}

void PUX_EnergyPanel::Refill() {
    // BackFunction is called only while this panel is on top; after a video another panel may be
    // there, and that one would be closed instead. The points below are added either way, so a
    // power of 1 becomes 5.
    if (IsShown() && PanelController::Instance().Top() == this) PanelController::Instance().BackFunction();
    if (PUX_FrontCanvas::_instance) PUX_FrontCanvas::_instance->CollectEnergy(nullptr);
    PUX_GameData& game = Data().GameData();
    game.SetPower(game.Power() + kPoints);
    EnergyJudge::Instance()->UpEnergyCount();
}

}  // namespace PUX_Cat
