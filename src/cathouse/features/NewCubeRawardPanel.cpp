/*
 * Announces a newly reached cat level and offers its diamonds for a video. Create subscribes to
 * the level, coin and diamond events for the panel's whole life, so OnCubeMax can open the panel
 * while it is hidden. OnCubeMax fills the card, and OnCoin and OnDiamond then keep the two
 * counters current. Both buttons close through BackFunction, but only AdsButton can add diamonds.
 * OnHidden holds the work every way of closing shares, and OnDestroy undoes the subscriptions.
 */
#include "cathouse/features/NewCubeRawardPanel.h"

#include <spdlog/fmt/fmt.h>

#include "cathouse/core/EventCenter.h"
#include "cathouse/core/PUX_AssetManager.h"
#include "cathouse/core/PUX_DataManager.h"
#include "cathouse/core/PUX_Extension.h"
#include "cathouse/core/PUX_Look.h"
#include "cathouse/core/PanelController.h"
#include "cathouse/core/Tool.h"
#include "cathouse/features/Guide.h"
#include "cathouse/features/RewardVideo.h"
#include "services/AnalyticsEvents.h"

namespace PUX_Cat {
namespace {

PUX_GameData& Game() { return PUX_DataManager::Instance().GameData(); }

// Finds the table row for a level, or null when the table has none, so callers must test the
// result. The pointer leads into the data manager's own table and must not be deleted.
const PUX_BallObject* Cat(int level) {
    auto& table = PUX_DataManager::Instance().BallTable();
    const auto found = table.find(level);
    return found != table.end() ? &found->second : nullptr;
}

}  // namespace

void NewCubeRawardPanel::Create() {
    PopPanel::Create();
    if (sun) LoopWhileShown(Tool::instance().Rotate(sun.Get(), 10, -1));
    if (AdsGetButton) LoopWhileShown(Tool::instance().BtnBounce(AdsGetButton->GetNode()));
    if (GetButton) GetButton->onClick.Connect([this] { OnClickGet(); });
    if (AdsGetButton) AdsGetButton->onClick.Connect([this] { AdsButton(); });
    // Each binding names a method and this instance; OnDestroy has to pass the same pair, so
    // change both places together.
    EventCenter::AddListener(EventType::CubeMaxChange, CallBack<int>::Bind<&NewCubeRawardPanel::OnCubeMax>(this));
    EventCenter::AddListener(EventType::CoinChange, CallBack<std::string>::Bind<&NewCubeRawardPanel::OnCoin>(this));
    EventCenter::AddListener(EventType::DiamonChange, CallBack<int>::Bind<&NewCubeRawardPanel::OnDiamond>(this));
}

void NewCubeRawardPanel::OnDestroy() {
    PopPanel::OnDestroy();
    if (EventCenter::HasListeners(EventType::CubeMaxChange))
        EventCenter::RemoveListener(EventType::CubeMaxChange, CallBack<int>::Bind<&NewCubeRawardPanel::OnCubeMax>(this));
    if (EventCenter::HasListeners(EventType::CoinChange))
        EventCenter::RemoveListener(EventType::CoinChange, CallBack<std::string>::Bind<&NewCubeRawardPanel::OnCoin>(this));
    if (EventCenter::HasListeners(EventType::DiamonChange))
        EventCenter::RemoveListener(EventType::DiamonChange, CallBack<int>::Bind<&NewCubeRawardPanel::OnDiamond>(this));
}

void NewCubeRawardPanel::OnInit() {
    PopPanel::OnInit();
    PUX_Look::SetText(getButtonText.Get(), 2002);
    PUX_Look::SetText(adsButtonText.Get(), 2003);
}

// Opens the panel first and fills it afterwards. The counters are set by hand because the coin and
// diamond events only report later changes. A level without a table row leaves the picture, name
// and reward as they were.
void NewCubeRawardPanel::OnCubeMax(int level) {
    if (PUX_DataManager::OnClose) return;
    PanelController::Instance().GotoPanel(PUX_PanelType::NewCubeRaward);
    OnCoin(PUX_Extension::GetString(Game().Coin()));
    OnDiamond(Game().Diamond());
    const PUX_BallObject* cat = Cat(level);
    if (cat == nullptr) return;
    auto& data = PUX_DataManager::Instance();
    if (CubeImage) CubeImage->SetSprite(PUX_AssetManager::Instance().Sprite(std::to_string(cat->plan)));
    if (lvname) {
        lvname->font = PUX_Look::LanguageFont();
        // The number shown is CubeMaxLv, while the name, picture and reward come from the level
        // passed in. AdsButton also pays by CubeMaxLv, so the promised and paid amounts agree only
        // if both levels are equal when the event fires.
        lvname->SetText(fmt::format("LV.{0} {1}", Game().CubeMaxLv(), data.Text(cat->name)));
    }
    PUX_Look::SetText(functionText.Get(), cat->description);
    if (rewardText) rewardText->SetText("+" + std::to_string(cat->diamondReward));
}

void NewCubeRawardPanel::OnCoin(std::string text) {
    if (coinText) coinText->SetText(text);
}

void NewCubeRawardPanel::OnDiamond(int diamonds) {
    if (diamondText) diamondText->SetText(std::to_string(diamonds));
}

void NewCubeRawardPanel::OnShown() {
    glint_.Show(GetNode(), CubeImage ? CubeImage->GetNode() : nullptr);
    // AdsButton turns this off once a video starts, so each showing has to turn it on again.
    if (AdsGetButton) AdsGetButton->interactable = true;
}

void NewCubeRawardPanel::OnHidden() {
    glint_.Hide();
    // However the panel closes (a button, its close, the back key), the first-run guide moves on.
    if (!Game().IsGuide()) Guide::StepCurrent();
}

// Closes without paying anything. The IsShown test keeps a late tap from sending a second
// BackFunction after the panel has gone.
void NewCubeRawardPanel::OnClickGet() {
    if (!IsShown()) return;
    services::AnalyticsEvents::Events(services::EventTypeId::unlockNewBallNormal);
    PanelController::Instance().BackFunction();
}

void NewCubeRawardPanel::AdsButton() {
    if (!IsShown()) return;
    // The reward is looked up when the callback runs, not when the button is pressed, and nothing
    // is held from the panel. With 12 diamonds and a reward of 3 the player ends with 15; a level
    // missing from the table adds none.
    const bool shown = RewardVideo::Play("ads_unlockNewBall", [] {
        services::AnalyticsEvents::Events(services::EventTypeId::ads_unlockNewBall);
        if (const PUX_BallObject* cat = Cat(Game().CubeMaxLv())) Game().SetDiamond(Game().Diamond() + cat->diamondReward);
    });
    // When no video starts, the panel stays open with its button still active.
    if (!shown) return;
    if (AdsGetButton) AdsGetButton->interactable = false;
    PanelController::Instance().BackFunction();
}

}  // namespace PUX_Cat
