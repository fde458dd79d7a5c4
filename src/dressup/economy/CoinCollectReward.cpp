/*
 * Grants a coin bonus and lets the player dismiss the panel with a flying coin. OpenPanel stores
 * the bonus at once, so Collect is only visual and must not add it again. The button and the back
 * key both end in Collect, which takes the panel's entry off the shared back stack. The node's
 * scale doubles as the open state that IsOpen reads.
 */
#include "dressup/economy/CoinCollectReward.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <optional>
#include <string>

#include "app/loading/TextManager.h"
#include "app/views/UiBuild.h"
#include "dressup/data/EventManager.h"
#include "platform/core/Node.h"
#include "platform/io/PlayerPrefs.h"
#include "platform/render/Sprite.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace dressup {
namespace {

constexpr float kCoinSize = 96;

// The back key collects, as the button does; the entry knows its panel so a tap can take it off.
struct CollectOnBack {
    engine::Ref<CoinCollectReward> panel;
    void operator()() const;
};

// The function's target is null when it holds any other callable type, so other entries on the
// stack never match. This is why the back action is a named struct and not a lambda.
bool IsEntryOf(const std::function<void()>& action, const CoinCollectReward* panel) {
    const auto* entry = action.target<CollectOnBack>();
    return entry != nullptr && entry->panel.Get() == panel;
}

void RemoveBackEntry(const CoinCollectReward* panel) {
    if (!EventManager::Exists()) return;
    auto& stack = EventManager::Instance().androidBack;
    std::erase_if(stack, [panel](const auto& action) { return IsEntryOf(action, panel); });
}

// "x30.0k": thousands with one decimal, as the cat house writes small amounts.
std::string BonusText(const engine::BigInteger& amount) {
    // Dividing by 100 leaves tenths of a thousand, and the last digit goes behind the point: 30000
    // gives 300 and "x30.0k". The rest is cut off, not rounded: 1290 gives 12 and "x1.2k".
    const engine::BigInteger tenths = amount / engine::BigInteger(100);
    const std::string digits = tenths.ToString();
    // A single digit has nothing to put before the point: 500 gives 5 and "x0.5k".
    if (digits.size() < 2) return "x0." + digits + "k";
    return "x" + digits.substr(0, digits.size() - 1) + "." + digits.substr(digits.size() - 1) + "k";
}

}  // namespace

void CollectOnBack::operator()() const {
    if (CoinCollectReward* reward = panel.Get()) reward->Collect();
}

void CoinCollectReward::Awake() {
    Instance = this;
    Show(false);
}

void CoinCollectReward::Show(bool show) {
    GetNode()->SetLocalScale(show ? engine::Vec3{1, 1, 1} : engine::Vec3{0, 0, 1});
    // A shrunk panel must neither take the taps meant for what lies below nor leave a pixel on screen.
    if (auto* group = GetComponent<engine::CanvasGroup>()) {
        group->alpha = show ? 1.0f : 0.0f;
        group->blocksRaycasts = show;
        group->interactable = show;
    }
}

void CoinCollectReward::Start() {
    auto& texts = app::TextManager::Instance();
    if (Tiptxt) Tiptxt->SetText(texts(kTipText, Tiptxt.Get()));
    if (btnText) btnText->SetText(texts(kButtonText, btnText.Get()));
    if (!RewardBtn) return;
    RewardBtn->onClick.Connect([self = engine::Ref<CoinCollectReward>(this)] {
        if (self) self->Collect();
    });
}

engine::BigInteger CoinCollectReward::AddCatHouseCoins(const engine::BigInteger& amount) {
    const std::string stored = engine::PlayerPrefs::GetString(kCatHouseCoinKey, kCatHouseStartCoins);
    std::optional<engine::BigInteger> coins = engine::BigInteger::Parse(stored);
    if (!coins) {
        // The cat house reads such a text as its starting coins; so does the bonus.
        spdlog::error("preference {} holds \"{}\", which is not a whole number; adding to {}", kCatHouseCoinKey, stored,
                      kCatHouseStartCoins);
        coins = engine::BigInteger::Parse(kCatHouseStartCoins);
    }
    // The sum is a big integer, kept as decimal text, so it cannot overflow a fixed-width type.
    const engine::BigInteger total = coins.value_or(engine::BigInteger{}) + amount;
    engine::PlayerPrefs::SetString(kCatHouseCoinKey, total.ToString());
    return total;
}

void CoinCollectReward::OpenPanel() {
    AddCatHouseCoins(bonus);
    if (CoinText) CoinText->SetText(BonusText(bonus));
    // Must be read before Show(true), which makes IsOpen true. Opening an open panel adds the
    // bonus again but no second back entry.
    const bool wasOpen = IsOpen();
    Show(true);
    if (!wasOpen) EventManager::Instance().androidBack.push_back(CollectOnBack{this});
}

bool CoinCollectReward::IsOpen() const { return GetNode()->LocalScale().x > 0; }

void CoinCollectReward::Collect() {
    RemoveBackEntry(this);
    // A second tap on a panel already hidden stops here, so one opening sends off one coin.
    if (!IsOpen()) return;
    Show(false);
    CollectCoin(nullptr);
}

void CoinCollectReward::CollectCoin(std::function<void()> done) {
    // The coin goes under the panel's parent because Collect has just scaled the panel to zero,
    // and a child would shrink with it.
    engine::Node* holder = GetNode()->Parent();
    // With no start, target or holder there is no flight, but done still runs so the caller is not
    // left waiting.
    if (!CoinSpawn || !CoinCollectTarget || holder == nullptr) {
        if (done) done();
        return;
    }
    engine::Node* coin =
        app::ui::Decoration(app::ui::Box("CollectCoin", holder, {kCoinSize, kCoinSize}), engine::Sprite::Load(kCoinSprite))
            ->GetNode();
    coin->SetPosition(CoinSpawn->Position());
    engine::Tween flight = engine::Tweens::Move(coin, CoinCollectTarget->Position(), kFlySeconds);
    flight.SetEase(engine::Ease::InOutQuad);
    // The coin may be destroyed before the flight ends, so it is checked through a Ref.
    const engine::Ref<engine::Node> flying(coin);
    flight.OnComplete([flying, done = std::move(done)] {
        if (flying) engine::Object::Destroy(flying.Get());
        if (done) done();
    });
}

}  // namespace dressup
