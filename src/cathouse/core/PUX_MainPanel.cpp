/*
 * Keeps the home screen in step with the game through events: handlers write the balances,
 * factors, experience bar and red dots as changes are broadcast. Create subscribes them and wires
 * the buttons, OnInit fills the screen from the game data through many of the same handlers, and
 * OnDestroy takes the subscriptions back. The five-fold handler also starts and ends the coin
 * rain, with coinRainReady remembering which of the two is due. The sliding menu and the diamond
 * video are driven by button clicks instead.
 */
#include "cathouse/core/PUX_MainPanel.h"

#include <spdlog/fmt/fmt.h>

#include <algorithm>
#include <cmath>

#include "cathouse/core/AudioCtr.h"
#include "cathouse/core/CoinRain.h"
#include "cathouse/core/EventCenter.h"
#include "cathouse/core/PUX_DataManager.h"
#include "cathouse/core/PUX_Extension.h"
#include "cathouse/core/PUX_FrontCanvas.h"
#include "cathouse/core/PUX_GameManager.h"
#include "cathouse/core/PUX_Look.h"
#include "cathouse/core/PUX_MainPanelButtons.h"
#include "cathouse/core/PUX_Tips.h"
#include "cathouse/core/Tool.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "services/AdsController.h"
#include "services/AnalyticsEvents.h"

namespace PUX_Cat {
namespace {

PUX_GameData& Game() { return PUX_DataManager::Instance().GameData(); }

// Returns null when the node or its Text is missing. PUX_Look::SetText ignores null, so a label
// absent from the scene is skipped.
engine::Text* TextAt(engine::Node* root, const std::string& path) {
    engine::Node* node = root->Find(path);
    return node != nullptr ? node->GetComponent<engine::Text>() : nullptr;
}

// Fixed labels: the path under the panel and the text number.
constexpr std::pair<const char*, int> kLabels[] = {
    {"UI/RightButtonList/Turn/Free/Text", 2003},
    {"UI/RightButtonList/GetFreeCoin/Free/Text", 2003},
    {"UI/DownButtonList/StoreButton/FreeIcon/Text", 2003},
    {"UI/DownButtonList/DeleteIcon/Text", 6028},
    {"UI/StartButton/Button/openLock/levelTypeTxt", 1020},
    {"UI/StartButton/Button/lock/levelTypeTxt", 1020},
    {"UI/StartButton/Button/lock/OpenTypeTxt", 1024},
    {"UI/StartButton/Button (1)/openLock/levelTypeTxt", 1019},
    {"UI/StartButton/Button (2)/openLock/levelTypeTxt", 1022},
    {"UI/StartButton/Button (2)/lock/levelTypeTxt", 1022},
    {"UI/StartButton/Button (2)/lock/OpenTypeTxt", 1025},
};

// Serves both as the pool's cache key and as the effect's name under Effects/, so starting and
// ending the rain find the same nodes.
constexpr const char* kCoinRain = "CoinRainEffect";

}  // namespace

void PUX_MainPanel::Create() {
    PUX_DataManager::Instance().PanelStack().emplace_back(this);
    // The argument type in each CallBack has to match what is broadcast: the board, for one, sends
    // SecChange as a std::string. A listener added here also needs its counterpart in OnDestroy.
    EventCenter::AddListener(EventType::Init, CallBack<>::Bind<&PUX_MainPanel::OnInit>(this));
    EventCenter::AddListener(EventType::CoinChange, CallBack<std::string>::Bind<&PUX_MainPanel::OnCoin>(this));
    EventCenter::AddListener(EventType::DiamonChange, CallBack<int>::Bind<&PUX_MainPanel::OnDiamond>(this));
    EventCenter::AddListener(EventType::LvUp, CallBack<int>::Bind<&PUX_MainPanel::OnLevel>(this));
    EventCenter::AddListener(EventType::SecChange, CallBack<std::string>::Bind<&PUX_MainPanel::OnSec>(this));
    EventCenter::AddListener(EventType::EarningsChange, CallBack<float>::Bind<&PUX_MainPanel::OnEarnings>(this));
    EventCenter::AddListener(EventType::SpeedChange, CallBack<float>::Bind<&PUX_MainPanel::OnSpeed>(this));
    EventCenter::AddListener(EventType::ExpChange, CallBack<float>::Bind<&PUX_MainPanel::OnExp>(this));
    EventCenter::AddListener(EventType::Sign, CallBack<bool>::Bind<&PUX_MainPanel::OnSign>(this));
    EventCenter::AddListener(EventType::TaskRed, CallBack<bool>::Bind<&PUX_MainPanel::OnTaskRed>(this));
    EventCenter::AddListener(EventType::StoreRed, CallBack<>::Bind<&PUX_MainPanel::OnStoreRed>(this));
    EventCenter::AddListener(EventType::FiveMuti, CallBack<int>::Bind<&PUX_MainPanel::OnFiveMuti>(this));

    // The click handlers keep this Ref by value, since they outlive Create; a click after the
    // panel is gone finds it empty and does nothing.
    engine::Ref<PUX_MainPanel> self(this);
    auto wire = [&](const char* path, void (PUX_MainPanel::*action)()) {
        engine::Node* node = GetNode()->Find(path);
        auto* button = node != nullptr ? node->GetComponent<engine::Button>() : nullptr;
        if (button == nullptr) return;
        button->onClick.Connect([self, action] {
            if (self && !PUX_DataManager::OnClose) (self.Get()->*action)();
        });
    };
    wire("UI/Menu/BG/LeftButton", &PUX_MainPanel::ToggleMenu);
    wire("UI/Menu", &PUX_MainPanel::ToggleMenu);
    wire("UI/Diamond/Button", &PUX_MainPanel::DiamondVideo);
    // Index 1 is the closed menu's place among its siblings; ToggleMenu puts it back there on
    // closing.
    if (engine::Node* menu = GetNode()->Find("UI/Menu")) menu->SetSiblingIndex(1);
    if (engine::Node* dot = GetNode()->Find("UI/Menu/BG/LeftButton/red")) {
        // The pulse is started once and loops without end (-1). OnTaskRed only shows or hides the
        // dot.
        Tool::instance().ScaleLoopWarn(dot, 1.15f, 0.3f, 1).SetLoops(-1, engine::LoopType::Yoyo);
    }
}

// Each removal binds the same method and object as in Create, so that it names the same handler. A
// listener left behind would be called on a destroyed panel.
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
    remove(EventType::Sign, CallBack<bool>::Bind<&PUX_MainPanel::OnSign>(this));
    remove(EventType::TaskRed, CallBack<bool>::Bind<&PUX_MainPanel::OnTaskRed>(this));
    remove(EventType::StoreRed, CallBack<>::Bind<&PUX_MainPanel::OnStoreRed>(this));
    remove(EventType::FiveMuti, CallBack<int>::Bind<&PUX_MainPanel::OnFiveMuti>(this));
}

void PUX_MainPanel::OnInit() {
    auto& game = Game();
    OnCoin(PUX_Extension::GetString(game.Coin()));
    if (secText) secText->SetText(PUX_Extension::GetString(engine::BigInteger(game.CoinWeight())) + "/s");
    OnDiamond(game.Diamond());
    OnLevel(game.Lv());
    // OnEarnings expects the full factor, so the temporary multiplier is included: 1.5 with
    // five-fold 5 is passed as 7.5 and reads 750 percent.
    OnEarnings(game.Earnings() * static_cast<float>(game.EarningsTemp()));
    OnSpeed(game.Speed());
    OnExp(game.EXP());
    // These labels sit in a child named Text under each button's path; the paths in kLabels
    // already lead to the text itself.
    for (const PUX_MainPanelButtons::Entry& entry : PUX_MainPanelButtons::Entries())
        PUX_Look::SetText(TextAt(GetNode(), std::string(entry.path) + "/Text"), entry.textNumber);
    for (const auto& [path, number] : kLabels) PUX_Look::SetText(TextAt(GetNode(), path), number);
}

void PUX_MainPanel::OnCoin(std::string shown) {
    if (coinText) coinText->SetText(shown);
    // Every coin change puts the store's dot out, so a StoreRed meant to stay visible has to be
    // broadcast after the CoinChange.
    ShowDot("UI/DownButtonList/StoreButton/red", false);
}

void PUX_MainPanel::OnDiamond(int diamonds) {
    if (diamondText) diamondText->SetText(std::to_string(diamonds));
}

void PUX_MainPanel::OnLevel(int level) {
    if (levelText) levelText->SetText(fmt::format("Lv.{}", level));
}

// The language's text with the factor in percent ("Earnings {0}%"), to two decimals at most so a
// float's noise never shows (2.1 reads 210, not 209.99998).
static void ShowPercent(const engine::Ref<engine::Text>& text, int number, float factor) {
    if (!text) return;
    text->font = PUX_Look::LanguageFont();
    // Rounds in hundredths of a percent and scales back: 1.23456 becomes 12345.6, then 12346, and
    // shows as 123.46.
    const double percent = std::round(static_cast<double>(factor) * 10000.0) / 100.0;
    // The pattern comes from the language table and is known only at run time, hence fmt::runtime.
    // A malformed pattern in the table makes fmt throw here instead of failing the build.
    text->SetText(fmt::format(fmt::runtime(PUX_DataManager::Instance().Text(number)), percent));
}

void PUX_MainPanel::OnEarnings(float factor) { ShowPercent(earningsText, 2004, factor); }

void PUX_MainPanel::OnSpeed(float factor) { ShowPercent(speedText, 2005, factor); }

void PUX_MainPanel::OnExp(float exp) {
    // The fill is a fraction of the bar, so experience outside 0..1 is cut to an empty or a full
    // bar.
    if (expBar) expBar->fillAmount = std::clamp(exp, 0.0f, 1.0f);
}

void PUX_MainPanel::OnSec(std::string shown) {
    if (secText) secText->SetText(fmt::format("{}{}", shown, "/s"));
}

void PUX_MainPanel::ShowDot(const char* path, bool shown) {
    // A path that is not in the scene is passed over silently.
    if (engine::Node* dot = GetNode()->Find(path)) dot->SetActive(shown);
}

void PUX_MainPanel::OnSign(bool waiting) { ShowDot("UI/RightButtonList/Signin/red", waiting); }

void PUX_MainPanel::OnTaskRed(bool waiting) {
    // One dot sits on the tab that opens the menu, the other on the task button inside the card;
    // both follow the same flag.
    ShowDot("UI/Menu/BG/LeftButton/red", waiting);
    ShowDot("UI/Menu/BG/Image/TaskButton/red", waiting);
}

void PUX_MainPanel::OnStoreRed() { ShowDot("UI/DownButtonList/StoreButton/red", true); }

void PUX_MainPanel::OnFiveMuti(int seconds) {
    ObjectPools& pool = PUX_DataManager::Instance().GamePool();
    if (seconds >= 1) {
        // Only the first call with time left starts the rain: with 10, 9, 8 seconds the 10 clears
        // coinRainReady and the others return here.
        if (!coinRainReady) return;
        coinRainReady = false;
        if (AudioCtr::_instance) {
            coinRainSound = AudioCtr::_instance->PlayAudioEffect("CoinRain", 0.04f);
            // Looping is read when a sound starts, so the rain's sound starts again as a loop.
            if (coinRainSound) {
                coinRainSound->loop = true;
                coinRainSound->Play();
            }
        }
        engine::Node* rain = pool.CreateObject(kCoinRain, "Effects/" + std::string(kCoinRain), GetNode()->Find("UI"));
        if (rain == nullptr) return;
        rain->SetAsLastSibling();
        if (auto* coins = rain->GetComponent<CoinRain>()) {
            coins->loop = true;
            coins->Play();
        }
        return;
    }
    // The same flag makes the ending run once: the first call below 1 second sets it again, and
    // further zeros stop here. It also covers a zero that arrives before any rain.
    if (coinRainReady) return;
    coinRainReady = true;
    const auto found = pool.cache.find(kCoinRain);
    // The end has two steps: looping is switched off now, and the nodes are hidden and the sound
    // stopped 5 seconds later.
    if (found != pool.cache.end()) {
        for (const auto& rain : found->second) {
            if (!rain) continue;
            if (auto* coins = rain->GetComponent<CoinRain>()) coins->loop = false;
        }
    }
    if (PUX_GameManager::_instance == nullptr) return;
    // The sound is captured by value and the pool is looked up again, so the delayed call does not
    // depend on this panel still existing.
    PUX_GameManager::_instance->DelayCall(5, [sound = coinRainSound] {
        // Checked before the data manager is touched, as closing may have begun during the 5
        // seconds.
        if (PUX_DataManager::OnClose) return;
        ObjectPools& pools = PUX_DataManager::Instance().GamePool();
        const auto rains = pools.cache.find(kCoinRain);
        if (rains != pools.cache.end())
            for (const auto& rain : rains->second)
                if (rain) rain->SetActive(false);
        if (sound) {
            sound->loop = false;
            sound->Stop();
        }
    });
}

void PUX_MainPanel::ToggleMenu() {
    engine::Node* menu = GetNode()->Find("UI/Menu");
    engine::Node* card = GetNode()->Find("UI/Menu/BG");
    if (menu == nullptr || card == nullptr) return;
    engine::Node* air = GetNode()->Find("UI/CatAir");
    auto* airCanvas = air != nullptr ? air->GetComponent<engine::Canvas>() : nullptr;
    const bool opening = !menuOpen;
    // The last sibling is drawn over the others, which brings the open menu to the front.
    if (opening)
        menu->SetAsLastSibling();
    else
        menu->SetSiblingIndex(1);
    engine::Tweens::To<float>(
        card, [card] { return card->GetComponent<engine::RectTransform>()->AnchoredPosition().x; },
        [card](float x) {
            auto* rect = card->GetComponent<engine::RectTransform>();
            rect->SetAnchoredPosition({x, rect->AnchoredPosition().y});
        },
        opening ? 294.0f : -294.0f, 0.2f);
    // The image is enabled only while the menu is open. UI/Menu is itself wired to ToggleMenu, so
    // a tap on it then closes the menu.
    if (auto* blocker = menu->GetComponent<engine::Image>()) blocker->SetEnabled(opening);
    // The carrier flies above the closed menu's tab and below the open menu.
    if (airCanvas) airCanvas->sortingOrder = opening ? 12 : 14;
    menuOpen = opening;
}

void PUX_MainPanel::DiamondVideo() {
    // The reward passes through two callbacks: the video's starts the flight of the diamonds, and
    // the flight's adds them to the balance. Neither captures the panel, and both give up once
    // OnClose is set.
    const bool shown = services::AdsController::Instance().PlayStimulateAds(
        [] {
            if (PUX_DataManager::OnClose || !PUX_FrontCanvas::_instance) return;
            PUX_FrontCanvas::_instance->CollectDiamond([] {
                if (PUX_DataManager::OnClose) return;
                // The same 30 is reported to analytics as text on the next line, so the two have
                // to change together.
                Game().SetDiamond(Game().Diamond() + 30);
                services::AnalyticsEvents::Events(services::EventTypeId::ads_BuyDiamond, "30");
            });
        },
        "ads_BuyDiamond");
    // When the video could not be shown, the player gets a tip and the balance stays as it was.
    if (!shown) PUX_Tips::Show(PUX_DataManager::Instance().Text(2056));
}

}  // namespace PUX_Cat
