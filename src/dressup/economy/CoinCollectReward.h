#pragma once

#include <functional>

#include "platform/bigint/BigInteger.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace dressup {

// The consolation panel of a suit video that did not yet unlock the suit: it gives the cat house
// a coin bonus and lets a coin fly when the player collects it.
class CoinCollectReward : public engine::Component {
public:
    static inline engine::Ref<CoinCollectReward> Instance;

    static constexpr const char* kCatHouseCoinKey = "PUX_Coin";
    // What the cat house starts with while it has never stored its coins.
    static constexpr const char* kCatHouseStartCoins = "20000";
    static constexpr int kTipText = 100035;
    static constexpr int kButtonText = 100024;
    static constexpr const char* kCoinSprite = "UI/Static/2021";
    static constexpr float kFlySeconds = 0.6f;

    engine::Ref<engine::Text> Tiptxt;
    engine::Ref<engine::Text> CoinText;
    engine::Ref<engine::Text> btnText;
    engine::Ref<engine::Button> RewardBtn;
    engine::BigInteger bonus = engine::BigInteger(30000);
    engine::Ref<engine::Node> CoinSpawn;
    engine::Ref<engine::Node> CoinCollectTarget;

    void Awake() override;
    void Start() override;

    // Adds the bonus to the cat house's coins and shows the panel.
    void OpenPanel();
    // Lets a coin fly from the spawn point to the collect target, then runs `done`.
    void CollectCoin(std::function<void()> done);
    bool IsOpen() const;
    // What the button does: hides the panel and plays the collect effect.
    void Collect();

    // The cat house's coins as stored, with `amount` added, written back in the same form.
    static engine::BigInteger AddCatHouseCoins(const engine::BigInteger& amount);

private:
    // Scale 1 and taking the pointer, or scale 0 and letting it pass.
    void Show(bool show);
};

}  // namespace dressup
