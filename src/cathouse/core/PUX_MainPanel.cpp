#include "cathouse/core/PUX_MainPanel.h"

#include <spdlog/fmt/fmt.h>

#include <algorithm>

#include "cathouse/core/EventCenter.h"
#include "cathouse/core/PUX_DataManager.h"
#include "cathouse/core/PUX_Extension.h"
#include "cathouse/core/PUX_Look.h"
#include "cathouse/core/PUX_MainPanelButtons.h"

namespace PUX_Cat {

void PUX_MainPanel::Create() {
    PUX_DataManager::Instance().PanelStack().emplace_back(this);
    EventCenter::AddListener(EventType::Init, CallBack<>::Bind<&PUX_MainPanel::OnInit>(this));
    EventCenter::AddListener(EventType::CoinChange, CallBack<std::string>::Bind<&PUX_MainPanel::OnCoin>(this));
    EventCenter::AddListener(EventType::DiamonChange, CallBack<int>::Bind<&PUX_MainPanel::OnDiamond>(this));
    EventCenter::AddListener(EventType::LvUp, CallBack<int>::Bind<&PUX_MainPanel::OnLevel>(this));
    EventCenter::AddListener(EventType::SecChange, CallBack<std::string>::Bind<&PUX_MainPanel::OnSec>(this));
    EventCenter::AddListener(EventType::EarningsChange, CallBack<float>::Bind<&PUX_MainPanel::OnEarnings>(this));
    EventCenter::AddListener(EventType::SpeedChange, CallBack<float>::Bind<&PUX_MainPanel::OnSpeed>(this));
    EventCenter::AddListener(EventType::ExpChange, CallBack<float>::Bind<&PUX_MainPanel::OnExp>(this));
}

void PUX_MainPanel::OnDestroy() {
    auto remove = [](EventType type, const auto& handler) {
        if (EventCenter::HasListeners(type)) EventCenter::RemoveListener(type, handler);
    };
    remove(EventType::Init, CallBack<>::Bind<&PUX_MainPanel::OnInit>(this));
    remove(EventType::CoinChange, CallBack<std::string>::Bind<&PUX_MainPanel::OnCoin>(this));
    remove(EventType::DiamonChange, CallBack<int>::Bind<&PUX_MainPanel::OnDiamond>(this));
    remove(EventType::LvUp, CallBack<int>::Bind<&PUX_MainPanel::OnLevel>(this));
    remove(EventType::SecChange, CallBack<std::string>::Bind<&PUX_MainPanel::OnSec>(this));
    remove(EventType::EarningsChange, CallBack<float>::Bind<&PUX_MainPanel::OnEarnings>(this));
    remove(EventType::SpeedChange, CallBack<float>::Bind<&PUX_MainPanel::OnSpeed>(this));
    remove(EventType::ExpChange, CallBack<float>::Bind<&PUX_MainPanel::OnExp>(this));
}

void PUX_MainPanel::OnInit() {
    auto& game = PUX_DataManager::Instance().GameData();
    OnCoin(PUX_Extension::GetString(game.Coin()));
    OnDiamond(game.Diamond());
    OnLevel(game.Lv());
    OnEarnings(game.Earnings() * static_cast<float>(game.EarningsTemp()));
    OnSpeed(game.Speed());
    OnExp(game.EXP());
    for (const PUX_MainPanelButtons::Entry& entry : PUX_MainPanelButtons::Entries()) {
        engine::Node* button = GetNode()->Find(entry.path);
        engine::Node* label = button ? button->FindChild("Text") : nullptr;
        if (label != nullptr) PUX_Look::SetText(label->GetComponent<engine::Text>(), entry.textNumber);
    }
    if (engine::Node* trash = GetNode()->Find("UI/DownButtonList/DeleteIcon/Text"))
        PUX_Look::SetText(trash->GetComponent<engine::Text>(), 6028);
}

void PUX_MainPanel::OnCoin(std::string shown) {
    if (coinText) coinText->SetText(shown);
}

void PUX_MainPanel::OnDiamond(int diamonds) {
    if (diamondText) diamondText->SetText(std::to_string(diamonds));
}

void PUX_MainPanel::OnLevel(int level) {
    if (levelText) levelText->SetText(fmt::format("Lv.{}", level));
}

// The language's text with the factor in percent ("Earnings {0}%").
static void ShowPercent(const engine::Ref<engine::Text>& text, int number, float factor) {
    if (!text) return;
    text->font = PUX_Look::LanguageFont();
    text->SetText(fmt::format(fmt::runtime(PUX_DataManager::Instance().Text(number)), factor * 100));
}

void PUX_MainPanel::OnEarnings(float factor) { ShowPercent(earningsText, 2004, factor); }

void PUX_MainPanel::OnSpeed(float factor) { ShowPercent(speedText, 2005, factor); }

void PUX_MainPanel::OnExp(float exp) {
    if (expBar) expBar->fillAmount = std::clamp(exp, 0.0f, 1.0f);
}

void PUX_MainPanel::OnSec(std::string shown) {
    if (secText) secText->SetText(shown + "/s");
}

}  // namespace PUX_Cat
