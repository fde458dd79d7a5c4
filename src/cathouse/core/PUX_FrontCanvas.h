#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/bigint/BigInteger.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

namespace PUX_Cat {

// The layer above every cat-house panel: toasts, the currency flying to its balance, and the
// energy and new-day checks the panels share.
class PUX_FrontCanvas : public engine::Component {
public:
    static inline engine::Ref<PUX_FrontCanvas> _instance;

    std::vector<engine::Ref<engine::Node>> tips;

    void Awake() override;

    // A short message rising from the middle of the screen; several may show at once.
    void ShowTips(const std::string& text);
    // Coins, diamonds or energy fly from the main panel's spawn point to their balance; `done`
    // runs when the last one arrives.
    void CollectCoin(std::function<void()> done);
    void CollectDiamond(std::function<void()> done);
    void CollectEnergy(std::function<void()> done);
    // Adds amount x times to the coins, then counts `text` up to the new balance over `seconds`.
    void AddCoinAni(float seconds, const engine::BigInteger& ignored, const engine::BigInteger& amount,
                    engine::Text* text, int times);
    // True when there is energy; otherwise runs onEmpty.
    static bool Power(const std::function<void()>& onEmpty);
    // True when the last login was on another calendar day.
    static bool GetIsNewDay();

private:
    void Fly(const char* templatePath, const char* target, const char* picture, bool spin, std::function<void()> done);
};

}  // namespace PUX_Cat
