#pragma once

#include <optional>

#include "cathouse/core/PopPanel.h"
#include "cathouse/features/RewardGlint.h"
#include "platform/bigint/BigInteger.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace PUX_Cat {

// Opens on every new player level with the level's coins (its multiplier times the board's coins
// per second) and diamonds; a video doubles both.
class LvUpPanel : public PopPanel {
public:
    // Where the three badges of a level-up sit on their row; no value: hidden.
    struct Badges {
        std::optional<float> coin, diamond, cell;
    };
    static Badges LayOut(bool coinIsZero, int diamonds, int level);

    engine::Ref<engine::Text> lvText;
    engine::Ref<engine::Node> lvIcon;
    engine::Ref<engine::Node> coinBadge;
    engine::Ref<engine::Node> diamondBadge;
    engine::Ref<engine::Node> cellBadge;
    engine::Ref<engine::Text> coinText;
    engine::Ref<engine::Text> diamondText;
    engine::Ref<engine::Text> cellText;
    engine::Ref<engine::Text> functionText;
    engine::Ref<engine::Text> getButtonText;
    engine::Ref<engine::Text> adsButtonText;
    engine::Ref<engine::Button> GetButton;
    engine::Ref<engine::Button> AdsGetButton;
    engine::Ref<engine::Node> sun;

    void OnDestroy() override;
    void OnLvUp(int level);
    void OnClickGet();
    void AdsButton();
    const engine::BigInteger& CoinReward() const { return coin_; }
    int DiamondReward() const { return diamond_; }

protected:
    void Create() override;
    void OnInit() override;
    void OnShown() override;
    void OnHidden() override;

private:
    engine::BigInteger coin_;
    int diamond_ = 0;
    RewardGlint glint_;
};

}  // namespace PUX_Cat
