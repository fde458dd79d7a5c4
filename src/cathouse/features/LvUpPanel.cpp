/*
 * Opens itself when a level-up event arrives, works out the reward and pays it out once or
 * doubled. Create subscribes to the event, and OnLvUp stores the amounts in coin_ and diamond_ and
 * lays out the badges. Both buttons pay from those two fields, so the amounts are fixed at the
 * level-up and not worked out again at the click.
 */
#include "cathouse/features/LvUpPanel.h"

#include <string>

#include "cathouse/core/EventCenter.h"
#include "cathouse/core/PUX_DataManager.h"
#include "cathouse/core/PUX_Extension.h"
#include "cathouse/core/PUX_ItemManger.h"
#include "cathouse/core/PUX_Look.h"
#include "cathouse/core/PanelController.h"
#include "cathouse/core/Tool.h"
#include "cathouse/features/RewardVideo.h"
#include "platform/ui/RectTransform.h"
#include "services/AnalyticsEvents.h"

namespace PUX_Cat {
namespace {

constexpr float kRowHeight = 78;
constexpr float kLeft = -167;
constexpr float kRight = 127;

PUX_GameData& Game() { return PUX_DataManager::Instance().GameData(); }

// An empty x hides the badge, while 0 is a real position in the middle of the row, so the two must
// not be confused.
void Place(engine::Node* badge, std::optional<float> x) {
    if (badge == nullptr) return;
    badge->SetActive(x.has_value());
    if (!x) return;
    if (auto* rect = badge->GetComponent<engine::RectTransform>()) rect->SetAnchoredPosition({*x, kRowHeight});
}

}  // namespace

// Levels 2 to 9 also announce a new cell, but the row has room for two badges. At level 5, coins
// without diamonds put the coin at -167 and the cell at 127; with both rewards the cell badge is
// dropped.
LvUpPanel::Badges LvUpPanel::LayOut(bool coinIsZero, int diamonds, int level) {
    const bool newCell = level >= 2 && level <= 9;
    const bool coin = !coinIsZero;
    const bool diamond = diamonds != 0;
    if (coin && diamond) return {kLeft, kRight, std::nullopt};
    if (coin) return newCell ? Badges{kLeft, std::nullopt, kRight} : Badges{0.0f, std::nullopt, std::nullopt};
    if (diamond) return newCell ? Badges{std::nullopt, kRight, kLeft} : Badges{std::nullopt, 0.0f, std::nullopt};
    return newCell ? Badges{std::nullopt, std::nullopt, 0.0f} : Badges{};
}

void LvUpPanel::Create() {
    PopPanel::Create();
    if (sun) LoopWhileShown(Tool::instance().Rotate(sun.Get(), 10, -1));
    if (AdsGetButton) LoopWhileShown(Tool::instance().BtnBounce(AdsGetButton->GetNode()));
    if (GetButton) GetButton->onClick.Connect([this] { OnClickGet(); });
    if (AdsGetButton) AdsGetButton->onClick.Connect([this] { AdsButton(); });
    // Subscribed on creation and not on showing, because this event is what brings the panel up.
    EventCenter::AddListener(EventType::LvUp, CallBack<int>::Bind<&LvUpPanel::OnLvUp>(this));
}

void LvUpPanel::OnDestroy() {
    PopPanel::OnDestroy();
    // The removal binds the same method and object as Create did, so that it matches that
    // subscription.
    if (EventCenter::HasListeners(EventType::LvUp))
        EventCenter::RemoveListener(EventType::LvUp, CallBack<int>::Bind<&LvUpPanel::OnLvUp>(this));
}

void LvUpPanel::OnInit() {
    PopPanel::OnInit();
    PUX_Look::SetText(functionText.Get(), 2051);
    PUX_Look::SetText(getButtonText.Get(), 2052);
    PUX_Look::SetText(adsButtonText.Get(), 2038);
    PUX_Look::SetText(cellText.Get(), 6020);
}

void LvUpPanel::OnLvUp(int level) {
    if (PUX_DataManager::OnClose) return;
    PanelController::Instance().GotoPanel(PUX_PanelType::LvUp);
    if (lvText) lvText->SetText(std::to_string(level));
    auto& table = PUX_DataManager::Instance().LvTable();
    const auto row = table.find(level);
    const int multiplier = row != table.end() ? row->second.goldReward : 0;
    diamond_ = row != table.end() ? row->second.diamondReward : 0;
    PUX_ItemManger* board = PUX_ItemManger::_instance.Get();
    // The coin reward is the board's total income times the level's goldReward: an income of 50
    // and a goldReward of 20 give 1000. A level absent from the table pays nothing, and a missing
    // board pays no coins.
    coin_ = board != nullptr ? board->allAddCoin * multiplier : engine::BigInteger(0);
    const std::string coinShown = PUX_Extension::GetString(coin_);
    if (coinText) coinText->SetText("+" + coinShown);
    if (diamondText) diamondText->SetText("+" + std::to_string(diamond_));
    // Tests the formatted text instead of the number, so the coin badge is hidden exactly when it
    // would read "+0".
    const Badges badges = LayOut(coinShown == "0", diamond_, level);
    Place(coinBadge.Get(), badges.coin);
    Place(diamondBadge.Get(), badges.diamond);
    Place(cellBadge.Get(), badges.cell);
}

void LvUpPanel::OnShown() {
    glint_.Show(GetNode(), lvIcon.Get());
    // Undoes the disabling in AdsButton, which would otherwise carry over to the next level-up.
    if (AdsGetButton) AdsGetButton->interactable = true;
}

void LvUpPanel::OnHidden() {
    glint_.Hide();
}

void LvUpPanel::OnClickGet() {
    if (!IsShown()) return;
    services::AnalyticsEvents::Events(services::EventTypeId::lvUpNormal);
    Game().SetCoin(Game().Coin() + coin_);
    Game().SetDiamond(Game().Diamond() + diamond_);
    PanelController::Instance().BackFunction();
}

void LvUpPanel::AdsButton() {
    if (!IsShown()) return;
    // Copied by value because the panel closes once the video starts, and a later level-up may
    // overwrite the fields before the callback runs. Stored amounts of 1000 coins and 3 diamonds
    // pay 2000 and 6.
    const engine::BigInteger coin = coin_;
    const int diamond = diamond_;
    const bool shown = RewardVideo::Play("ads_lvUp", [coin, diamond] {
        services::AnalyticsEvents::Events(services::EventTypeId::ads_lvUp);
        Game().SetCoin(Game().Coin() + coin * 2);
        Game().SetDiamond(Game().Diamond() + diamond * 2);
    });
    // Without a video the dialog stays open, so the normal reward can still be claimed.
    if (!shown) return;
    if (AdsGetButton) AdsGetButton->interactable = false;
    PanelController::Instance().BackFunction();
}

}  // namespace PUX_Cat
