#pragma once

#include "dressup/data/DataEnums.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

namespace dressup {

// Celebrates every gain of coins or diamonds: shows the new totals on its panel and sends a burst
// of coins (or diamonds) flying to them. Effects go under the component's first child.
class CoinAnimtion : public engine::Component {
public:
    static inline engine::Ref<CoinAnimtion> instance;

    static constexpr const char* kGoldTemplate = "Prefabs/GoldAnim";
    static constexpr const char* kDiamondTemplate = "Prefabs/DiamondAnim";

    engine::Ref<engine::Node> CoinPanel;
    engine::Ref<engine::Text> coinNum;
    engine::Ref<engine::Text> DiamondNum;
    engine::Ref<engine::Node> target;
    engine::Ref<engine::Node> targetDiamond;

    // Listens for gains on the runtime state.
    void Awake() override;
    void OnDestroy() override;

    // Shows `value` as the new total of `type` and plays the fly effect toward it.
    void ShowCoin(int value, CoinType type);
};

}  // namespace dressup
