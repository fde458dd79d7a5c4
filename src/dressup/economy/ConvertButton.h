#pragma once

#include <memory>

#include "dressup/wardrobe/IBuyBase.h"
#include "platform/core/Component.h"

namespace dressup {

// An exchange button of the store: diamonds for coins, confirmed in the spend window.
class ConvertButton : public engine::Component, public IBuyBase {
public:
    static constexpr int kNotEnoughDiamondsText = 100107;
    static constexpr const char* kCoinPicture = "StaticImage/Gold";

    // Coins received.
    int coinNum = 0;
    // Diamonds paid.
    int diamondNum = 0;

    void Awake() override;
    // Closes the store and asks the spend window to confirm, when the diamonds cover the price.
    void OnClick();

    std::shared_ptr<engine::Sprite> BuyIcon() override { return nullptr; }
    std::shared_ptr<engine::Sprite> BucceedIcon() override { return nullptr; }
    CoinType BuyType() override { return CoinType::Diamond; }
    // The coins arrive.
    void OnClickBuySucceed() override;
    void OnClickBuyFile() override {}
    std::shared_ptr<engine::Sprite> GetMySprite() override;
    engine::Vec2 GetScale() override { return {1, 1}; }
};

}  // namespace dressup
